/*
 * Runs the program's windows as one queue of inputs. Each event from the runtime becomes a closure
 * passed to input, which runs it at once or, while another input is running, queues it for drain,
 * so handlers never interleave. Each loaded form is a Window holding its bar values, text boxes,
 * drawing, description and zoom, and that Window is also the rt::Controls that handlers read.
 * Handlers return an rt::Update (keys yield an rt::Answer), which carryOut applies step by step,
 * showing and unloading windows, repainting drawings and keeping dialogs above the worked window.
 * A std::exception thrown inside an input is reported through fail and ends the session.
 */
#include "session.h"

#include "forms.h"
#include "integer.h"
#include "raster.h"
#include "spoken.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace app {

// A loaded window, as the program keeps it.
struct Session::Window : rt::Controls {
    // Bars take their design values and text boxes their design text, keyed by name. A figure also
    // gets rt::describeEmpty's description before anything is drawn. separator_ refers to the
    // Session's own string, so a Window must not outlive the Session that owns it.
    Window(const rt::FormClass& c, const std::string& separator)
        : formClass(c), rest(c.design), separator_(separator) {
        for (const rt::ControlDesign& control : c.design.controls) {
            if (control.kind == rt::ControlKind::ScrollBar)
                bars.emplace(std::string(control.name), control.value);
            if (control.kind == rt::ControlKind::TextBox)
                boxes.emplace(std::string(control.name), std::string(control.text));
        }
        if (!c.design.figure.empty()) description = rt::describeEmpty(c.design);
    }
    const rt::FormDesign& design() const { return formClass.design; }

    // What a handler reads: the bars as the program holds them.
    int value(std::string_view bar) const override {
        // Asking for a bar the form does not have throws std::out_of_range. Inside an input, that
        // ends the session through fail.
        const auto found = bars.find(bar);
        if (found == bars.end()) throw std::out_of_range("no bar named " + std::string(bar));
        return found->second;
    }
    std::string_view decimalSeparator() const override { return separator_; }

    const rt::FormClass& formClass;
    // std::less<> lets these maps be searched with a string_view without building a string.
    std::map<std::string, int, std::less<>> bars;
    std::map<std::string, std::string, std::less<>> boxes;
    std::vector<rt::Drawn> drawing;
    std::string description;
    rt::Rest rest; // the boxes written anew since the bars last came to rest
    // Set and cleared by thumb. rest.due reads it when the timer fires.
    bool thumbHeld = false;
    double zoom = 1;                     // the zoom its normal size is at
    rt::Fit fit;                         // where it shows its design now
    // Set by show right after the Window enters windows_, from the runtime's load.
    rt::WindowOperations* ops = nullptr; // what the runtime does to it

  private:
    const std::string& separator_;
};

namespace {

bool isFigure(const rt::FormDesign& d) {
    return !d.figure.empty();
}

// Returns the first control with that name in design order, or nullptr. It may be a control of any
// kind, not only a bar.
const rt::ControlDesign* controlOf(const rt::FormDesign& d, std::string_view name) {
    for (const rt::ControlDesign& c : d.controls)
        if (c.name == name) return &c;
    return nullptr;
}

// Returns the smallest rectangle holding both: a at (0,0) 100x100 and b at (50,50) 100x100 give
// (0,0) 150x150.
rt::TwipRect unite(const rt::TwipRect& a, const rt::TwipRect& b) {
    const double x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.w, b.x + b.w) - x, std::max(a.y + a.h, b.y + b.h) - y};
}

} // namespace

Session::Session(rt::Operations& operations, std::string decimalSeparator, Options options)
    : ops_(operations), separator_(std::move(decimalSeparator)), options_(options) {}

Session::~Session() = default;

const rt::FormDesign* Session::design(std::string_view form) const {
    const rt::FormClass* c = options_.formClass(form);
    return c ? &c->design : nullptr;
}

// Unlike design, an unknown form throws std::invalid_argument, which inside an input ends the
// session.
const rt::FormClass& Session::formClass(std::string_view form) const {
    const rt::FormClass* c = options_.formClass(form);
    if (!c) throw std::invalid_argument("no form named " + std::string(form));
    return *c;
}

