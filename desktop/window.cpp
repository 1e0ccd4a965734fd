#include "window.h"

#include "program.h"
#include "spoken.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QPalette>
#include <QSignalBlocker>
#include <QWindow>

namespace desktop {

namespace {
QColor colour(std::uint32_t rgb) {
    return QColor::fromRgb(static_cast<QRgb>(rgb));
}
QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
} // namespace

using rt::ControlDesign;
using rt::ControlKind;

Window::Window(Program& program, const rt::FormDesign& design)
    : program_(program), design_(design) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { program_.core().timerDue(design_.name); });
}

Window::~Window() {
    if (!window_) return;
    // (taken down with the program: nothing of it is told any more, and it never sees its
    // window half destroyed)
    Surface* window = window_;
    window_ = nullptr;
    delete window;
}

QString Window::name() const {
    return qs(design_.name);
}

std::string Window::link() const {
    return program_.core().link(design_.name);
}

void Window::build() {
    auto* window = new Surface(program_.core(), design_.name);
    window->setObjectName(name());
    window->setWindowTitle(qs(design_.caption));
    window->setBackColor(colour(design_.backColor));
    window->setForeColor(design_.foreIsHighlightedText
                             ? QApplication::palette().color(QPalette::HighlightedText)
                             : colour(design_.foreColor));
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->setKind(design_.kind);
    // A figure window says what its drawing shows, and until its first drawing, that there
    // is none yet.
    if (!design_.figure.empty())
        window->setAccessibleDescription(qs(program_.core().description(design_.name)));

    // From the bottom up: a widget made later lies above those before it.
    controls_.clear();
    for (const ControlDesign* c : rt::stackingOrder(design_)) {
        QWidget* widget = nullptr;
        switch (c->kind) {
        case ControlKind::Label:
            widget = new Label(qs(c->text), colour(c->backColor), colour(c->foreColor), window);
            break;
        case ControlKind::TextBox: {
            auto* box = new TextBox(qs(c->text), window);
            box->setDesign(*c);
            widget = box;
            break;
        }
        case ControlKind::ScrollBar: {
            auto* bar = new ScrollBar(c->min, c->max, c->value, window);
            bar->setUnit(c->unit, program_.core().decimalSeparator());
            if (rt::isLongBar(c->min, c->max))
                bar->setAccessibleDescription(QString::fromUtf8(rt::kLongBarHint));
            widget = bar;
            break;
        }
        case ControlKind::Button:
            widget = new PictureButton(QStringLiteral(":/pictures/") + qs(c->picture), window);
            break;
        }
        widget->setObjectName(qs(c->name));
        if (!c->toolTip.empty() && c->kind != ControlKind::TextBox)
            widget->setToolTip(qs(c->toolTip));
        if (const std::string spoken = rt::spokenName(*c); !spoken.empty())
            widget->setAccessibleName(qs(spoken));
        controls_.insert(qs(c->name), widget);
    }
    // Tab order for a screen reader's own walk; the keys walk it as the program says.
    const auto order = rt::tabOrder(design_);
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(control(order[i - 1]->name), control(order[i]->name));
    window_ = window;
    barStyle_ = nullptr;
    listen();
}

void Window::unload() {
    if (!isLoaded()) return;
    Surface* window = window_;
    window_ = nullptr;
    controls_.clear();
    timer_.stop();
    window->onClose = nullptr;
    window->hide();
    // The window may be deleted from inside one of its own controls' handlers.
    window->deleteLater();
}

void Window::show() {
    const bool again = window_->isVisible();
    window_->show();
    if (again) window_->raise(); // a window shown again comes to the front
    window_->activateWindow();
}

QWidget* Window::control(std::string_view name) const {
    return controls_.value(qs(name));
}

ScrollBar* Window::scrollBar(std::string_view name) const {
    return qobject_cast<ScrollBar*>(control(name));
}

TextBox* Window::textBox(std::string_view name) const {
    return qobject_cast<TextBox*>(control(name));
}

void Window::setText(std::string_view box, const std::string& text) {
    if (TextBox* b = textBox(box)) b->setBoxText(qs(text));
}

void Window::repaint(const rt::TwipRect& area) {
    if (window_) window_->repaint(area);
}

void Window::describe(const std::string& text) {
    if (window_) window_->setAccessibleDescription(qs(text));
}

void Window::announce(const std::string& text) {
    if (window_) window_->announce(qs(text));
}

void Window::keepAbove(rt::WindowOperations* above) {
    // (every window of the program is one of these)
    QWindow* parent = above ? static_cast<Window*>(above)->window_->windowHandle() : nullptr;
    if (QWindow* handle = window_->windowHandle()) handle->setTransientParent(parent);
}

void Window::setBar(std::string_view bar, int value) {
    if (ScrollBar* b = scrollBar(bar)) {
        const QSignalBlocker quiet(b); // set by the program: no event comes of it
        b->setValue(value);
        b->update();
    }
}

void Window::focus(std::string_view name) {
    if (QWidget* c = control(name)) c->setFocus(Qt::TabFocusReason);
}

void Window::openMenu(const std::vector<rt::MenuEntry>& entries) {
    QMenu menu(window_);
    for (const rt::MenuEntry& entry : entries) {
        QAction* action = menu.addAction(qs(entry.text));
        const rt::Command command = entry.command;
        connect(action, &QAction::triggered, this,
                [this, command] { program_.core().command(design_.name, command); });
    }
    // By the pointer where it was asked for; from the keyboard, beside the focused control.
    QWidget* at = window_->focusWidget() ? window_->focusWidget() : window_.data();
    const QPoint where = menuByPointer_ ? QCursor::pos() : at->mapToGlobal(at->rect().center());
    menuByPointer_ = false;
    menu.exec(where);
}

} // namespace desktop
