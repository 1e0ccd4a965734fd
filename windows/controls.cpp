/*
 * Owner-drawn picture buttons, a focus ring, tool tips and a text box's context menu, all done
 * directly with GDI and common-control messages. drawButton paints the face, edge and picture,
 * then hands the focus ring to paintFocusRing. addToolTip makes the window's tool tip control on
 * its first call and registers a control with it; updateBoxToolTip later replaces a box's text.
 * Pictures come from Program::picture, which caches them.
 */
#include "controls.h"

#include "interaction.h"
#include "program.h"
#include "text.h"
#include "texts.h"

#include <cmath>
#include <commctrl.h>
#include <string>
#include <windowsx.h>

namespace win {

// Draws `width` nested one-pixel frames, each inset a pixel further: a width of 2 frames the
// client edge and then the rectangle one pixel inside it. The brush and DC are taken and given
// back on every call.
void paintFocusRing(HWND control, double scale) {
    const HDC dc = GetDC(control);
    RECT r{};
    GetClientRect(control, &r);
    const int width = rt::focusRingWidth(scale);
    const HBRUSH amber = CreateSolidBrush(colorref(rt::kFocusRingColour));
    for (int i = 0; i < width; ++i) {
        FrameRect(dc, &r, amber);
        InflateRect(&r, -1, -1);
    }
    DeleteObject(amber);
    ReleaseDC(control, dc);
}

void drawButton(const DRAWITEMSTRUCT& item, const rt::ControlDesign& design, Program& program,
                double scale) {
    const HDC dc = item.hDC;
    RECT r = item.rcItem;
    const bool pressed = item.itemState & ODS_SELECTED;
    FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
    DrawEdge(dc, &r, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    // The version the program says the scale shows, brought to its size.
    const std::string file(design.picture);
    // Tries the variant rt::pictureAt names for this scale, and falls back to the plain file when
    // the resources hold no such variant.
    HBITMAP picture = program.picture(rt::pictureAt(file, scale));
    if (!picture) picture = program.picture(file);
    BITMAP b{};
    if (picture && GetObjectW(picture, sizeof b, &b)) {
        BITMAP small{};
        // The drawn size comes from the plain picture times the scale, so a larger variant is
        // shrunk to the same footprint: a 16-pixel picture at scale 1.5 is drawn 24 pixels square.
        GetObjectW(program.picture(file), sizeof small, &small);
        const int w = static_cast<int>(std::lround(small.bmWidth * scale));
        const int h = static_cast<int>(std::lround(small.bmHeight * scale));
        const int shift = pressed ? 1 : 0;
        // Centred in the button, and one pixel down and right while pressed, to look pushed in.
        const int x = (r.left + r.right - w) / 2 + shift, y = (r.top + r.bottom - h) / 2 + shift;
        const HDC memory = CreateCompatibleDC(dc);
        const HGDIOBJ old = SelectObject(memory, picture);
        SetStretchBltMode(dc, HALFTONE);
        // HALFTONE stretching needs the brush origin set again after the mode is chosen.
        SetBrushOrgEx(dc, 0, 0, nullptr);
        StretchBlt(dc, x, y, w, h, memory, 0, 0, b.bmWidth, b.bmHeight, SRCCOPY);
        // The cached bitmap is selected out again before the memory DC is deleted; it stays owned
        // by Program's cache.
        SelectObject(memory, old);
        DeleteDC(memory);
    }
    // Painted last, over the face and the picture.
    if (item.itemState & ODS_FOCUS) paintFocusRing(item.hwndItem, scale);
}

void addToolTip(HWND& tips, HWND window, HWND control, std::string_view text) {
    // `tips` is passed by reference, so the control made here is kept by the caller and reused on
    // later calls.
    if (!tips)
        tips = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, TTS_ALWAYSTIP, 0, 0, 0, 0,
                               window, nullptr, GetModuleHandleW(nullptr), nullptr);
    std::wstring tip = wide(text);
    TOOLINFOW ti{};
    ti.cbSize = sizeof ti;
    // TTF_IDISHWND makes uId the control's own handle; TTF_SUBCLASS lets the tool tip watch that
    // control's mouse messages itself.
    ti.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    ti.hwnd = window;
    ti.uId = reinterpret_cast<UINT_PTR>(control);
    ti.lpszText = tip.data();
    SendMessageW(tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
}

void updateBoxToolTip(HWND tips, HWND window, HWND box, const rt::ControlDesign& design,
                      HFONT font) {
    if (!tips) return;
    const std::wstring text = textOf(box);
    const HDC dc = GetDC(box);
    const HGDIOBJ old = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(box, dc);
    RECT r{};
    GetClientRect(box, &r);
    const auto margins = static_cast<DWORD>(SendMessageW(box, EM_GETMARGINS, 0, 0));
    // The text fits when it is no wider than the client width less the left (low word) and right
    // (high word) margins: a 100-pixel box with 4-pixel margins fits up to 92 pixels.
    const bool fits = size.cx <= r.right - LOWORD(margins) - HIWORD(margins);
    std::wstring tip = wide(rt::boxToolTip(design, utf8(text), fits));
    TOOLINFOW ti{};
    ti.cbSize = sizeof ti;
    ti.hwnd = window;
    ti.uId = reinterpret_cast<UINT_PTR>(box);
    ti.lpszText = tip.data();
    SendMessageW(tips, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&ti));
}

void boxMenu(HWND box, LPARAM at) {
    POINT p{GET_X_LPARAM(at), GET_Y_LPARAM(at)};
    // An `at` of -1 means the menu was asked for from the keyboard. GetWindowRect gives screen
    // coordinates, as TrackPopupMenu expects.
    if (at == -1) { // from the keys: in the box's middle
        RECT r{};
        GetWindowRect(box, &r);
        p = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    DWORD from = 0, to = 0;
    SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    const HMENU menu = CreatePopupMenu();
    // Copy is greyed out when the selection is empty.
    AppendMenuW(menu, MF_STRING | (from == to ? MF_GRAYED : 0), 1, wide(app::kCopyText).c_str());
    AppendMenuW(menu, MF_STRING, 2, wide(app::kSelectAll).c_str());
    // TPM_RETURNCMD returns the chosen id (1 or 2), or 0 when the menu is dismissed, instead of
    // posting WM_COMMAND.
    const int chosen =
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, p.x, p.y, 0, box, nullptr);
    DestroyMenu(menu);
    if (chosen == 1) SendMessageW(box, WM_COPY, 0, 0);
    if (chosen == 2) SendMessageW(box, EM_SETSEL, 0, -1);
}

} // namespace win
