// The storms' invariants at the core's speed: a seeded random walk of a person's inputs
// (bars dragged, stepped and wheeled, thumbs held and let go, buttons, keys, close boxes,
// the timers, the menu's commands) through the program against a runtime with no toolkit.
// After every input:
// - at most one menu or figure window, one credits and one notice, and some window loaded
//   until the program ends (then it is started again);
// - what the runtime shows is what the program holds: every box's text, every bar's value;
// - the credits and the notice stand above the window being worked;
// - every box is what the handlers write for the bars as they are (a box may keep its
//   design's text only while no bar that writes it has moved);
// - the results are said only when a timer is due and no thumb is held.
//   SCHIMATIOS_WALK_EVENTS  how many inputs (300 000 here; scripts/soak walks 5 000 000)
//   SCHIMATIOS_WALK_SEED    the walk to replay (a failure names its seed and input)
#include "fakeruntime.h"
#include "forms.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <set>

namespace {

using corekit::FakeRuntime;

long fromEnvironment(const char* name, long otherwise) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtol(v, nullptr, 10) : otherwise;
}

const char* const kKeys[] = {
    "ArrowUp",        "ArrowDown",     "ArrowLeft",  "ArrowRight",   "PageUp",
    "PageDown",       "Home",          "End",        "Tab",          "Shift+Tab",
    "Enter",          "Space",         "Escape",     "Ctrl+ArrowUp", "Ctrl+ArrowDown",
    "Ctrl+ArrowLeft", "Ctrl+PageDown", "Ctrl+Equal", "Ctrl+Minus",   "Ctrl+Digit0",
    "Ctrl+KeyC",      "Ctrl+KeyS",     "Ctrl+KeyP",  "ContextMenu",  "Shift+F10"};

class Walk {
  public:
    explicit Walk(unsigned seed) : rng_(seed) { restart(); }

    // One random input; returns what it was.
    std::string step() {
        said_ = ui_->announced.size();
        ui_->take();
        const std::vector<std::string_view> up = program_->loadedForms();
        const std::string form(up[pick(up.size())]);
        const rt::FormDesign& d = *program_->design(form);
        std::vector<const rt::ControlDesign*> bars, buttons, controls;
        for (const rt::ControlDesign& c : d.controls) {
            if (c.kind == rt::ControlKind::ScrollBar) bars.push_back(&c);
            if (c.kind == rt::ControlKind::Button) buttons.push_back(&c);
            if (c.kind != rt::ControlKind::Label) controls.push_back(&c);
        }
        const int kind = static_cast<int>(pick(100));
        timerDue_ = false;
        if (kind < 30 && !bars.empty()) {
            const rt::ControlDesign& bar = *bars[pick(bars.size())];
            const int now = program_->value(form, bar.name);
            const int span = bar.max - bar.min;
            int to = pick(4) ? now + static_cast<int>(pick(21)) - 10
                             : bar.min + static_cast<int>(pick(static_cast<std::size_t>(span) + 1));
            to = std::clamp(to, bar.min, bar.max);
            const rt::Event how = held_[form] ? rt::Event::Scroll : rt::Event::Change;
            ui_->at(form).bars.at(std::string(bar.name)) = to; // the toolkit's bar moved
            program_->moved(form, bar.name, to, how);
            return form + " " + std::string(bar.name) + " to " + std::to_string(to);
        }
        if (kind < 38 && !bars.empty()) {
            const rt::ControlDesign& bar = *bars[pick(bars.size())];
            held_[form] = !held_[form];
            program_->thumb(form, bar.name, held_[form]);
            return form + " thumb " + (held_[form] ? "held" : "let go");
        }
        if (kind < 42 && !bars.empty()) {
            const rt::ControlDesign& bar = *bars[pick(bars.size())];
            const int notches = static_cast<int>(pick(7)) - 3;
            program_->wheel(form, bar.name, notches);
            return form + " wheel " + std::to_string(notches);
        }
        if (kind < 58 && !buttons.empty()) {
            const rt::ControlDesign& button = *buttons[pick(buttons.size())];
            // (the menu's end button a thirtieth as often: the walk would restart all along)
            if (form == "Form1" && button.name == "Command4" && pick(30)) return "nothing";
            program_->clicked(form, button.name);
            return form + " click " + std::string(button.name);
        }
        if (kind < 84) {
            const char* name = kKeys[pick(std::size(kKeys))];
            const std::string focused(pick(5) && !controls.empty()
                                          ? controls[pick(controls.size())]->name
                                          : std::string_view(ui_->at(form).focused));
            program_->key(form, focused, *rt::keyPressNamed(name), pick(4) == 0);
            return form + " key " + name + " on " + focused;
        }
        if (kind < 95) {
            for (const std::string_view f : up)
                if (ui_->at(f).timer > 0 && pick(2)) {
                    ui_->at(f).timer = 0;
                    timerDue_ = !held_[std::string(f)];
                    program_->timerDue(f);
                    return std::string(f) + " timer";
                }
            return "nothing";
        }
        if (kind < 96) {
            if (pick(10)) return "nothing";
            program_->closed(form);
            return form + " closed";
        }
        if (kind < 98) {
            program_->menu(form);
            program_->command(form, rt::Command::CopyLink);
            return form + " menu";
        }
        ui_->at(form).isMaximised = !ui_->at(form).isMaximised;
        const rt::ScreenRect client = ui_->at(form).client();
        program_->resized(form, client.width, client.height);
        return form + " resized";
    }

