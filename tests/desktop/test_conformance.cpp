// The conformance table, played on the desktop: every scenario with Qt's real input (a
// mouse click on a button, a key event on the focused control), every expectation read
// back from the widgets and the windows.
#include "testkit.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWindow>

using namespace testkit;

namespace {

// A missing table stops the whole run. Invalid JSON gives an empty object, so no scenario rows are
// listed.
QJsonObject table() {
    QFile file(QStringLiteral(SCHIMATIOS_SOURCE_DIR "/tests/conformance/scenarios.json"));
    if (!file.open(QIODevice::ReadOnly)) qFatal("no conformance table");
    return QJsonDocument::fromJson(file.readAll()).object();
}

// A key as the program names it, as Qt delivers it.
std::pair<Qt::Key, Qt::KeyboardModifiers> qtKey(const QString& name) {
    // A key name the program doesn't know stops the run rather than sending a wrong key.
    const auto press = rt::keyPressNamed(name.toStdString());
    if (!press) qFatal("no key %s", qPrintable(name));
    Qt::KeyboardModifiers m;
    if (press->ctrl) m |= Qt::ControlModifier;
    if (press->shift) m |= Qt::ShiftModifier;
    if (press->alt) m |= Qt::AltModifier;
    // A program key missing from this map makes keys.at throw.
    static const std::map<rt::Key, Qt::Key> keys{
        {rt::Key::ArrowUp, Qt::Key_Up},       {rt::Key::ArrowDown, Qt::Key_Down},
        {rt::Key::ArrowLeft, Qt::Key_Left},   {rt::Key::ArrowRight, Qt::Key_Right},
        {rt::Key::PageUp, Qt::Key_PageUp},    {rt::Key::PageDown, Qt::Key_PageDown},
        {rt::Key::Home, Qt::Key_Home},        {rt::Key::End, Qt::Key_End},
        {rt::Key::Escape, Qt::Key_Escape},    {rt::Key::Enter, Qt::Key_Return},
        {rt::Key::Space, Qt::Key_Space},      {rt::Key::Tab, Qt::Key_Tab},
        {rt::Key::Equal, Qt::Key_Equal},      {rt::Key::Minus, Qt::Key_Minus},
        {rt::Key::Digit0, Qt::Key_0},         {rt::Key::KeyC, Qt::Key_C},
        {rt::Key::KeyS, Qt::Key_S},           {rt::Key::KeyP, Qt::Key_P},
        {rt::Key::ContextMenu, Qt::Key_Menu}, {rt::Key::F10, Qt::Key_F10},
        {rt::Key::NumpadAdd, Qt::Key_Plus},   {rt::Key::NumpadSubtract, Qt::Key_Minus},
        {rt::Key::Numpad0, Qt::Key_0}};
    // The keypad keys share Qt's key codes with the main row. The keypad modifier alone tells them
    // apart: NumpadSubtract is Key_Minus with KeypadModifier, Minus is Key_Minus without it.
    if (press->key == rt::Key::NumpadAdd || press->key == rt::Key::NumpadSubtract ||
        press->key == rt::Key::Numpad0)
        m |= Qt::KeypadModifier;
    // Shift+Tab comes as Backtab, as Qt's platforms send it.
    if (press->key == rt::Key::Tab && press->shift) return {Qt::Key_Backtab, m};
    return {keys.at(press->key), m};
}

// Every announcement a window makes, as a screen reader hears it: the announcer shown
// anew with the words as its name.
class Listener : public QObject {
  public:
    // The filter is on the whole application for as long as one scenario's Listener lives, and the
    // destructor takes it off.
    Listener() { qApp->installEventFilter(this); }
    ~Listener() override { qApp->removeEventFilter(this); }
    QStringList said;

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        // Each Show of the announcer counts, so the same words shown twice are heard twice.
        if (event->type() == QEvent::Show && object->objectName() == QLatin1String("announcer"))
            said << static_cast<QWidget*>(object)->accessibleName();
        // False lets the event go on to the announcer.
        return false;
    }
};

// A thumb held down by the mouse, where it is now.
struct Held {
    // Null while no thumb is held: a release step needs an earlier hold.
    desktop::ScrollBar* bar = nullptr;
    // The pointer's place in the bar's own coordinates, carried from the hold to the release.
    QPoint at;
};