// windows_ holds each Window through a unique_ptr, so the pointer stays valid while other windows
// are added. Only erasing that form destroys it.
Session::Window* Session::loaded(std::string_view form) {
    const auto found = windows_.find(form);
    return found == windows_.end() ? nullptr : found->second.get();
}

const Session::Window* Session::loaded(std::string_view form) const {
    const auto found = windows_.find(form);
    return found == windows_.end() ? nullptr : found->second.get();
}

bool Session::isLoaded(std::string_view form) const {
    return loaded(form) != nullptr;
}

// Each view refers to a key of windows_ and lasts only until that form is unloaded.
std::vector<std::string_view> Session::loadedForms() const {
    std::vector<std::string_view> out;
    for (const auto& [name, w] : windows_)
        out.push_back(name);
    return out;
}

// A form that is not loaded gives 0, while a loaded form without the bar throws, as Window::value
// does.
int Session::value(std::string_view form, std::string_view bar) const {
    const Window* w = loaded(form);
    return w ? w->value(bar) : 0;
}

std::string Session::text(std::string_view form, std::string_view box) const {
    const Window* w = loaded(form);
    if (!w) return {};
    const auto found = w->boxes.find(box);
    return found == w->boxes.end() ? std::string() : found->second;
}

// A static empty vector stands in for a form that is not loaded, so a reference can still be
// returned.
const std::vector<rt::Drawn>& Session::drawing(std::string_view form) const {
    static const std::vector<rt::Drawn> none;
    const Window* w = loaded(form);
    return w ? w->drawing : none;
}

std::string Session::description(std::string_view form) const {
    const Window* w = loaded(form);
    return w ? w->description : std::string();
}

rt::Fit Session::fit(std::string_view form) const {
    const Window* w = loaded(form);
    return w ? w->fit : rt::Fit{};
}

// Empty for a form that is not loaded or not a figure. Otherwise the link is built from the bars
// as they are held now.
std::string Session::link(std::string_view form) const {
    const Window* w = loaded(form);
    if (!w || !isFigure(w->design())) return {};
    return linkOf(w->design(), [w](std::string_view bar) { return w->value(bar); });
}

// A missing box reads as empty text.
std::vector<std::pair<std::string, std::string>> Session::values(std::string_view form) const {
    const Window* w = loaded(form);
    if (!w) return {};
    return rt::valuesOf(w->design(), [w](std::string_view box) {
        const auto found = w->boxes.find(box);
        return found == w->boxes.end() ? std::string() : found->second;
    });
}

// ---- Inputs, one at a time ------------------------------------------------------------

template <class F> void Session::input(F&& f) {
    // An input that arrives while another runs, such as a call made from within a running input,
    // is queued rather than nested, and drain runs the queue after the current input. Once the
    // session has ended, inputs are dropped.
    if (ended_) return;
    if (busy_) {
        waiting_.emplace_back(std::forward<F>(f));
        return;
    }
    busy_ = true;
    try {
        f();
    } catch (const std::exception& error) {
        fail(error);
    }
    busy_ = false;
    drain();
}

// Each queued input runs with busy_ set, so anything it raises queues behind it. The loop stops
// when the session ends, and the rest of the queue is then thrown away.
void Session::drain() {
    while (!waiting_.empty() && !ended_ && !busy_) {
        auto next = std::move(waiting_.front());
        waiting_.pop_front();
        busy_ = true;
        try {
            next();
        } catch (const std::exception& error) {
            fail(error);
        }
        busy_ = false;
    }
    if (ended_) waiting_.clear();
}

void Session::start(std::string_view link) {
    // The text is copied because the input may run later from the queue, after the caller's view
    // is gone. The other inputs copy their names for the same reason.
    const std::string text(link);
    input([this, text] {
        const Opening opening = readLink(text);
        // Without a form the startup form is shown instead, and a problem from the link is still
        // told.
        if (opening.form) {
            const std::string_view name = opening.form->name();
            show(name, {});
            Window& w = *loaded(name);
            // Every bar is written into the window and set on screen before the opening's update
            // runs, so the replayed handlers see all values at once.
            for (const auto& [bar, value] : opening.values) {
                w.bars[std::string(bar)] = value;
                w.ops->setBar(bar, value); // set, not moved: the opening's update follows
            }
            carryOut(name, openingUpdate(opening, separator_));
        } else {
            show(options_.startup, {});
        }
        // An End step in the opening's update can end the session, and then nothing is told.
        if (!opening.problem.empty() && !ended_) ops_.tell(opening.problem);
        followLink();
    });
}

