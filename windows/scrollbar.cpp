/*
 * Sets up and reads vertical SCROLLBAR controls, and turns their WM_VSCROLL codes into a requested
 * position with a designed event. barScrolled only computes a position and never moves the bar;
 * the caller passes it to setBarValue, which clamps it and moves the bar. watchControl subclasses
 * a bar or a box with a heap-allocated Watch that sends wheel notches and context menus to
 * callbacks and repaints the focus ring; the Watch is deleted at WM_NCDESTROY.
 */
#include "scrollbar.h"

#include "controls.h"
#include "interaction.h"

#include <algorithm>
#include <commctrl.h>

namespace win {

void setUpBar(HWND bar, const rt::ControlDesign& design) {
    // With a page of zero the thumb can reach design.max itself, so positions span the whole
    // min..max range.
    SCROLLINFO si{
        sizeof si, SIF_RANGE | SIF_POS | SIF_PAGE, design.min, design.max, 0, design.value, 0};
    // FALSE: nothing is redrawn now; the bar shows these values when it is next painted.
    SetScrollInfo(bar, SB_CTL, &si, FALSE);
}

int barValue(HWND bar) {
    return GetScrollPos(bar, SB_CTL);
}

// The returned positions are not clamped: at nMin an up code asks for nMin - 1, and setBarValue
// clamps it. A page step moves by one, like a line step: at nPos 5, SB_PAGEDOWN asks for 6.
std::optional<std::pair<int, rt::Event>> barScrolled(HWND bar, int code, bool& held) {
    SCROLLINFO si{sizeof si, SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(bar, SB_CTL, &si);
    switch (code) {
    case SB_LINEUP:
    case SB_PAGEUP:
        return std::pair(si.nPos - 1, rt::Event::Change);
    case SB_LINEDOWN:
    case SB_PAGEDOWN:
        return std::pair(si.nPos + 1, rt::Event::Change);
    case SB_TOP:
        return std::pair(si.nMin, rt::Event::Change);
    case SB_BOTTOM:
        return std::pair(si.nMax, rt::Event::Change);
    // SIF_ALL includes SIF_TRACKPOS, so nTrackPos holds the dragged thumb's position. `held` stays
    // true until SB_ENDSCROLL.
    case SB_THUMBTRACK:
        held = true;
        return std::pair(si.nTrackPos, rt::Event::Scroll);
    case SB_THUMBPOSITION:
        return std::pair(si.nTrackPos, rt::Event::Change);
    case SB_ENDSCROLL:
        held = false;
        return std::nullopt;
    }
    // Any other code asks for nothing.
    return std::nullopt;
}

bool setBarValue(HWND bar, const rt::ControlDesign& design, int value, double scale) {
    // With a range of 0..10, a value of 12 becomes 10. If that equals the current position, false
    // is returned and nothing is redrawn.
    const int v = std::clamp(value, design.min, design.max);
    if (v == barValue(bar)) return false;
    SetScrollPos(bar, SB_CTL, v, TRUE);
    if (GetFocus() == bar) {
        // A focused bar's thumb blinks (the bar's caret), which does not follow a position
        // set by the program: it is moved with the thumb.
        SCROLLBARINFO info{};
        info.cbSize = sizeof info;
        // xyThumbTop is in the bar's own coordinates, so the caret lands just inside the thumb's
        // new top edge.
        if (GetScrollBarInfo(bar, OBJID_CLIENT, &info)) SetCaretPos(1, info.xyThumbTop + 1);
        // The bar has just been redrawn at its new position, so the ring is painted again over it.
        paintFocusRing(bar, scale);
    }
    return true;
}

namespace {

// Per-control callbacks owned by the subclass. turns gathers wheel deltas in WHEEL_DELTA units.
struct Watch {
    std::function<void(int)> wheel;
    std::function<double()> scale;
    std::function<void(LPARAM)> menu;
    rt::WheelTurns turns{WHEEL_DELTA};
};

LRESULT CALLBACK watched(HWND hwnd, UINT message, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR data) {
    auto* watch = reinterpret_cast<Watch*>(data);
    // The subclass is removed and its Watch freed before the default processing, so no later
    // message reaches a deleted Watch.
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(hwnd, watched, 1);
        delete watch;
        return DefSubclassProc(hwnd, message, w, l);
    }
    // Returning 0 without DefSubclassProc keeps the control's own handling from seeing the
    // message.
    if (message == WM_CONTEXTMENU && watch->menu) {
        watch->menu(l);
        return 0;
    }
    if (message == WM_MOUSEWHEEL && watch->wheel) {
        // turned returns whole notches and zero when there are none. The message is swallowed
        // either way, so the bar never scrolls itself.
        if (const int notches = watch->turns.turned(GET_WHEEL_DELTA_WPARAM(w)))
            watch->wheel(notches);
        return 0;
    }
    // Gaining or losing the focus repaints the whole control, which draws or removes the ring.
    if (message == WM_SETFOCUS || message == WM_KILLFOCUS) InvalidateRect(hwnd, nullptr, TRUE);
    const LRESULT result = DefSubclassProc(hwnd, message, w, l);
    // A scroll bar redraws itself outside WM_PAINT too, when it is clicked, stepped or set:
    // the ring goes back on after each of those.
    switch (message) {
    case WM_PAINT:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_TIMER:
    case WM_MOUSEWHEEL:
    case SBM_SETPOS:
    case SBM_SETSCROLLINFO:
        if (GetFocus() == hwnd) paintFocusRing(hwnd, watch->scale());
    }
    return result;
}

} // namespace

void watchControl(HWND control, std::function<void(int notches)> wheel,
                  std::function<double()> scale, std::function<void(LPARAM at)> menu) {
    SetWindowSubclass(control, watched, 1,
                      reinterpret_cast<DWORD_PTR>(
                          new Watch{std::move(wheel), std::move(scale), std::move(menu)}));
}

} // namespace win