    // What is wrong after the last input, or nothing.
    std::string check() {
        if (program_->ended()) {
            if (!ui_->windows.empty()) return "ended with windows up";
            ++restarts;
            restart();
            return {};
        }
        if (ui_->windows.empty()) return "no window, and the program did not end";
        const std::vector<std::string_view> up = program_->loadedForms();
        if (up.size() != ui_->windows.size()) return "the runtime's windows are not the program's";
        int main = 0;
        for (const std::string_view form : up) {
            const rt::FormDesign& d = *program_->design(form);
            FakeRuntime::Shown& shown = ui_->at(form);
            if (d.kind == rt::FormKind::Main)
                ++main;
            else if (shown.above != program_->worked())
                return std::string(form) + " is not above " + std::string(program_->worked());
            if (std::find(ui_->log.begin(), ui_->log.end(), "load " + std::string(form)) !=
                ui_->log.end()) {
                moved_[std::string(form)].clear(); // loaded afresh from its design
                held_[std::string(form)] = false;
            }
            std::vector<std::pair<std::string_view, int>> values;
            for (const rt::ControlDesign& c : d.controls) {
                if (c.kind == rt::ControlKind::ScrollBar) {
                    const int v = program_->value(form, c.name);
                    if (shown.bars.at(std::string(c.name)) != v)
                        return std::string(c.name) + " shows another value";
                    if (v != c.value) moved_[std::string(form)].insert(std::string(c.name));
                    values.emplace_back(c.name, v);
                }
                if (c.kind == rt::ControlKind::TextBox &&
                    shown.boxes.at(std::string(c.name)) != program_->text(form, c.name))
                    return std::string(c.name) + " shows another text";
            }
            if (const std::string why = boxesAsHandled(form, values); !why.empty()) return why;
        }
        if (main > 1) return "two menu or figure windows";
        // (a figure window that opens says what its drawing shows, once)
        std::size_t opened = 0;
        for (const std::string_view form : up)
            if (!program_->design(form)->figure.empty() &&
                std::find(ui_->log.begin(), ui_->log.end(), "load " + std::string(form)) !=
                    ui_->log.end())
                ++opened;
        if (ui_->announced.size() > said_ + opened && !timerDue_)
            return "results said when no timer was due, or with a thumb held";
        return {};
    }

    int restarts = 0;

  private:
    // Every box a bar's handler writes at the bars' values now shows that text, once a bar
    // that writes it has moved.
    std::string boxesAsHandled(std::string_view form,
                               const std::vector<std::pair<std::string_view, int>>& values) {
        const rt::FormClass& c = *app::formClass(form);
        const rt::BarValues bars(values, program_->decimalSeparator());
        for (const rt::EventHandler& h : c.handlers) {
            if (h.event != rt::Event::Change) continue;
            const rt::Update u = h.handler(bars);
            const bool refused =
                std::any_of(u.steps().begin(), u.steps().end(),
                            [](const rt::Step& s) { return s.kind == rt::Step::Show; });
            if (refused) continue; // the notice: the boxes stay as they were
            for (const rt::Step& s : u.steps())
                if (s.kind == rt::Step::SetText && moved_[std::string(form)].count(h.control) &&
                    program_->text(form, s.name) != s.text)
                    return std::string(form) + " " + s.name + " shows '" +
                           program_->text(form, s.name) + "', not '" + s.text + "'";
        }
        return {};
    }

    void restart() {
        program_.reset();
        ui_ = std::make_unique<FakeRuntime>();
        program_ = std::make_unique<app::Session>(*ui_, ",");
        held_.clear();
        moved_.clear();
        program_->start();
    }
    std::size_t pick(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_);
    }

    std::mt19937 rng_;
    std::unique_ptr<FakeRuntime> ui_;
    std::unique_ptr<app::Session> program_;
    std::map<std::string, bool> held_;
    std::map<std::string, std::set<std::string>> moved_;
    std::size_t said_ = 0;
    bool timerDue_ = false;
};

TEST(Walk, EveryInputLeavesTheWindowsAsTheStormsCheckThem) {
    const auto seed = static_cast<unsigned>(fromEnvironment("SCHIMATIOS_WALK_SEED", 20261213));
    const long events = fromEnvironment("SCHIMATIOS_WALK_EVENTS", 300000);
    Walk walk(seed);
    for (long i = 0; i < events; ++i) {
        const std::string input = walk.step();
        const std::string why = walk.check();
        ASSERT_TRUE(why.empty()) << "seed " << seed << ", input " << i << " (" << input
                                 << "): " << why;
    }
    EXPECT_GT(walk.restarts, 1); // the walk reached End or the last close box, and went on
    std::printf("%ld inputs, %d restarts\n", events, walk.restarts);
}

} // namespace