void Session::openLink(std::string_view link) {
    const std::string text(link);
    // The unloading and the start are two inputs queued in that order, so the new link opens only
    // after every old window is gone. quietEnd_ keeps the last unload from ending the program.
    input([this, text] {
        // What is open gives way, without ending the program.
        quietEnd_ = true;
        for (const std::string_view form : loadedForms())
            unload(form);
        quietEnd_ = false;
    });
    start(text);
}

void Session::moved(std::string_view form, std::string_view bar, int value, rt::Event how) {
    // A value equal to the held one is ignored, so no Change runs for a bar that did not move.
    // Unlike setBar, this does not set the window's bar again.
    input([this, f = std::string(form), b = std::string(bar), value, how] {
        Window* w = loaded(f);
        if (!w) return;
        const auto found = w->bars.find(b);
        if (found == w->bars.end() || found->second == value) return;
        found->second = value;
        barMoved(*w, b);
        run(f, b, how);
    });
}

void Session::thumb(std::string_view form, std::string_view bar, bool held) {
    // Only a change of the held state counts, and a zero from rest.released() starts no timer. The
    // bar's name is not used.
    input([this, f = std::string(form), held] {
        Window* w = loaded(f);
        if (!w || w->thumbHeld == held) return;
        w->thumbHeld = held;
        // Let go, the wait starts afresh from the release.
        if (!held)
            if (const int ms = w->rest.released()) w->ops->startTimer(ms);
    });
    (void)bar;
}

void Session::wheel(std::string_view form, std::string_view bar, int notches) {
    // Ignored for a form that is not loaded or a control that is not a scroll bar. setBar clamps
    // whatever wheelValue gives.
    input([this, f = std::string(form), b = std::string(bar), notches] {
        const Window* w = loaded(f);
        const rt::ControlDesign* c = w ? controlOf(w->design(), b) : nullptr;
        if (!c || c->kind != rt::ControlKind::ScrollBar) return;
        setBar(f, b, rt::wheelValue(*c, w->value(b), notches));
    });
}

void Session::clicked(std::string_view form, std::string_view button) {
    input([this, f = std::string(form), b = std::string(button)] {
        if (loaded(f)) run(f, b, rt::Event::Click);
    });
}

bool Session::key(std::string_view form, std::string_view focused, const rt::KeyPress& key,
                  bool selection) {
    // Decided at once rather than queued, so the caller learns whether the key was taken; only the
    // command it leads to goes through input. A scroll bar in focus passes its value along so the
    // answer can move it. Returns false after the end, for a form that is not loaded, or when
    // answerKey finds no command.
    if (ended_) return false;
    const Window* w = loaded(form);
    if (!w) return false;
    rt::Focus focus;
    focus.control = controlOf(w->design(), focused);
    if (focus.control && focus.control->kind == rt::ControlKind::ScrollBar)
        focus.value = w->value(focused);
    focus.selection = selection;
    const rt::Answer answer = rt::answerKey(w->design(), focus, key);
    if (answer.command == rt::Command::None) return false;
    input([this, f = std::string(form), answer] { carryOut(f, answer); });
    return true;
}

void Session::menu(std::string_view form) {
    input([this, f = std::string(form)] {
        if (loaded(f)) carryOut(f, rt::Answer{rt::Command::FigureMenu});
    });
}

void Session::command(std::string_view form, rt::Command command) {
    input([this, f = std::string(form), command] {
        if (loaded(f)) carryOut(f, rt::Answer{command});
    });
}

void Session::closed(std::string_view form) {
    input([this, f = std::string(form)] { unload(f); });
}

