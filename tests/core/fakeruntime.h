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
    struct Shown {
        bool visible = false;
        std::map<std::string, std::string, std::less<>> boxes;
        std::map<std::string, int, std::less<>> bars;
        std::string focus, description, above;
        rt::WindowPlace place;
        rt::Fit fit;
        int timer = 0; // ms, 0 when none is running
        bool maximised = false;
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
        out.swap(log);
        return out;
    }

    void load(const rt::FormDesign& d) override {
        Shown& w = windows[std::string(d.name)] = Shown{};
        for (const rt::ControlDesign& c : d.controls) {
            if (c.kind == rt::ControlKind::TextBox) w.boxes[std::string(c.name)] = c.text;
            if (c.kind == rt::ControlKind::ScrollBar) w.bars[std::string(c.name)] = c.value;
        }
        note("load", d.name);
    }
    void show(std::string_view form) override {
        at(form).visible = true;
        note("show", form);
    }
    void unload(std::string_view form) override {
        windows.erase(windows.find(form));
        note("unload", form);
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
    void setText(std::string_view form, std::string_view box, const std::string& text) override {
        at(form).boxes.at(std::string(box)) = text;
        note("setText", form, std::string(box) + " " + text);
    }
    void repaint(std::string_view form, const rt::TwipRect&) override {
        at(form);
        note("repaint", form);
    }
    void setBar(std::string_view form, std::string_view bar, int value) override {
        at(form).bars.at(std::string(bar)) = value;
        note("setBar", form, std::string(bar) + " " + std::to_string(value));
    }
    void focus(std::string_view form, std::string_view control) override {
        at(form).focus = control;
        note("focus", form, std::string(control));
    }
    void describe(std::string_view form, const std::string& text) override {
        at(form).description = text;
        note("describe", form);
    }
    void announce(std::string_view form, const std::string& text) override {
        at(form);
        announced.push_back(text);
        note("announce", form, text);
    }
    void tell(const std::string& message) override {
        told.push_back(message);
        note("tell", "", message);
    }
    void fail(const std::string& message) override {
        failures.push_back(message);
        note("fail", "", message);
    }
    void startTimer(std::string_view form, int ms) override {
        at(form).timer = ms;
        note("timer", form, std::to_string(ms));
    }
    void keepAbove(std::string_view dialog, std::string_view above) override {
        at(dialog).above = above;
        note("keepAbove", dialog, std::string(above));
    }
    void openMenu(std::string_view form, const std::vector<rt::MenuEntry>& entries) override {
        note("openMenu", form, std::to_string(entries.size()));
    }
    void copyFigure(std::string_view form) override { note("copyFigure", form); }
    void saveFigure(std::string_view form) override { note("saveFigure", form); }
    void printFigure(std::string_view form) override { note("printFigure", form); }
    void copyLink(const std::string& text) override { note("copyLink", "", text); }
    void showLink(const std::string& l) override { link = l; }
    void place(std::string_view form, const rt::WindowPlace& p) override {
        Shown& w = at(form);
        w.place = p;
        note("place", form,
             std::to_string(p.x) + "," + std::to_string(p.y) + " " + std::to_string(p.width) + "x" +
                 std::to_string(p.height));
    }
    void layOut(std::string_view form, const rt::Fit& fit) override {
        at(form).fit = fit;
        note("layOut", form);
    }
    rt::ScreenRect frame(std::string_view form) override {
        const Shown& w = at(form);
        if (w.maximised) return screen;
        return {w.place.x, w.place.y, w.place.width + 2 * border, w.place.height + border + title};
    }
    rt::ScreenRect client(std::string_view form) override {
        const Shown& w = at(form);
        if (w.maximised) return {0, 0, screen.width - 2 * border, screen.height - border - title};
        return {0, 0, w.place.width, w.place.height};
    }
    rt::ScreenRect available(std::string_view) override { return screen; }
    bool maximised(std::string_view form) override { return at(form).maximised; }

    Shown& at(std::string_view form) {
        const auto found = windows.find(form);
        if (found == windows.end())
            throw std::logic_error("no window " + std::string(form) + " is loaded");
        return found->second;
    }

  private:
    void note(const char* op, std::string_view form, const std::string& what = {}) {
        std::string line = op;
        if (!form.empty()) line += " " + std::string(form);
        if (!what.empty()) line += " " + what;
        log.push_back(line);
    }
};

} // namespace corekit
