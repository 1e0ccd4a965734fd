/*
 * Builds a form's top-level window and its child controls from the design, then carries out the
 * program's requests on them: box text, bar positions, focus, spoken descriptions, timers, menus,
 * repaints and keys. Each child's id is kFirstControlId plus its index in the design's controls,
 * and controls_ pairs each design with its HWND so a control can be found by name or by handle.
 * Painting goes through an off-screen bitmap filled by paintDrawing, using a Placement derived
 * from fit_. The drawing, description and link come from the session, by form name.
 */
#include "window.h"

#include "access.h"
#include "controls.h"
#include "keys.h"
#include "program.h"
#include "raster.h"
#include "scrollbar.h"
#include "spoken.h"
#include "text.h"

#include <commctrl.h>

namespace win {

namespace {

constexpr wchar_t kWindowClass[] = L"SchimatiosForm";
constexpr UINT_PTR kRestTimer = 1;

void registerClass(HINSTANCE instance) {
    // Every form window shares one class, registered on the first build only.
    static bool done = false;
    if (done) return;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = DefWindowProcW; // replaced by each window's own on creation
    wc.hInstance = instance;
    wc.hIcon = LoadIconW(instance, L"APPICON");
    wc.hIconSm = static_cast<HICON>(LoadImageW(instance, L"APPICON", IMAGE_ICON, 16, 16, 0));
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.lpszClassName = kWindowClass;
    RegisterClassExW(&wc);
    done = true;
}

} // namespace

Window::Window(Program& program, const rt::FormDesign& design)
    : program_(program), design_(design) {}

// The brushes outlive unload, and build reuses back_, so they are freed only here.
Window::~Window() {
    if (hwnd_) DestroyWindow(hwnd_);
    if (back_) DeleteObject(back_);
    if (labels_) DeleteObject(labels_);
    if (boxes_) DeleteObject(boxes_);
}

// The program supplies the font for the pixel size this window's current scale gives.
HFONT Window::font() const {
    return program_.font(rt::fontPixels(fit_.scale));
}

const std::vector<rt::Drawn>& Window::drawing() const {
    return program_.session().drawing(design_.name);
}

std::string Window::description() const {
    return program_.session().description(design_.name);
}

std::string Window::link() const {
    return program_.session().link(design_.name);
}

void Window::build() {
    registerClass(program_.instance());
    // The main form gets a resizable frame; every other form gets a fixed dialog frame.
    const bool main = design_.kind == rt::FormKind::Main;
    const DWORD style =
        (main ? WS_OVERLAPPEDWINDOW : WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU) | WS_CLIPCHILDREN;
    // The 100 by 100 size holds only until the window is placed and laid out.
    hwnd_ = CreateWindowExW(main ? 0 : WS_EX_DLGMODALFRAME, kWindowClass,
                            wide(design_.caption).c_str(), style, CW_USEDEFAULT, CW_USEDEFAULT, 100,
                            100, nullptr, nullptr, program_.instance(), nullptr);
    // The user data is set before the procedure is swapped, so windowProc can find this object
    // from the first message it receives. Messages sent during CreateWindowExW go to
    // DefWindowProcW.
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(windowProc));
    if (!back_) back_ = CreateSolidBrush(colorref(design_.backColor));
    // A rebuilt window starts from a fresh fit.
    fit_ = rt::Fit{};

