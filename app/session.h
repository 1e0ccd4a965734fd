#pragma once
// The program carried out, the same in every edition: its forms' instances (each created on
// first use, never destroyed; loaded from its design on Show, its window gone on Unload),
// what each loaded window holds (its bars' values, its boxes' texts, its drawing, the rest
// rule's wait), the desk of windows and the program's zoom. A runtime tells it what a
// person did, in the core's terms; it runs the handler the form's table names and carries
// out the update, and carries out the interaction model's answers, always in one order,
// through the runtime's operations (rt::Operations).
#include "formclass.h"
#include "forms.h"
#include "interaction.h"
#include "link.h"
#include "operations.h"
#include "picture.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class Session {
  public:
    struct Options {
        // The zoom steps (kZoomSteps; the page's own, kPageZoomSteps).
        std::span<const double> zoomSteps = rt::kZoomSteps;
        // Whether the runtime's windows stand on a screen, placed and sized by the program
        // (false: the page, which fits its windows to the viewport itself).
        bool placesWindows = true;
        // Where the program itself can have the system open its links with it.
        bool opensLinks = false;
        // The form classes, by name (the program's table; a test's own forms).
        std::function<const rt::FormClass*(std::string_view)> formClass = app::formClass;
        std::string_view startup = kStartupForm;
    };
    // decimalSeparator: the system's (or the browser's) language's, for Format.
    Session(rt::Operations& operations, std::string decimalSeparator, Options options);
    Session(rt::Operations& operations, std::string decimalSeparator)
        : Session(operations, std::move(decimalSeparator), Options{}) {}
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // ---- Start ----
    // Shows the start-up form, nothing computed or drawn; or, given a link, the window it
    // names with its bars where the link sets them and what that shows, as if moved there by
    // hand. What the link did not say right is told in a message that waits for nothing.
    void start(std::string_view link = {});
    // A link opened while the program runs (the page's address changed by hand): in place
    // of whatever is open.
    void openLink(std::string_view link);

    // ---- What a person did ----
    // A bar moved by the person, its thumb dragged (Scroll) or by an arrow, the trough or
    // the end of a drag that moved it further (Change): the toolkit's bar shows `value`.
    void moved(std::string_view form, std::string_view bar, int value, rt::Event how);
    // A bar's thumb pressed or let go.
    void thumb(std::string_view form, std::string_view bar, bool held);
    // The wheel turned `notches` away from the person (positive) or towards, over a bar.
    void wheel(std::string_view form, std::string_view bar, int notches);
    // A button clicked, by the mouse or by a key the toolkit gives to buttons.
    void clicked(std::string_view form, std::string_view button);
    // A key in the window; `focused` the control with the focus ("" for none), `selection`
    // whether a box has text selected. True when the program took it; false leaves it to
    // the toolkit (a box's own keys).
    bool key(std::string_view form, std::string_view focused, const rt::KeyPress& key,
             bool selection = false);
    // The figure's context menu asked for by the pointer (a right click, a long press).
    void menu(std::string_view form);
    // An entry of the context menu chosen.
    void command(std::string_view form, rt::Command command);
    // The window's close box.
    void closed(std::string_view form);
    // The window was activated (by the person or the system).
    void activated(std::string_view form);
    // The window's client area has this size now (a zoom, a maximise, its frame dragged).
    void resized(std::string_view form, int width, int height);
    // The window's timer is due.
    void timerDue(std::string_view form);
    // The screen changed (another screen, another density): every window keeps its zoom if
    // it fits, or takes the largest that does.
    void screenChanged(std::string_view form);

    // ---- What a runtime's tools and tests ask for ----
    // Show and Unload of a form, as a handler asks for them.
    void showForm(std::string_view form);
    void unloadForm(std::string_view form);
    // The program's zoom set to one of its steps, as the keys step it.
    void zoomTo(double zoom);

    // ---- What a runtime reads ----
    bool ended() const { return ended_; }
    bool isLoaded(std::string_view form) const;
    std::vector<std::string_view> loadedForms() const;
    // The design of a form of the program's table, or nullptr.
    const rt::FormDesign* design(std::string_view form) const;
    int value(std::string_view form, std::string_view bar) const;
    std::string text(std::string_view form, std::string_view box) const;
    const std::vector<rt::Drawn>& drawing(std::string_view form) const;
    std::string description(std::string_view form) const;
    // Where the window shows its design now (its scale and the design's corner).
    rt::Fit fit(std::string_view form) const;
    // The program's zoom, and a window's (a window that would not fit its screen at the
    // program's zoom has the largest that fits).
    double zoom() const { return zoom_; }
    // The window being worked (the menu or figure window shown last and still loaded).
    std::string_view worked() const { return desk_.worked(); }
    // A figure window's link at its bars' values now; empty for any other window.
    std::string link(std::string_view form) const;
    // A figure window's values, each box by its spoken name, for the clipboard and paper.
    std::vector<std::pair<std::string, std::string>> values(std::string_view form) const;
    const std::string& decimalSeparator() const { return separator_; }
    const Options& options() const { return options_; }

  private:
    struct Window;
    Window* loaded(std::string_view form);
    const Window* loaded(std::string_view form) const;
    const rt::FormClass& formClass(std::string_view form) const;

    // Every input goes through here: one at a time, in order. An input that comes while
    // another is being carried out (a toolkit telling of what the program itself did)
    // waits for it; none comes after the end.
    template <class F> void input(F&& f);
    void drain();

    void show(std::string_view form, std::string_view inPlaceOf);
    void unload(std::string_view form);
    void end();
    void fail(const std::exception& error);
    // Runs the handler the table names for the control's event, if any, and carries out
    // its update.
    void run(std::string_view form, std::string_view control, rt::Event event);
    void carryOut(std::string_view form, const rt::Update& update);
    void carryOut(std::string_view form, const rt::Answer& answer);
    // A bar set by the program, as if moved there by a key: the event follows if it moved.
    void setBar(std::string_view form, std::string_view bar, int value);
    // The bar's value moved: its box's rest wait starts again.
    void barMoved(Window& w, std::string_view bar);
    void keepDialogsAbove();
    void followLink();
    void stepZoom(rt::ZoomAsk ask);
    bool fitsAt(std::string_view form, double zoom) const;
    double fittingZoom(std::string_view form) const;
    // The window at its zoom, grown or shrunk about its middle and kept on its screen (a
    // maximised one keeps filling its screen).
    void applyZoom(std::string_view form);
    void placeNew(std::string_view form, std::string_view inPlaceOf);
    static rt::WindowPlace sized(const rt::FormDesign& design, double base, double zoom);

    rt::Operations& ops_;
    std::string separator_;
    Options options_;
    std::map<std::string, std::unique_ptr<Window>, std::less<>> windows_; // the loaded ones
    rt::Desk desk_;
    double zoom_ = 1;
    bool ended_ = false;
    bool busy_ = false;
    bool quietEnd_ = false; // windows closed to open a link: the program goes on
    std::deque<std::function<void()>> waiting_;
};

} // namespace app
