/*
 * Carries out the services with Qt; End hides every top-level window before asking the event loop
 * to stop with status 0.
 */
#include "services.h"

#include "forms.h"

#include <QApplication>
#include <QMessageBox>

namespace desktop {

void DesktopServices::beep() {
    QApplication::beep();
}

void DesktopServices::end() {
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::exit(0);
}

void DesktopServices::tell(const std::string& message) {
    auto* box = new QMessageBox(QMessageBox::Information, QString::fromUtf8(app::kProgramName),
                                QString::fromStdString(message), QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open(); // beside the window, which stays usable
}

void DesktopServices::runtimeError(const std::string& message) {
    // The box is modal and waits until it is dismissed; only then is the loop asked to stop with
    // status 1, which main returns.
    QMessageBox::critical(nullptr, QString::fromUtf8(app::kProgramName),
                          QString::fromStdString(message));
    QCoreApplication::exit(1);
}

} // namespace desktop
