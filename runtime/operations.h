#pragma once
// What a runtime provides: the operations the program is carried out with. The program
// (app::Session) decides what is done and in which order, the same in every edition; a
// runtime only does it with its toolkit, and answers the few questions only its toolkit
// can (how much of the screen there is, where a window stands). What is done to one window
// is asked of that window's own operations, which the runtime makes as the window loads.
#include "design.h"
#include "interaction.h"
#include "picture.h"

#include <string>
#include <string_view>
#include <vector>

namespace rt {

// A window's place on the screen: its frame's top-left corner and its client area's size,
// in the runtime's pixels; a main window may be resized down to `minWidth` × `minHeight`,
// a dialog is fixed at its size.
struct WindowPlace {
    int x = 0, y = 0, width = 0, height = 0;
    bool resizable = false;
    int minWidth = 0, minHeight = 0;
    bool operator==(const WindowPlace&) const = default;
};

// What a runtime does to one of its windows: made by Operations::load, done with at its
// unload (or at the end). The program calls these only on a loaded window.
class WindowOperations {
  public:
    virtual ~WindowOperations() = default;

    // ---- The forms runtime's operations ----
    // Shows the window, brings it to the front and activates it.
    virtual void show() = 0;
    // Takes the window and its controls down.
    virtual void unload() = 0;
    virtual void setText(std::string_view box, const std::string& text) = 0;
    // The window's drawing (Session::drawing) changed within `area`, in twips: repaint there,
    // and as far round it as repaintMargin says, at least.
    virtual void repaint(const TwipRect& area) = 0;

    // ---- What a modern edition adds ----
    // A bar's value set by the program (a key, the wheel, a link): no event comes of it.
    virtual void setBar(std::string_view bar, int value) = 0;
    virtual void focus(std::string_view control) = 0;
    // What the drawing shows, in words, for a screen reader.
    virtual void describe(const std::string& text) = 0;
    // Says a text to a screen reader; nothing is seen.
    virtual void announce(const std::string& text) = 0;
    // (Re)starts the window's one timer: Session::timerDue after `ms` milliseconds.
    virtual void startTimer(int ms) = 0;
    // Keeps this dialog (the credits, the notice) above a window, the one being worked (one
    // of this runtime's own); above none when null.
    virtual void keepAbove(WindowOperations* above) = 0;
    // The figure's context menu, by the drawing or under the focus when opened from the
    // keyboard; the entry chosen comes back as Session::command.
    virtual void openMenu(const std::vector<MenuEntry>& entries) = 0;
    // The worksheet: the figure and its values onto the clipboard, into a file the person
    // names (suggested: pictureFileName), onto paper (the printed page's plan).
    virtual void copyFigure() = 0;
    virtual void saveFigure() = 0;
    virtual void printFigure() = 0;

    // ---- Windows on a screen: where they stand and at what size ----
    // (Every edition that places its own windows; the page lays its windows out on the
    // viewport itself, and is asked none of these.)
    // Puts the window at its place and size.
    virtual void place(const WindowPlace&) {}
    // Lays the window's controls out as the fit says: each at Fit::place of its design,
    // the letters at fontPixels(fit.scale); the drawing follows.
    virtual void layOut(const Fit&) {}
    // The window's frame (its place and size with the title bar and border).
    virtual ScreenRect frame() { return {}; }
    // The client area's size.
    virtual ScreenRect client() { return {}; }
    // The screen area windows may take, where the window is (or where it will be shown).
    virtual ScreenRect available() { return {}; }
    // Whether the window is maximised (it then fills its screen, whatever the zoom).
    virtual bool maximised() { return false; }
    // The runtime's pixels a logical pixel, where the window is (a screen's DPI on Windows).
    virtual double pixelsPerLogical() { return 1; }
};

class Operations {
  public:
    virtual ~Operations() = default;

    // Makes a form's window from its design, hidden: caption, colours, what it is to the
    // user (FormDesign::kind), and its controls at their design values, made from the
    // bottom up (stackingOrder), with their spoken names (spokenName), reached by the keys
    // in tabOrder. What is done to it from then on is asked of the window returned.
    virtual WindowOperations& load(const FormDesign& design) = 0;
    // The program ends: every window goes at once.
    virtual void end() = 0;
    virtual void beep() = 0;
    // A message beside the windows, which stay usable: it waits for nothing.
    virtual void tell(const std::string& message) = 0;
    // A runtime error: its message, titled with the program's name; the program then ends
    // (end() follows).
    virtual void fail(const std::string& message) = 0;
    // The window's link onto the clipboard, as the runtime carries links (the program's
    // scheme, a web address).
    virtual void copyLink(const std::string& link) = 0;
    // The system asked to open the program's links with it: true when it now does.
    virtual bool openLinksHere() { return false; }
    // The link of the window being worked has changed (empty: the menu), for a runtime that
    // shows it, as the page's address does.
    virtual void showLink(const std::string&) {}
    // The program's zoom changed.
    virtual void zoomed(double) {}
};

} // namespace rt
