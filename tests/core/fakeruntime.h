/*
 * Stands in for the program's runtime with no toolkit behind it. load builds a Shown for each form
 * from its design, giving it the design's text boxes and scroll bars with their starting text and
 * values. Every operation on a window or on the runtime then updates the recorded state and
 * appends one line to the single shared log, so the order across windows is kept. take hands over
 * that log and empties it. A window's frame and client sizes are worked out from the fixed screen,
 * border and title sizes.
 */
#pragma once
// A runtime as the program sees one, with no toolkit: it keeps what each window would show
// (its boxes, its bars, where it stands, its timer) and logs every operation in order, so
// that the core's suites can check what the program asks of every edition. Its screen is
// 1280 × 1024 with a frame of 8 pixels round each window and a title bar of 30.
#include "operations.h"
#include "session.h"

#include <map>
#include <string>
#include <vector>

namespace corekit {

class FakeRuntime : public rt::Operations {
  public:
    // A window: what it shows, and its operations logged in its runtime's log.
    struct Shown : rt::WindowOperations {
        // Set by load; note dereferences it, so a Shown made any other way must not receive
        // operations.
        FakeRuntime* ui = nullptr;
        std::string name;
        bool visible = false;
        // The transparent comparator lets lookups take a string_view without building a string.
        std::map<std::string, std::string, std::less<>> boxes;
        std::map<std::string, int, std::less<>> bars;
        std::string focused, description, above;
        rt::WindowPlace placed;
        rt::Fit fit;
        // Only the last requested interval is kept; nothing here counts it down.
        int timer = 0; // ms, 0 when none is running
        bool isMaximised = false;

        void show() override {
            visible = true;
            note("show");
        }
        void unload() override {
            // The note is logged first because erasing the map entry destroys this Shown; nothing
            // may touch its members afterwards.
            note("unload");
            ui->windows.erase(ui->windows.find(name)); // (this window goes)
        }
        void setText(std::string_view box, const std::string& text) override {
            // at throws std::out_of_range for a box the design did not declare, so writing to an
            // unknown box fails the test instead of adding the box.
            boxes.at(std::string(box)) = text;
            note("setText", std::string(box) + " " + text);
        }
        void repaint(const rt::TwipRect&) override { note("repaint"); }
        void setBar(std::string_view bar, int value) override {
            // As with boxes, only bars seeded by load can be set.
            bars.at(std::string(bar)) = value;
            note("setBar", std::string(bar) + " " + std::to_string(value));
        }
        void focus(std::string_view control) override {
            focused = control;
            note("focus", std::string(control));
        }
        void describe(const std::string& text) override {
            description = text;
            note("describe");
        }
        void announce(const std::string& text) override {
            ui->announced.push_back(text);
            note("announce", text);
        }
        void startTimer(int ms) override {
            timer = ms;
            note("timer", std::to_string(ms));
        }
        void keepAbove(rt::WindowOperations* other) override {
            // Assumes every other window also came from this runtime's load; null clears the name
            // to empty.
            above = other ? static_cast<Shown*>(other)->name : "";
            note("keepAbove", above);
        }
        void openMenu(const std::vector<rt::MenuEntry>& entries) override {
            note("openMenu", std::to_string(entries.size()));
        }
        void copyFigure() override { note("copyFigure"); }
        void saveFigure() override { note("saveFigure"); }
        void printFigure() override { note("printFigure"); }
        void place(const rt::WindowPlace& p) override {
            placed = p;
            note("place", std::to_string(p.x) + "," + std::to_string(p.y) + " " +
                              std::to_string(p.width) + "x" + std::to_string(p.height));
        }
        void layOut(const rt::Fit& f) override {
            fit = f;
            note("layOut");
        }
        rt::ScreenRect frame() override {
            if (isMaximised) return ui->screen;
            // The frame adds the border on both sides and the border plus title in height: placed
            // at 640×480, the frame is 656×518.
            return {placed.x, placed.y, placed.width + 2 * ui->border,
                    placed.height + ui->border + ui->title};
        }
        rt::ScreenRect client() override {
            // Maximised, the client is the screen less the frame: 1280 − 16 = 1264 wide and 1024 −
            // 8 − 30 = 986 high.
            if (isMaximised)
                return {0, 0, ui->screen.width - 2 * ui->border,
                        ui->screen.height - ui->border - ui->title};
            return {0, 0, placed.width, placed.height};
        }
        rt::ScreenRect available() override { return ui->screen; }
        bool maximised() override { return isMaximised; }

      private:
        void note(const char* op, const std::string& what = {}) { ui->note(op, name, what); }
    };

    std::vector<std::string> log;                      // "show Formt", "setText Formt emb  49", …
    std::map<std::string, Shown, std::less<>> windows; // the loaded ones
    std::vector<std::string> told, failures, announced;
    std::string link; // what showLink said last
    int beeps = 0, ends = 0;
    rt::ScreenRect screen{0, 0, 1280, 1024};
    int border = 8, title = 30;

    // The log from `from` on, and the log cleared.
    std::vector<std::string> take() {
        std::vector<std::string> out;
        // Swapping returns the entire log and leaves it empty.
        out.swap(log);
        return out;
    }

    rt::WindowOperations& load(const rt::FormDesign& d) override {
        // Loading an already loaded form replaces its entry with a fresh Shown and discards the
        // old state; a reference into the map stays valid until that entry is erased.
        Shown& w = windows[std::string(d.name)] = Shown{};
        w.ui = this;
        w.name = d.name;
        for (const rt::ControlDesign& c : d.controls) {
            if (c.kind == rt::ControlKind::TextBox) w.boxes[std::string(c.name)] = c.text;
            if (c.kind == rt::ControlKind::ScrollBar) w.bars[std::string(c.name)] = c.value;
        }
        note("load", d.name);
        return w;
    }
    void end() override {
        ++ends;
        windows.clear();
        note("end", "");
    }
    void beep() override {
        ++beeps;
        note("beep", "");
    }
    void tell(const std::string& message) override {
        told.push_back(message);
        note("tell", "", message);
    }
    void fail(const std::string& message) override {
        failures.push_back(message);
        note("fail", "", message);
    }
    void copyLink(const std::string& text) override { note("copyLink", "", text); }
    // Unlike copyLink, this is not logged; only the last link is kept.
    void showLink(const std::string& l) override { link = l; }

    Shown& at(std::string_view form) {
        const auto found = windows.find(form);
        if (found == windows.end())
            throw std::logic_error("no window " + std::string(form) + " is loaded");
        return found->second;
    }

  private:
    void note(const char* op, std::string_view form, const std::string& what = {}) {
        std::string line = op;
        // An empty form or detail is left out, so runtime-wide operations log as "beep" or "tell
        // <message>".
        if (!form.empty()) line += " " + std::string(form);
        if (!what.empty()) line += " " + what;
        log.push_back(line);
    }
};

} // namespace corekit
