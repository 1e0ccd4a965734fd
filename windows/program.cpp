#include "program.h"

#include "access.h"
#include "forms.h"
#include "text.h"
#include "worksheet.h"

#include <commctrl.h>
#include <gdiplus.h>
#include <shlwapi.h>

namespace win {

namespace {

ULONG_PTR gdiplus = 0;

// Format's decimal separator: the user's, as Windows has it.
std::string userDecimalSeparator() {
    wchar_t sep[8] = L".";
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, sep, 8);
    return utf8(sep);
}

// The program's font (DejaVu Sans Condensed cut to the program's letters), from the
// executable, for this process alone: nothing is installed.
void loadFont(HINSTANCE instance) {
    const HRSRC found = FindResourceW(instance, L"PROGRAMFONT", MAKEINTRESOURCEW(10)); // RT_RCDATA
    if (!found) return;
    DWORD count = 0;
    AddFontMemResourceEx(LockResource(LoadResource(instance, found)),
                         SizeofResource(instance, found), nullptr, &count);
}

} // namespace

Program::Program(HINSTANCE instance) : instance_(instance) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const INITCOMMONCONTROLSEX icc{sizeof icc, ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&icc);
    Gdiplus::GdiplusStartupInput input;
    Gdiplus::GdiplusStartup(&gdiplus, &input, nullptr);
    loadFont(instance);
    access_ = std::make_unique<Access>();
    session_ = std::make_unique<app::Session>(*this, userDecimalSeparator(),
                                              app::Session::Options{.opensLinks = true});
}

Program::~Program() {
    session_.reset();
    windows_.clear();
    for (auto& [size, font] : fonts_)
        DeleteObject(font);
    for (auto& [name, bitmap] : pictures_)
        if (bitmap) DeleteObject(bitmap);
    access_.reset();
    Gdiplus::GdiplusShutdown(gdiplus);
    CoUninitialize();
}

int Program::run(std::string_view link) {
    session_->start(link);
    MSG msg{};
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (msg.message == WM_KEYDOWN && keyDown(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return result_;
}

// Every key goes to the program first, for the window it was pressed in; what it leaves
// goes on to the control (a box's caret and selection).
bool Program::keyDown(MSG& msg) {
    const HWND top = GetAncestor(msg.hwnd, GA_ROOT);
    for (auto& [name, w] : windows_)
        if (w->loaded() && w->hwnd() == top) return w->key(msg);
    return false;
}

Window& Program::form(std::string_view name) {
    auto found = windows_.find(name);
    if (found == windows_.end())
        found = windows_
                    .emplace(std::string(name),
                             std::make_unique<Window>(*this, *session_->design(name)))
                    .first;
    return *found->second;
}

void Program::load(const rt::FormDesign& design) {
    form(design.name).build();
}

void Program::show(std::string_view name) {
    form(name).present();
}

void Program::unload(std::string_view name) {
    form(name).takeDown();
}

void Program::setText(std::string_view name, std::string_view box, const std::string& text) {
    form(name).setText(box, text);
}

void Program::repaint(std::string_view name, const rt::TwipRect& area) {
    form(name).repaint(area);
}

void Program::setBar(std::string_view name, std::string_view bar, int value) {
    form(name).setBar(bar, value);
}

void Program::focus(std::string_view name, std::string_view control) {
    form(name).focus(control);
}

void Program::describe(std::string_view name, const std::string& text) {
    form(name).describe(text);
}

void Program::announce(std::string_view name, const std::string& text) {
    form(name).announce(text);
}

void Program::startTimer(std::string_view name, int ms) {
    form(name).startTimer(ms);
}

void Program::keepAbove(std::string_view dialog, std::string_view above) {
    const HWND owner = above.empty() ? nullptr : form(above).hwnd();
    const HWND hwnd = form(dialog).hwnd();
    SetWindowLongPtrW(hwnd, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
    // (Wine stacks a window by the owner it was made with: put above it here too)
    SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Program::openMenu(std::string_view name, const std::vector<rt::MenuEntry>& entries) {
    form(name).openMenu(entries);
}

void Program::copyFigure(std::string_view name) {
    win::copyFigure(form(name));
}

void Program::saveFigure(std::string_view name) {
    saveWithDialog(form(name));
}

void Program::printFigure(std::string_view name) {
    printWithDialog(form(name));
}

void Program::copyLink(const std::string& link) {
    copyText(wide(app::schemeLink(link)));
}

bool Program::openLinksHere() {
    return win::openLinksHere();
}

void Program::place(std::string_view name, const rt::WindowPlace& place) {
    form(name).place(place);
}

void Program::layOut(std::string_view name, const rt::Fit& fit) {
    form(name).layOut(fit);
}

rt::ScreenRect Program::frame(std::string_view name) {
    return form(name).frame();
}

rt::ScreenRect Program::client(std::string_view name) {
    return form(name).client();
}

rt::ScreenRect Program::available(std::string_view name) {
    MONITORINFO mi{sizeof mi, {}, {}, 0};
    GetMonitorInfoW(MonitorFromWindow(form(name).hwnd(), MONITOR_DEFAULTTOPRIMARY), &mi);
    const RECT& r = mi.rcWork;
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

bool Program::maximised(std::string_view name) {
    return IsZoomed(form(name).hwnd());
}

double Program::pixelsPerLogical(std::string_view name) {
    return form(name).dpiScale();
}

HFONT Program::font(int pixels) {
    HFONT& f = fonts_[pixels];
    if (!f)
        f = CreateFontW(-pixels, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                        OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                        DEFAULT_PITCH | FF_SWISS, wide(rt::kFontName).c_str());
    return f;
}

HBITMAP Program::picture(const std::string& file) {
    if (const auto found = pictures_.find(file); found != pictures_.end()) return found->second;
    HBITMAP bitmap = nullptr;
    // Stored under its file name as a word: "angle@3x.png" is ANGLE_3X_PNG.
    std::wstring name = wide(file);
    for (wchar_t& c : name)
        c = c == L'@' || c == L'.' ? L'_' : static_cast<wchar_t>(towupper(c));
    if (const HRSRC res = FindResourceW(instance_, name.c_str(), MAKEINTRESOURCEW(10))) {
        const auto* data = static_cast<const BYTE*>(LockResource(LoadResource(instance_, res)));
        if (IStream* stream = SHCreateMemStream(data, SizeofResource(instance_, res))) {
            if (Gdiplus::Bitmap* image = Gdiplus::Bitmap::FromStream(stream)) {
                const COLORREF face = GetSysColor(COLOR_BTNFACE);
                image->GetHBITMAP(Gdiplus::Color(GetRValue(face), GetGValue(face), GetBValue(face)),
                                  &bitmap);
                delete image;
            }
            stream->Release();
        }
    }
    return pictures_[file] = bitmap;
}

} // namespace win
