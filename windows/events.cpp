// What a person does in a window, told to the program in its terms: a bar moved (the thumb
// dragged: Scroll; an arrow, the trough: Change) with its thumb held and let go, a button
// clicked, the context menu asked for, the close box, a new size, a timer due; and what a
// window needs of Windows besides (painting, colours, focus kept across activations).
#include "controls.h"
#include "program.h"
#include "scrollbar.h"
#include "text.h"
#include "window.h"

#include <windowsx.h>

namespace win {

LRESULT CALLBACK Window::windowProc(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    auto* window = reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!window || window->hwnd_ != hwnd) return DefWindowProcW(hwnd, message, w, l);
    return window->handle(message, w, l);
}

void Window::scrolled(HWND hwnd, int code) {
    const Control* bar = control(hwnd);
    if (!bar) return;
    app::Session& session = program_.session();
    const bool wasHeld = dragging_;
    const auto moved = barScrolled(hwnd, code, dragging_);
    if (dragging_ && !wasHeld) session.thumb(design_.name, bar->design->name, true);
    // The bar shows where it was moved to, then the program is told.
    if (moved && setBarValue(hwnd, *bar->design, moved->first, fit_.scale)) {
        writeBarValue(*bar);
        session.moved(design_.name, bar->design->name, barValue(hwnd), moved->second);
    }
    if (wasHeld && !dragging_) session.thumb(design_.name, bar->design->name, false);
}

LRESULT Window::handle(UINT message, WPARAM w, LPARAM l) {
    app::Session& session = program_.session();
    switch (message) {
    case WM_ACTIVATE:
        if (LOWORD(w) == WA_INACTIVE) {
            if (HWND f = GetFocus(); f && IsChild(hwnd_, f)) focus_ = f;
            break;
        }
        session.activated(design_.name);
        // Back in the window (the notice closed, another program left), the pupil is where
        // they were: on the same bar, box or button.
        if (focus_ && IsWindow(focus_) && IsChild(hwnd_, focus_)) {
            SetFocus(focus_);
            return 0;
        }
        break;
    case WM_VSCROLL:
        scrolled(reinterpret_cast<HWND>(l), LOWORD(w));
        return 0;
    case WM_COMMAND:
        if (HIWORD(w) == BN_CLICKED)
            if (const Control* c = control(reinterpret_cast<HWND>(l)))
                session.clicked(design_.name, c->design->name);
        return 0;
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(l);
        if (const Control* c = control(item->hwndItem))
            drawButton(*item, *c->design, program_, fit_.scale);
        return TRUE;
    }
    case WM_CTLCOLORSTATIC: {
        const Control* c = control(reinterpret_cast<HWND>(l));
        const HDC dc = reinterpret_cast<HDC>(w);
        if (c && c->design->kind == rt::ControlKind::TextBox) {
            // A read-only box, as the program's boxes look (as a box that can be written).
            SetTextColor(dc, colorref(rt::kBoxLook.text));
            SetBkColor(dc, colorref(rt::kBoxLook.back));
            if (!boxes_) boxes_ = CreateSolidBrush(colorref(rt::kBoxLook.back));
            return reinterpret_cast<LRESULT>(boxes_);
        }
        const std::uint32_t backColor = c ? c->design->backColor : design_.backColor;
        SetTextColor(dc, colorref(c ? c->design->foreColor : design_.foreColor));
        SetBkColor(dc, colorref(backColor));
        if (!labels_) labels_ = CreateSolidBrush(colorref(backColor));
        return reinterpret_cast<LRESULT>(labels_);
    }
    case WM_ERASEBKGND:
        return 1; // painted whole in WM_PAINT
    case WM_PAINT:
        paint();
        return 0;
    case WM_TIMER:
        KillTimer(hwnd_, w);
        session.timerDue(design_.name);
        return 0;
    case WM_SIZE:
        session.resized(design_.name, LOWORD(l), HIWORD(l));
        return 0;
    case WM_GETMINMAXINFO: {
        auto* info = reinterpret_cast<MINMAXINFO*>(l);
        const SIZE least = leastFrame();
        info->ptMinTrackSize = {least.cx, least.cy};
        return 0;
    }
    case 0x02E0: { // WM_DPICHANGED: the window moved to a screen of another density
        const auto* suggested = reinterpret_cast<const RECT*>(l);
        SetWindowPos(hwnd_, nullptr, suggested->left, suggested->top,
                     suggested->right - suggested->left, suggested->bottom - suggested->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        session.screenChanged(design_.name);
        return 0;
    }
    case WM_CONTEXTMENU:
        if (!design_.figure.empty()) {
            menuAt_ = l == -1 ? POINT{-1, -1} : POINT{GET_X_LPARAM(l), GET_Y_LPARAM(l)};
            session.menu(design_.name);
            return 0;
        }
        break;
    case WM_CLOSE:
        session.closed(design_.name);
        return 0;
    }
    return DefWindowProcW(hwnd_, message, w, l);
}

} // namespace win
