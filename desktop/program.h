#pragma once
// The desktop runtime: the operations the program is carried out with, done with Qt 6
// Widgets, one window for each form (created on first use, never destroyed), and the
// program's session (app::Session), which decides what is done and in which order.
#include "services.h"
#include "session.h"
#include "window.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace desktop {

class Program : public rt::Operations {
  public:
    // decimalSeparator: the system locale's, for Format.
    Program(Services& services, std::string decimalSeparator, app::Session::Options options = {});
    ~Program() override;

    // Shows the start-up form, or the window a link names (schimatios LINK).
    void start(std::string_view link = {}) { core_.start(link); }

    app::Session& core() { return core_; }
    const app::Session& core() const { return core_; }
    Services& services() { return services_; }
    // The window of that form, created on first use.
    Window& form(std::string_view name);
    std::vector<Window*> forms() const;
    std::vector<Window*> loadedForms() const;
    // The names of all the program's forms.
    static const std::vector<std::string>& formNames();

    // For tests and tools: a form shown or unloaded as a handler would, the zoom set.
    void showForm(std::string_view name) { core_.showForm(name); }
    void unloadForm(std::string_view name) { core_.unloadForm(name); }
    double zoom() const { return core_.zoom(); }
    void setZoom(double zoom) { core_.zoomTo(zoom); }

    // rt::Operations (what is done to one window is that Window's)
    rt::WindowOperations& load(const rt::FormDesign& design) override;
    void end() override;
    void beep() override { services_.beep(); }
    void tell(const std::string& message) override { services_.tell(message); }
    void fail(const std::string& message) override { services_.runtimeError(message); }
    void copyLink(const std::string& link) override;

  private:
    Services& services_;
    std::map<std::string, std::unique_ptr<Window>, std::less<>> windows_;
    app::Session core_;
};

} // namespace desktop
