// Where a window stands and how its controls lie in it, as the program says: the frame
// round the client area the program asks for, at the screen's density; each control at
// its design rectangle at the fit's scale, in the program's font at the scale.
#include "controls.h"
#include "program.h"
#include "scrollbar.h"
#include "window.h"

#include <cmath>

namespace win {

namespace {

// The DPI functions of Windows 10 and later, looked up so that Windows 7 starts too.
using DpiForWindow = UINT(WINAPI*)(HWND);
using AdjustForDpi = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
template <class F> F user32(const char* name) {
    return reinterpret_cast<F>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

UINT dpiOf(HWND hwnd) {
    static const auto forWindow = user32<DpiForWindow>("GetDpiForWindow");
    if (forWindow && hwnd) return forWindow(hwnd);
    const HDC dc = GetDC(nullptr);
    const UINT dpi = static_cast<UINT>(GetDeviceCaps(dc, LOGPIXELSX));
    ReleaseDC(nullptr, dc);
    return dpi;
}

RECT frameFor(HWND hwnd, SIZE client) {
    static const auto adjust = user32<AdjustForDpi>("AdjustWindowRectExForDpi");
    const auto style = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_EXSTYLE));
    RECT r{0, 0, client.cx, client.cy};
    if (adjust)
        adjust(&r, style, FALSE, exStyle, dpiOf(hwnd));
    else
        AdjustWindowRectEx(&r, style, FALSE, exStyle);
    return r;
}

} // namespace

double Window::pixelsPerLogical() {
    return dpiOf(hwnd_) / 96.0;
}

rt::ScreenRect Window::frame() {
    RECT r{};
    GetWindowRect(hwnd_, &r);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

rt::ScreenRect Window::client() {
    RECT r{};
    GetClientRect(hwnd_, &r);
    return {0, 0, r.right, r.bottom};
}

rt::ScreenRect Window::available() {
    MONITORINFO mi{sizeof mi, {}, {}, 0};
    GetMonitorInfoW(MonitorFromWindow(hwnd_, MONITOR_DEFAULTTOPRIMARY), &mi);
    const RECT& r = mi.rcWork;
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

void Window::place(const rt::WindowPlace& p) {
    least_ = {p.minWidth, p.minHeight};
    const RECT frame = frameFor(hwnd_, {p.width, p.height});
    SetWindowPos(hwnd_, nullptr, p.x, p.y, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

// (WM_GETMINMAXINFO: never smaller than the design)
SIZE Window::leastFrame() const {
    const RECT frame = frameFor(hwnd_, least_);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

void Window::layOut(const rt::Fit& fit) {
    if (!loaded()) return;
    fit_ = fit;
    const HFONT f = font();
    for (const Control& c : controls_) {
        const rt::ScreenRect at = fit.place(*c.design);
        MoveWindow(c.hwnd, at.x, at.y, at.width, at.height, FALSE);
        SendMessageW(c.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(f), FALSE);
        if (c.design->kind == rt::ControlKind::TextBox) {
            const auto m = [&fit](int px) {
                return static_cast<WORD>(std::lround(px * fit.scale));
            };
            SendMessageW(c.hwnd, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
                         MAKELPARAM(m(rt::kBoxLook.marginLeft), m(rt::kBoxLook.marginRight)));
            updateBoxToolTip(tips_, hwnd_, c.hwnd, *c.design, f);
        }
    }
    // Moved and given their font without a repaint: all painted once, the window and
    // every control in it.
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    // A focused bar's blinking thumb (its caret) is made to the thumb's size when the bar
    // takes the focus: made again for the new size.
    if (const Control* c = control(GetFocus());
        c && c->design->kind == rt::ControlKind::ScrollBar) {
        SendMessageW(c->hwnd, WM_KILLFOCUS, 0, 0);
        SendMessageW(c->hwnd, WM_SETFOCUS, 0, 0);
    }
}

} // namespace win