void Session::activated(std::string_view form) {
    input([this, f = std::string(form)] {
        const Window* w = loaded(f);
        // The window being worked comes up beneath its dialogs.
        if (w && w->design().kind == rt::FormKind::Main) keepDialogsAbove();
    });
}

void Session::resized(std::string_view form, int width, int height) {
    // The new fit uses the window's own zoom times the runtime's pixels per logical unit, so a
    // resize leaves the zoom as it was.
    input([this, f = std::string(form), width, height] {
        Window* w = loaded(f);
        if (!w) return;
        const double base = w->ops->pixelsPerLogical();
        w->fit = rt::fitDesign(w->design(), width, height, w->zoom * base);
        w->ops->layOut(w->fit);
    });
}

void Session::timerDue(std::string_view form) {
    input([this, f = std::string(form)] {
        Window* w = loaded(f);
        if (!w) return;
        // A nonzero wakeAfter means the bars have not rested long enough yet. The timer is started
        // again, and nothing is announced or linked.
        const auto [wakeAfter, said] = w->rest.due(w->thumbHeld);
        if (wakeAfter) return w->ops->startTimer(wakeAfter);
        if (!said.empty()) w->ops->announce(said);
        // The link follows the bars once they rest, never a step at a time.
        followLink();
    });
}

void Session::showForm(std::string_view form) {
    input([this, f = std::string(form)] { show(f, {}); });
}

void Session::unloadForm(std::string_view form) {
    input([this, f = std::string(form)] { unload(f); });
}

void Session::zoomTo(double zoom) {
    input([this, zoom] {
        // An equal zoom does nothing. Without placesWindows the runtime is told the zoom, but no
        // window is resized here.
        if (zoom == zoom_) return;
        zoom_ = zoom;
        ops_.zoomed(zoom_);
        if (options_.placesWindows)
            for (const std::string_view form : loadedForms())
                applyZoom(form);
    });
}

void Session::screenChanged(std::string_view form) {
    input([this, f = std::string(form)] {
        // Only when the session places windows itself: the window's zoom is chosen afresh for its
        // screen.
        if (loaded(f) && options_.placesWindows) applyZoom(f);
    });
}

// ---- Carrying out ---------------------------------------------------------------------

void Session::run(std::string_view form, std::string_view control, rt::Event event) {
    // A form that is not loaded, or one with no handler for the event, does nothing. The handler
    // reads the Window as its rt::Controls.
    Window* w = loaded(form);
    if (!w) return;
    const rt::Handler* handler = w->formClass.handlerFor(control, event);
    if (!handler) return;
    carryOut(form, (*handler)(*w));
}

void Session::carryOut(std::string_view form, const rt::Update& update) {
    // Steps run in order. The Window is looked up again for each step, because an earlier Show or
    // Unload may have added or destroyed windows. Drawing steps only mark the drawing as changed,
    // and one repaint goes out before each Show, Unload or End and at the end.
    const std::string name(form);
    // What the window's drawing covered when last painted; whether it has changed since.
    const auto extent = [this, &name]() -> std::optional<rt::TwipRect> {
        const Window* w = loaded(name);
        if (!w || w->drawing.empty()) return std::nullopt;
        return rt::extentOf(w->drawing);
    };
    std::optional<rt::TwipRect> painted = extent();
    bool drawn = false;
    // Repaints where the drawing was and is, before another window comes or goes.
    const auto repaint = [&] {
        // The region is the union of where the drawing was at the last repaint and where it is
        // now, so erased parts are cleared and new ones drawn; when only one exists, that one is
        // used. A circle moved from (0,0,100,100) to (50,50,100,100) repaints (0,0,150,150).
        if (!drawn || !loaded(name)) return;
        const std::optional<rt::TwipRect> now = extent();
        if (painted || now)
            loaded(name)->ops->repaint(painted && now ? unite(*painted, *now)
                                       : painted      ? *painted
                                                      : *now);
        painted = now;
        drawn = false;
    };
    for (const rt::Step& step : update.steps()) {
        // A step that ends the session, such as End, the last window's Unload or a failure, stops
        // the remaining steps.
        if (ended_) return;
        Window* w = loaded(name);
        switch (step.kind) {
        case rt::Step::SetText:
            if (!w) break; // nothing more of a window after its Unload
            // A box not in the window, or text equal to what it holds, changes nothing and is not
            // recorded in rest.
            if (auto found = w->boxes.find(step.name);
                found != w->boxes.end() && found->second != step.text) {
                found->second = step.text;
                w->rest.written(step.name, step.text);
                w->ops->setText(step.name, step.text);
            }
            break;
        case rt::Step::Cls:
        case rt::Step::Line:
        case rt::Step::Circle:
        case rt::Step::Print: {
            // drawStep's result is or-ed in, so a step that changed nothing does not clear an
            // earlier change.
            if (w) drawn = rt::drawStep(w->drawing, step, w->design().foreColor) || drawn;
            break;
        }
        case rt::Step::Describe:
            if (!w) break;
            w->description = step.text;
            w->ops->describe(step.text);
            break;
        case rt::Step::Beep:
            ops_.beep();
            break;
        case rt::Step::Show:
            repaint();
            show(step.name, step.text);
            break;
        case rt::Step::Unload:
            repaint();
            unload(step.name);
            break;
        case rt::Step::End:
            // End repaints first, then ends and skips the remaining steps and the final repaint.
            repaint();
            end();
            return;
        }
    }
    repaint();
}