    // Children made later lie beneath: the controls a key reaches first, in tab order (as a
    // screen reader walks them), then the labels from the top of the stack down.
    std::vector<const rt::ControlDesign*> order = rt::tabOrder(design_);
    // The labels are appended in reverse stacking order after the tab stops, so each is created
    // beneath the ones stacked above it.
    const auto stack = rt::stackingOrder(design_);
    for (auto c = stack.rbegin(); c != stack.rend(); ++c)
        if ((*c)->kind == rt::ControlKind::Label) order.push_back(*c);
    controls_.clear();
    Access& access = program_.access();
    for (const rt::ControlDesign* c : order) {
        // The id comes from the control's index in the design, not from creation order. The
        // design's third control gets kFirstControlId + 2 wherever tab order puts it, so
        // GetDlgItem finds it by index.
        const auto id = static_cast<INT_PTR>(kFirstControlId + (c - design_.controls.data()));
        const wchar_t* cls = L"STATIC";
        DWORD s = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
        std::wstring text = wide(c->text);
        switch (c->kind) {
        case rt::ControlKind::Label:
            s |= SS_LEFTNOWORDWRAP | SS_NOPREFIX; // clipped to its box, as elsewhere
            break;
        case rt::ControlKind::TextBox:
            cls = L"EDIT";
            s |= WS_TABSTOP | WS_BORDER | ES_READONLY | ES_AUTOHSCROLL;
            break;
        case rt::ControlKind::ScrollBar:
            cls = L"SCROLLBAR";
            s |= WS_TABSTOP | SBS_VERT;
            // A scroll bar has no caption.
            text.clear();
            break;
        case rt::ControlKind::Button:
            cls = L"BUTTON";
            s |= WS_TABSTOP | BS_OWNERDRAW;
            text = wide(rt::spokenName(*c)); // not drawn: the button's name
            break;
        }
        HWND child = CreateWindowExW(0, cls, text.c_str(), s, 0, 0, 10, 10, hwnd_,
                                     reinterpret_cast<HMENU>(id), program_.instance(), nullptr);
        controls_.push_back({c, child});
        // The lambda reads fit_.scale each time it is called, so the ring follows later rescaling.
        const auto scale = [this] { return fit_.scale; };
        if (c->kind == rt::ControlKind::TextBox) {
            // A box takes no wheel; its context menu is passed to boxMenu with the point.
            watchControl(child, nullptr, scale, [child](LPARAM at) { boxMenu(child, at); });
            addToolTip(tips_, hwnd_, child, c->toolTip);
        }
        if (c->kind == rt::ControlKind::ScrollBar) {
            const std::string_view form = design_.name, bar = c->name;
            watchControl(
                child,
                [this, form, bar](int notches) { program_.session().wheel(form, bar, notches); },
                scale);
            setUpBar(child, *c);
            // Runs after setUpBar, so the spoken value matches the design's starting position.
            writeBarValue(controls_.back());
            if (rt::isLongBar(c->min, c->max)) access.description(child, wide(rt::kLongBarHint));
        }
        // Only a non-empty spoken name is given to the accessibility layer.
        if (const std::string name = rt::spokenName(*c); !name.empty())
            access.name(child, wide(name));
        if (!c->toolTip.empty() && c->kind == rt::ControlKind::Button)
            addToolTip(tips_, hwnd_, child, c->toolTip); // (shown by the system's tool tips)
    }
    // The results a bar's moves changed are told here once it rests.
    live_ = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, hwnd_, nullptr,
                            program_.instance(), nullptr);
    access.liveRegion(live_);
    if (!design_.figure.empty()) access.description(hwnd_, wide(description()));
}

void Window::show() {
    ShowWindow(hwnd_, SW_SHOW);
    SetForegroundWindow(hwnd_);
    SetActiveWindow(hwnd_);
}

void Window::unload() {
    // Unloading twice is harmless: the second call finds hwnd_ already null.
    if (!loaded()) return;
    HWND hwnd = hwnd_;
    // hwnd_ is cleared before DestroyWindow, so loaded() already reports false while the
    // destruction's messages run.
    hwnd_ = nullptr;
    focus_ = nullptr;
    dragging_ = false;
    // The timer is killed so no rest tick arrives for a destroyed window.
    KillTimer(hwnd, kRestTimer);
    controls_.clear();
    tips_ = nullptr; // (owned by the window: it goes with it)
    DestroyWindow(hwnd);
}