class Driver {
  public:
    // Finds the first loaded form that has a control of that name, or null if none has one.
    // Expectations name bars and boxes without their form.
    static desktop::Window* holding(Fixture& f, const QString& control) {
        for (desktop::Window* form : f.program.loadedForms())
            if (form->control(control.toStdString())) return form;
        return nullptr;
    }

    // Keys go where the system sends them: the focused control of the active window.
    static QWidget* keyTarget() {
        if (QWidget* focused = QApplication::focusWidget()) return focused;
        // With no focused widget the keys go to the active window, which may also be null. The
        // keys step checks for that.
        return QApplication::activeWindow();
    }

    // One table step: the first of hold, release, wait, click, focus, keys or expect that the
    // object holds is played. An object with none of them does nothing.
    static void step(Fixture& f, Listener& listener, Held& held, const QJsonObject& s) {
        if (s.contains("hold")) {
            // The thumb pressed and dragged a pixel at a time until the bar reads the value.
            const QJsonArray at = s.value("hold").toArray();
            desktop::Window& form = f.form(at[0].toString().toStdString());
            // Activating first lets later key steps reach this form.
            QApplication::setActiveWindow(form.window()); // a press activates its window
            held.bar = form.scrollBar(at[1].toString().toStdString());
            const int want = at[2].toInt();
            held.at = subControl(held.bar, QStyle::SC_ScrollBarSlider).center();
            QTest::mousePress(held.bar, Qt::LeftButton, Qt::NoModifier, held.at);
            const QPoint way =
                held.bar->orientation() == Qt::Vertical ? QPoint(0, 1) : QPoint(1, 0);
            // The pointer moves a pixel at a time toward the wanted value, and back if it
            // overshoots. For example, from 3 to 5 it moves +1 until the bar reads 5. The cap of
            // 2000 moves ends the loop for an unreachable value, and the compare below then fails.
            // The button stays down until a release step, so expectations can be read mid-drag.
            for (int n = 0; held.bar->value() != want && n < 2000; ++n) {
                held.at += held.bar->value() < want ? way : -way;
                QTest::mouseMove(held.bar, held.at);
            }
            QCOMPARE(held.bar->value(), want);
        } else if (s.contains("release")) {
            QVERIFY2(held.bar, "no thumb held");
            QTest::mouseRelease(held.bar, Qt::LeftButton, Qt::NoModifier, held.at);
            // Cleared, so a second release without a new hold fails.
            held.bar = nullptr;
        } else if (s.contains("wait")) {
            // The wait is in milliseconds, with events processed meanwhile.
            QTest::qWait(s.value("wait").toInt());
        } else if (s.contains("click")) {
            const QJsonArray at = s.value("click").toArray();
            desktop::Window& form = f.form(at[0].toString().toStdString());
            QVERIFY2(form.isLoaded(), qPrintable(at[0].toString()));
            QTest::mouseClick(form.control(at[1].toString().toStdString()), Qt::LeftButton);
            // Settling lets everything the click started finish before the next step.
            f.settle();
        } else if (s.contains("focus")) {
            const QJsonArray at = s.value("focus").toArray();
            desktop::Window& form = f.form(at[0].toString().toStdString());
            QApplication::setActiveWindow(form.window());
            // Focus is set directly, without a click.
            form.control(at[1].toString().toStdString())->setFocus(Qt::OtherFocusReason);
        } else if (s.contains("keys")) {
            // Each key looks for its target anew and settles after it, since a key may move the
            // focus or open a window.
            for (const QJsonValue k : s.value("keys").toArray()) {
                const auto [key, modifiers] = qtKey(k.toString());
                QWidget* target = keyTarget();
                QVERIFY2(target, "no window for the keys");
                QTest::keyClick(target, key, modifiers);
                f.settle();
            }
        } else if (s.contains("expect")) {
            expect(f, listener, s.value("expect").toObject());
        }
    }