void Session::carryOut(std::string_view form, const rt::Answer& answer) {
    // A form that is not loaded does nothing. Zoom commands step the zoom for every window, not
    // just this one, and CopyLink copies this form's link even when it is not the worked one.
    const std::string name(form);
    Window* w = loaded(name);
    if (!w) return;
    switch (answer.command) {
    case rt::Command::None:
        return;
    case rt::Command::MoveBar:
        return setBar(name, answer.control, answer.value);
    case rt::Command::PressButton:
        return run(name, answer.control, rt::Event::Click);
    case rt::Command::FocusControl:
        return w->ops->focus(answer.control);
    case rt::Command::ZoomIn:
        return stepZoom(rt::ZoomAsk::In);
    case rt::Command::ZoomOut:
        return stepZoom(rt::ZoomAsk::Out);
    case rt::Command::ZoomReset:
        return stepZoom(rt::ZoomAsk::Reset);
    case rt::Command::CopyFigure:
        return w->ops->copyFigure();
    case rt::Command::SaveFigure:
        return w->ops->saveFigure();
    case rt::Command::PrintFigure:
        return w->ops->printFigure();
    case rt::Command::FigureMenu:
        if (isFigure(w->design()))
            w->ops->openMenu(rt::figureMenu(w->design(), options_.opensLinks));
        return;
    case rt::Command::CopyLink:
        return ops_.copyLink(link(name));
    case rt::Command::OpenLinksHere:
        // The message is told only when openLinksHere returns true.
        if (ops_.openLinksHere()) ops_.tell(rt::kLinksOpenHere);
        return;
    }
}

void Session::setBar(std::string_view form, std::string_view bar, int value) {
    // A control name not in the design does nothing. The value is clamped first, so 200 on a bar
    // from 0 to 180 becomes 180, and if that equals the held value no Change runs. Otherwise the
    // bar is set, the rest timer restarts and the Change handler runs.
    Window* w = loaded(form);
    const rt::ControlDesign* c = w ? controlOf(w->design(), bar) : nullptr;
    if (!c) return;
    value = std::clamp(value, c->min, c->max);
    const auto found = w->bars.find(bar);
    if (found->second == value) return; // the event goes only when the bar moved
    found->second = value;
    w->ops->setBar(bar, value);
    barMoved(*w, bar);
    run(form, bar, rt::Event::Change);
}

void Session::barMoved(Window& w, std::string_view) {
    // Each move restarts the wait with the delay rest.moved() returns, so the announcement and the
    // link wait until the bars stop.
    w.ops->startTimer(w.rest.moved());
}

