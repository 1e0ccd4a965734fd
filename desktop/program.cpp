#include "program.h"

#include "worksheet.h"

#include <QApplication>
#include <QClipboard>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace desktop {

namespace {
rt::ScreenRect screenRect(const QRect& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}
} // namespace

Program::Program(Services& services, std::string decimalSeparator, app::Session::Options options)
    : services_(services), core_(*this, std::move(decimalSeparator), std::move(options)) {}

Program::~Program() = default;

Window& Program::form(std::string_view name) {
    auto found = windows_.find(name);
    if (found == windows_.end()) {
        const rt::FormDesign* design = core_.design(name);
        if (!design) throw std::invalid_argument("no form named " + std::string(name));
        found = windows_.emplace(std::string(name), std::make_unique<Window>(*this, *design)).first;
    }
    return *found->second;
}

std::vector<Window*> Program::forms() const {
    std::vector<Window*> out;
    for (const auto& [name, w] : windows_)
        out.push_back(w.get());
    return out;
}

std::vector<Window*> Program::loadedForms() const {
    std::vector<Window*> out;
    for (const auto& [name, w] : windows_)
        if (w->isLoaded()) out.push_back(w.get());
    return out;
}

const std::vector<std::string>& Program::formNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const rt::FormClass* f : app::formClasses())
            n.emplace_back(f->name());
        std::sort(n.begin(), n.end());
        return n;
    }();
    return names;
}

void Program::load(const rt::FormDesign& design) {
    form(design.name).build();
}

void Program::show(std::string_view name) {
    form(name).present();
}

void Program::unload(std::string_view name) {
    form(name).takeDown();
}

void Program::end() {
    services_.end();
}

void Program::setText(std::string_view name, std::string_view box, const std::string& text) {
    form(name).setText(box, QString::fromStdString(text));
}

void Program::repaint(std::string_view name, const rt::TwipRect& area) {
    if (Surface* w = form(name).window()) w->repaint(area);
}

void Program::setBar(std::string_view name, std::string_view bar, int value) {
    form(name).setBar(bar, value);
}

void Program::focus(std::string_view name, std::string_view control) {
    form(name).focus(control);
}

void Program::describe(std::string_view name, const std::string& text) {
    if (Surface* w = form(name).window()) w->setAccessibleDescription(QString::fromStdString(text));
}

void Program::announce(std::string_view name, const std::string& text) {
    if (Surface* w = form(name).window()) w->announce(QString::fromStdString(text));
}

void Program::startTimer(std::string_view name, int ms) {
    form(name).startTimer(ms);
}

void Program::keepAbove(std::string_view dialog, std::string_view above) {
    QWindow* parent = above.empty() ? nullptr : form(above).window()->windowHandle();
    if (QWindow* window = form(dialog).window()->windowHandle()) window->setTransientParent(parent);
}

void Program::openMenu(std::string_view name, const std::vector<rt::MenuEntry>& entries) {
    form(name).openMenu(entries);
}

void Program::copyFigure(std::string_view name) {
    desktop::copyFigure(form(name));
}

void Program::saveFigure(std::string_view name) {
    saveWithDialog(form(name));
}

void Program::printFigure(std::string_view name) {
    printWithDialog(form(name));
}

void Program::copyLink(const std::string& link) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(app::schemeLink(link)));
}

void Program::place(std::string_view name, const rt::WindowPlace& place) {
    form(name).place(place);
}

void Program::layOut(std::string_view name, const rt::Fit& fit) {
    form(name).layOut(fit);
}

rt::ScreenRect Program::frame(std::string_view name) {
    const Surface* w = form(name).window();
    return w ? screenRect(w->frameGeometry()) : rt::ScreenRect{};
}

rt::ScreenRect Program::client(std::string_view name) {
    const Surface* w = form(name).window();
    return w ? screenRect(w->rect()) : rt::ScreenRect{};
}

rt::ScreenRect Program::available(std::string_view name) {
    const Surface* w = form(name).window();
    const QScreen* screen = w && w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return screen ? screenRect(screen->availableGeometry()) : rt::ScreenRect{};
}

bool Program::maximised(std::string_view name) {
    const Surface* w = form(name).window();
    return w && (w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
}

} // namespace desktop
