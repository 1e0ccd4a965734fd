/*
 * Keeps one Window for each form name, made from the session's design on first request and kept
 * until the program ends, and carries out the session's program-wide requests through those
 * windows, the services and the clipboard.
 */
#include "program.h"

#include <QApplication>
#include <QClipboard>
#include <algorithm>

namespace desktop {

Program::Program(Services& services, std::string decimalSeparator, app::Session::Options options)
    : services_(services), core_(*this, std::move(decimalSeparator), std::move(options)) {}

Program::~Program() = default;

// The transparent comparator finds the name without copying it; a name the session has no design
// for throws, and nothing is added to the map.
Window& Program::form(std::string_view name) {
    auto found = windows_.find(name);
    if (found == windows_.end()) {
        const rt::FormDesign* design = core_.design(name);
        if (!design) throw std::invalid_argument("no form named " + std::string(name));
        found = windows_.emplace(std::string(name), std::make_unique<Window>(*this, *design)).first;
    }
    return *found->second;
}

// Every window made so far, in name order, whether loaded or not.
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

// Computed once, on the first call, from the form classes, then sorted.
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

rt::WindowOperations& Program::load(const rt::FormDesign& design) {
    Window& w = form(design.name);
    w.build();
    return w;
}

void Program::end() {
    services_.end();
}

void Program::copyLink(const std::string& link) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(app::schemeLink(link)));
}

} // namespace desktop