void Session::show(std::string_view form, std::string_view inPlaceOf) {
    // Loads the form first when needed; inPlaceOf names the window it replaces and is used only
    // for placement. A form already loaded is shown again and the dialogs are reordered. A fresh
    // window also takes its first focus, announces a figure's description and updates the link.
    const rt::FormClass& c = formClass(form);
    const std::string name(form);
    const bool fresh = !loaded(name);
    if (fresh) {
        // Held first: the runtime may read what the program holds of it as it loads.
        windows_.emplace(name, std::make_unique<Window>(c, separator_));
        loaded(name)->ops = &ops_.load(c.design);
        if (options_.placesWindows) placeNew(name, inPlaceOf);
    }
    desk_.shown(c.design);
    Window& w = *loaded(name);
    w.ops->show();
    keepDialogsAbove();
    if (fresh) {
        if (const rt::ControlDesign* first = rt::firstFocus(c.design)) w.ops->focus(first->name);
        // A figure window, as it opens, says what its drawing shows (the system, or the
        // page's region, says the window's caption as the focus comes into it).
        if (isFigure(c.design)) w.ops->announce(w.description);
        followLink();
    }
}

void Session::unload(std::string_view form) {
    const std::string name(form);
    // The desk and the dialog order are updated while the Window still exists. The ops reference
    // is taken before erase, because erase destroys the Window holding the pointer, and
    // ops.unload() comes after it.
    Window* w = loaded(name);
    if (!w) return;
    // Its dialogs pass to the window worked now before it goes (a system may take owned
    // windows down with their owner).
    desk_.unloaded(w->design());
    keepDialogsAbove();
    rt::WindowOperations& ops = *w->ops;
    windows_.erase(name);
    ops.unload();
    followLink();
    // The program ends when its last window goes.
    if (desk_.empty() && !quietEnd_) end();
}

void Session::end() {
    // Does nothing the second time. The windows are dropped without each one's unload, and the
    // runtime's end is called once.
    if (ended_) return;
    ended_ = true;
    windows_.clear();
    ops_.end();
}

void Session::fail(const std::exception& error) {
    // A failure after the end is not reported. Otherwise the error's text goes to the runtime and
    // the session ends.
    if (ended_) return;
    ops_.fail(error.what());
    end();
}

void Session::keepDialogsAbove() {
    // Each loaded dialog is kept above the worked window, or above nothing when no window is
    // worked or the worked one is not loaded.
    const std::string_view worked = desk_.worked();
    Window* above = worked.empty() ? nullptr : loaded(worked);
    for (const std::string_view dialog : desk_.dialogs())
        if (Window* w = loaded(dialog)) w->ops->keepAbove(above ? above->ops : nullptr);
}

void Session::followLink() {
    // Sends an empty string when no window is worked; link itself gives empty text for a
    // non-figure.
    const std::string_view worked = desk_.worked();
    ops_.showLink(worked.empty() ? std::string() : link(worked));
}

// ---- Zoom and placement ---------------------------------------------------------------

rt::WindowPlace Session::sized(const rt::FormDesign& d, double base, double zoom) {
    // A main window may be maximised or resized, never below its design; a dialog is fixed.
    const rt::ScreenRect size = rt::zoomedClient(d, zoom * base);
    // x and y are left at 0 for the caller to set. The least size passed is the design at zoom 1.
    const rt::ScreenRect least = rt::zoomedClient(d, base);
    return {0, 0, size.width, size.height, d.kind == rt::FormKind::Main, least.width, least.height};
}

bool Session::fitsAt(std::string_view form, double zoom) const {
    // Returns true for a form that is not loaded, or when the runtime reports no usable screen
    // area. Otherwise the zoomed client plus the frame's borders must fit the available area: a
    // needed 800x600 client, with an 816x639 frame around an 800x600 client, needs 816x639.
    const Window* w = loaded(form);
    if (!w) return true;
    rt::WindowOperations& ops = *w->ops;
    const double base = ops.pixelsPerLogical();
    const rt::ScreenRect frame = ops.frame(), client = ops.client();
    const rt::ScreenRect needed = rt::zoomedClient(w->design(), zoom * base);
    const rt::ScreenRect room = ops.available();
    if (room.width <= 0 || room.height <= 0) return true;
    return needed.width + frame.width - client.width <= room.width &&
           needed.height + frame.height - client.height <= room.height;
}

