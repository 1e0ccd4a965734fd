// What a person does in a window, told to the program in its terms: a bar moved (the thumb
// dragged: Scroll; an arrow, the trough: Change), its thumb held and let go, the wheel's
// notches, a button clicked, every key (which the program answers, or leaves to the
// control), the context menu asked for, the close box, a new size.
#include "keys.h"
#include "program.h"
#include "window.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QWheelEvent>

namespace desktop {

void Window::listen() {
    app::Session& core = program_.core();
    const std::string_view form = design_.name;
    for (const rt::ControlDesign& c : design_.controls) {
        QWidget* widget = control(c.name);
        if (c.kind != rt::ControlKind::Label) widget->installEventFilter(this);
        const std::string_view name = c.name; // the design outlives every window
        if (auto* bar = qobject_cast<ScrollBar*>(widget)) {
            connect(bar, &ScrollBar::scroll, this, [&core, form, name, bar] {
                core.moved(form, name, bar->value(), rt::Event::Scroll);
            });
            connect(bar, &ScrollBar::change, this, [&core, form, name, bar] {
                core.moved(form, name, bar->value(), rt::Event::Change);
            });
            connect(bar, &QAbstractSlider::sliderPressed, this,
                    [&core, form, name] { core.thumb(form, name, true); });
            connect(bar, &QAbstractSlider::sliderReleased, this,
                    [&core, form, name] { core.thumb(form, name, false); });
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            connect(button, &QAbstractButton::clicked, this,
                    [&core, form, name] { core.clicked(form, name); });
        }
    }
    window_->installEventFilter(this);
    window_->onClose = [&core, form] { core.closed(form); };
    window_->onResize = [this] {
        program_.core().resized(design_.name, window_->width(), window_->height());
    };
}

bool Window::eventFilter(QObject* watched, QEvent* event) {
    if (!isLoaded()) return QObject::eventFilter(watched, event);
    app::Session& core = program_.core();
    switch (event->type()) {
    case QEvent::KeyPress: {
        QWidget* focused = window_->focusWidget();
        std::string_view name;
        for (const rt::ControlDesign& c : design_.controls)
            if (control(c.name) == focused) name = c.name;
        const auto* box = qobject_cast<TextBox*>(focused);
        return core.key(design_.name, name, keyPressOf(*static_cast<QKeyEvent*>(event)),
                        box && box->hasSelectedText());
    }
    case QEvent::Wheel:
        if (auto* bar = qobject_cast<ScrollBar*>(watched)) {
            // Whole notches, a unit each, as the program turns them.
            const int notches = wheel_.turned(static_cast<QWheelEvent*>(event)->angleDelta().y());
            if (notches) core.wheel(design_.name, qPrintable(bar->objectName()), notches);
            return true;
        }
        break;
    case QEvent::ContextMenu:
        if (watched == window_) {
            menuByPointer_ =
                static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Mouse;
            core.menu(design_.name);
            return true;
        }
        break;
    case QEvent::WindowActivate:
        if (watched == window_) core.activated(design_.name);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace desktop
