#pragma once
// A form's window on Windows: one per form, created on first use and never destroyed;
// built from the form's design into a top-level window with standard controls (STATIC
// labels, read-only EDIT boxes, SCROLLBAR bars, owner-drawn picture BUTTONs), destroyed on
// Unload. It does what the program asks of one window and tells the program what a person
// did in it (events.cpp); it knows no window by name and decides nothing.
#include "design.h"
#include "interaction.h"
#include "operations.h"
#include "surface.h"

#include <string>
#include <vector>
#include <windows.h>

namespace win {

class Program;

class Window : public rt::WindowOperations {
  public:
    Window(Program& program, const rt::FormDesign& design);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const rt::FormDesign& design() const { return design_; }
    Program& program() const { return program_; }
    bool loaded() const { return hwnd_ != nullptr; }
    HWND hwnd() const { return hwnd_; }
    // Device pixels a design pixel, now.
    double scale() const { return fit_.scale; }
    // The program's font at this window's scale.
    HFONT font() const;
    // The drawing, a box's text, the drawing's description, the link: the program's.
    const std::vector<rt::Drawn>& drawing() const;
    std::string description() const;
    std::string link() const;

    // Built from the design as the form loads.
    void build();

    // rt::WindowOperations: what the program asks of the window (layout.cpp places it and
    // lays it out, worksheet.cpp copies, saves and prints its figure).
    void show() override;
    void unload() override;
    void setText(std::string_view box, const std::string& text) override;
    void repaint(const rt::TwipRect& area) override;
    void setBar(std::string_view bar, int value) override;
    void focus(std::string_view control) override;
    void describe(const std::string& text) override;
    void announce(const std::string& text) override;
    void startTimer(int ms) override;
    void keepAbove(rt::WindowOperations* above) override;
    void openMenu(const std::vector<rt::MenuEntry>& entries) override;
    void copyFigure() override;
    void saveFigure() override;
    void printFigure() override;
    void place(const rt::WindowPlace& place) override;
    void layOut(const rt::Fit& fit) override;
    rt::ScreenRect frame() override;
    rt::ScreenRect client() override;
    rt::ScreenRect available() override;
    bool maximised() override { return IsZoomed(hwnd_); }
    double pixelsPerLogical() override;
    // The frame round the least client area the program allows.
    SIZE leastFrame() const;

    // A key the message loop hands the window first; true when the program took it.
    bool key(const MSG& msg);

  private:
    struct Control {
        const rt::ControlDesign* design;
        HWND hwnd;
    };
    const Control* control(std::string_view name) const;
    const Control* control(HWND hwnd) const;

    static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM w, LPARAM l);
    LRESULT handle(UINT message, WPARAM w, LPARAM l);
    void scrolled(HWND bar, int code);
    void writeBarValue(const Control& bar);
    void paint();
    Placement placement(int width, int height) const;

    Program& program_;
    const rt::FormDesign& design_;
    HWND hwnd_ = nullptr;
    std::vector<Control> controls_;
    HWND live_ = nullptr;   // where the results are told, heard and not seen
    HWND focus_ = nullptr;  // the control that had the focus when the window was left
    bool dragging_ = false; // a bar's thumb is held
    rt::Fit fit_;
    SIZE least_{0, 0};     // the client area it may be resized down to
    POINT menuAt_{-1, -1}; // where the context menu was asked for; (-1, -1): the keys
    HWND tips_ = nullptr;  // the controls' tool tips
    HBRUSH back_ = nullptr, labels_ = nullptr, boxes_ = nullptr;
};

} // namespace win