double Session::fittingZoom(std::string_view form) const {
    // openingZoom receives the zoom steps, the session's zoom and this fit test for the form.
    return rt::openingZoom(options_.zoomSteps, zoom_, [&](double z) { return fitsAt(form, z); });
}

void Session::placeNew(std::string_view form, std::string_view inPlaceOf) {
    // Called right after a Window is created and its ops are set. The zoom is chosen so the window
    // fits its screen, and the frame size is the zoomed client plus the borders the runtime
    // reports now.
    Window& w = *loaded(form);
    rt::WindowOperations& ops = *w.ops;
    const double base = ops.pixelsPerLogical();
    w.zoom = fittingZoom(form);
    rt::WindowPlace p = sized(w.design(), base, w.zoom);
    // Where it opens: in place of the window it replaces, or in the middle of the window
    // being worked, or of its screen.
    const rt::ScreenRect extra = [&] {
        const rt::ScreenRect frame = ops.frame(), client = ops.client();
        return rt::ScreenRect{0, 0, frame.width - client.width, frame.height - client.height};
    }();
    const int fw = p.width + extra.width, fh = p.height + extra.height;
    const std::string_view worked = desk_.worked();
    const Window* replaced = inPlaceOf.empty() ? nullptr : loaded(inPlaceOf);
    // The worked window is not used as a reference when it is the form being placed.
    const Window* beside = worked.empty() || worked == form ? nullptr : loaded(worked);
    // A replacing window takes the other's top-left corner. Beside the worked window it is centred
    // on that window's frame: with other x 100 and width 1000 and fw 600, x is 100 + 200 = 300.
    // Otherwise it is centred on the available screen area.
    if (replaced) {
        const rt::ScreenRect other = replaced->ops->frame();
        p.x = other.x;
        p.y = other.y;
    } else if (beside) {
        const rt::ScreenRect other = beside->ops->frame();
        p.x = other.x + (other.width - fw) / 2;
        p.y = other.y + (other.height - fh) / 2;
    } else {
        const rt::ScreenRect room = ops.available();
        p.x = room.x + (room.width - fw) / 2;
        p.y = room.y + (room.height - fh) / 2;
    }
    ops.place(p);
    // The client is read back after placing, and the design is fitted to that size rather than to
    // the size asked for.
    const rt::ScreenRect client = ops.client();
    w.fit = rt::fitDesign(w.design(), client.width, client.height, w.zoom * base);
    ops.layOut(w.fit);
}

void Session::applyZoom(std::string_view form) {
    // A maximised window keeps its size and only has its design refitted. Otherwise its zoom is
    // chosen again so it fits, and resizedOnScreen keeps it on the available area.
    Window& w = *loaded(form);
    rt::WindowOperations& ops = *w.ops;
    const double base = ops.pixelsPerLogical();
    if (!ops.maximised()) {
        w.zoom = fittingZoom(form);
        rt::WindowPlace p = sized(w.design(), base, w.zoom);
        // The window grows and shrinks about its middle, and stays on its screen.
        const rt::ScreenRect frame = ops.frame(), client = ops.client();
        const int fw = p.width + frame.width - client.width;
        const int fh = p.height + frame.height - client.height;
        const rt::ScreenRect at = rt::resizedOnScreen(frame, fw, fh, ops.available());
        p.x = at.x;
        p.y = at.y;
        ops.place(p);
    }
    const rt::ScreenRect client = ops.client();
    w.fit = rt::fitDesign(w.design(), client.width, client.height, w.zoom * base);
    ops.layOut(w.fit);
}

void Session::stepZoom(rt::ZoomAsk ask) {
    // A larger step at which some window would not fit its screen is not taken.
    const double next = rt::nextZoom(options_.zoomSteps, zoom_, ask, [this](double z) {
        if (!options_.placesWindows) return true;
        return std::all_of(windows_.begin(), windows_.end(),
                           [&](const auto& w) { return fitsAt(w.first, z); });
    });
    // An unchanged zoom does nothing. A new one is applied to every loaded window, as zoomTo does.
    if (next == zoom_) return;
    zoom_ = next;
    ops_.zoomed(zoom_);
    if (options_.placesWindows)
        for (const std::string_view form : loadedForms())
            applyZoom(form);
}

} // namespace app