    // Only the kinds of expectation the object names are checked. A failing check returns from
    // here, and scenario() sees the failure.
    static void expect(Fixture& f, Listener& listener, const QJsonObject& e) {
        if (e.contains("said")) {
            QStringList want;
            for (const QJsonValue v : e.value("said").toArray())
                want << v.toString().replace(".", sep());
            QCOMPARE(listener.said, want);
            // Cleared, so the next "said" covers only what is announced after this one.
            listener.said.clear();
        }
        const QJsonObject values = e.value("values").toObject();
        for (auto v = values.begin(); v != values.end(); ++v) {
            desktop::Window* form = holding(f, v.key());
            QVERIFY2(form, qPrintable(v.key()));
            QCOMPARE(form->scrollBar(v.key().toStdString())->value(), v.value().toInt());
        }
        const QJsonObject boxes = e.value("boxes").toObject();
        for (auto b = boxes.begin(); b != boxes.end(); ++b) {
            desktop::Window* form = holding(f, b.key());
            QVERIFY2(form, qPrintable(b.key()));
            QCOMPARE(form->textBox(b.key().toStdString())->text(),
                     b.value().toString().replace(".", sep()));
        }
        if (e.contains("loaded")) {
            QStringList want;
            for (const QJsonValue v : e.value("loaded").toArray())
                want << v.toString();
            // Sorted, so the table can list the forms in any order.
            want.sort();
            QCOMPARE(f.loaded(), want);
        }
        const QJsonObject above = e.value("above").toObject();
        for (auto a = above.begin(); a != above.end(); ++a) {
            // Each key is a dialog and its value the form it works on. The dialog's native window
            // must be transient for that form's window and the dialog not modal.
            QWidget* dialog = f.form(a.key().toStdString()).window();
            QWidget* worked = f.form(a.value().toString().toStdString()).window();
            QVERIFY(dialog->windowHandle() && worked->windowHandle());
            QCOMPARE(dialog->windowHandle()->transientParent(), worked->windowHandle());
            QVERIFY(!dialog->isModal());
        }
        if (e.contains("told")) QCOMPARE(int(f.services.told.size()), e.value("told").toInt());
        for (const QJsonValue v : e.value("onScreen").toArray()) {
            const QWidget* w = f.form(v.toString().toStdString()).window();
            // The whole frame, title bar included, must lie inside the screen's available area.
            // The message gives the place and size for a failure.
            const QRect screen = w->screen()->availableGeometry();
            QVERIFY2(screen.contains(w->frameGeometry()),
                     qPrintable(QStringLiteral("%1 at %2,%3 %4×%5 on %6×%7")
                                    .arg(v.toString())
                                    .arg(w->frameGeometry().x())
                                    .arg(w->frameGeometry().y())
                                    .arg(w->frameGeometry().width())
                                    .arg(w->frameGeometry().height())
                                    .arg(screen.width())
                                    .arg(screen.height())));
        }
        if (e.contains("focus")) {
            QWidget* focused = QApplication::focusWidget();
            QVERIFY2(focused, "nothing has the focus");
            QCOMPARE(focused->objectName(), e.value("focus").toString());
        }
    }
};

} // namespace

class TestConformance : public QObject {
    Q_OBJECT
  private slots:
    // One row per scenario. A scenario marked "zoomed too" gets a second row named with ",
    // zoomed", whose steps are the table's "zoom" steps followed by its own.
    void scenario_data() {
        QTest::addColumn<QJsonArray>("steps");
        QTest::addColumn<QString>("link");
        const QJsonObject t = table();
        for (const QJsonValue s : t["scenarios"].toArray()) {
            const QString link = s["link"].toString();
            QTest::newRow(qPrintable(s["name"].toString())) << s["steps"].toArray() << link;
            if (s["zoomed too"].toBool()) {
                QJsonArray zoomed = t["zoom"].toArray();
                for (const QJsonValue step : s["steps"].toArray())
                    zoomed.append(step);
                QTest::newRow(qPrintable(s["name"].toString() + ", zoomed")) << zoomed << link;
            }
        }
    }
    void scenario() {
        QFETCH(QJsonArray, steps);
        QFETCH(QString, link);
        // The fixture is made with the scenario's link. A new Listener and Held per row keep
        // announcements and thumbs from leaking between scenarios.
        Fixture f(link.toStdString());
        Listener listener;
        Held held;
        for (const QJsonValue s : steps) {
            Driver::step(f, listener, held, s.toObject());
            // QCOMPARE in a helper returns only from that helper, so the row stops here at the
            // first failing step and logs it. Without this, later steps would play on a broken
            // state.
            if (QTest::currentTestFailed()) {
                qWarning() << "at step" << s.toObject();
                return;
            }
        }
    }
};

TESTKIT_MAIN(TestConformance)
#include "test_conformance.moc"