void Window::keepAbove(rt::WindowOperations* above) {
    // (every window of the program is one of these)
    const HWND owner = above ? static_cast<Window*>(above)->hwnd_ : nullptr;
    SetWindowLongPtrW(hwnd_, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
    // (Wine stacks a window by the owner it was made with: put above it here too)
    SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Both lookups search linearly and return nullptr when nothing matches; callers then do nothing.
const Window::Control* Window::control(std::string_view name) const {
    for (const Control& c : controls_)
        if (c.design->name == name) return &c;
    return nullptr;
}

const Window::Control* Window::control(HWND hwnd) const {
    for (const Control& c : controls_)
        if (c.hwnd == hwnd) return &c;
    return nullptr;
}

void Window::setText(std::string_view box, const std::string& text) {
    if (const Control* c = control(box)) {
        SetWindowTextW(c->hwnd, wide(text).c_str());
        updateBoxToolTip(tips_, hwnd_, c->hwnd, *c->design, font());
    }
}

// setBarValue does the clamping. The spoken value is rewritten even when the position did not
// change.
void Window::setBar(std::string_view bar, int value) {
    if (const Control* c = control(bar)) {
        setBarValue(c->hwnd, *c->design, value, fit_.scale);
        writeBarValue(*c);
    }
}

void Window::writeBarValue(const Control& bar) {
    program_.access().value(bar.hwnd, wide(rt::spokenValue(bar.design->unit, barValue(bar.hwnd),
                                                           program_.session().decimalSeparator())));
}

void Window::focus(std::string_view name) {
    if (const Control* c = control(name)) SetFocus(c->hwnd);
}

void Window::describe(const std::string& text) {
    program_.access().description(hwnd_, wide(text));
}

void Window::announce(const std::string& text) {
    program_.access().tell(live_, wide(text));
}

void Window::startTimer(int ms) {
    SetTimer(hwnd_, kRestTimer, static_cast<UINT>(ms), nullptr);
}

void Window::openMenu(const std::vector<rt::MenuEntry>& entries) {
    POINT at = menuAt_;
    // The stored point is used once, so the next menu opened from the keys is placed under the
    // focus.
    menuAt_ = {-1, -1};
    if (at.x == -1 && at.y == -1) { // from the keys: under the focus
        RECT r{};
        GetWindowRect(GetFocus() ? GetFocus() : hwnd_, &r);
        // A focused control at screen rect 100,200,300,240 gives a menu at (200, 220).
        at = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    const HMENU menu = CreatePopupMenu();
    for (const rt::MenuEntry& entry : entries)
        AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(entry.command),
                    wide(entry.text).c_str());
    const int chosen =
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, hwnd_, nullptr);
    DestroyMenu(menu);
    if (chosen) program_.session().command(design_.name, static_cast<rt::Command>(chosen));
}

Placement Window::placement(int width, int height) const {
    // perTwip is the scale divided by kTwipsPerPixel, matching the conversion repaint uses.
    return {fit_.scale / rt::kTwipsPerPixel,
            POINT{fit_.x, fit_.y},
            width,
            height,
            rt::penWidth(fit_.scale),
            font()};
}

void Window::repaint(const rt::TwipRect& area) {
    const double k = fit_.scale / rt::kTwipsPerPixel;
    const int m = rt::repaintMargin(fit_.scale);
    // The twip area is scaled, widened by margin m on every side, and given one extra pixel on the
    // right and bottom. This covers truncation and RECT's exclusive far edges.
    RECT r{static_cast<LONG>(fit_.x + area.x * k) - m, static_cast<LONG>(fit_.y + area.y * k) - m,
           static_cast<LONG>(fit_.x + (area.x + area.w) * k) + m + 1,
           static_cast<LONG>(fit_.y + (area.y + area.h) * k) + m + 1};
    // FALSE skips erasing, because paint fills the whole bitmap with back_ anyway.
    InvalidateRect(hwnd_, &r, FALSE);
}

void Window::paint() {
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(hwnd_, &ps);
    RECT client{};
    GetClientRect(hwnd_, &client);
    // Drawn off screen and put up at once, so that nothing flickers on a drag step.
    const HDC memory = CreateCompatibleDC(dc);
    // The bitmap covers the whole client area, but only ps.rcPaint is copied to the screen.
    const HBITMAP bitmap = CreateCompatibleBitmap(dc, client.right, client.bottom);
    const HGDIOBJ old = SelectObject(memory, bitmap);
    FillRect(memory, &client, back_);
    // The angle's letter takes the system's highlighted-text colour.
    const COLORREF letters = design_.foreIsHighlightedText ? GetSysColor(COLOR_HIGHLIGHTTEXT)
                                                           : colorref(design_.foreColor);
    paintDrawing(memory, drawing(), placement(client.right, client.bottom), letters);
    BitBlt(dc, ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right - ps.rcPaint.left,
           ps.rcPaint.bottom - ps.rcPaint.top, memory, ps.rcPaint.left, ps.rcPaint.top, SRCCOPY);
    // The original bitmap is selected back before the new one is deleted.
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    EndPaint(hwnd_, &ps);
}

bool Window::key(const MSG& msg) {
    std::string_view focused;
    bool selection = false;
    // The focused name stays empty when the focus is on none of this form's controls.
    if (const Control* c = control(GetFocus())) {
        focused = c->design->name;
        if (c->design->kind == rt::ControlKind::TextBox) {
            DWORD from = 0, to = 0;
            SendMessageW(c->hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&from),
                         reinterpret_cast<LPARAM>(&to));
            // selection is true only when a box has a non-empty selected range.
            selection = from != to;
        }
    }
    return program_.session().key(design_.name, focused, keyPressOf(msg), selection);
}

} // namespace win
