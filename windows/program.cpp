/*
 * Sets up COM, the common controls, GDI+, the private font and the session in the constructor, and
 * takes them down roughly in reverse in the destructor. run starts the session and pumps messages,
 * offering each key-down to the window it belongs to before translation. Fonts are cached by pixel
 * size and bitmaps by file name, and each object is made once and freed only at destruction.
 */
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

// Token from GdiplusStartup, which GdiplusShutdown needs in the destructor.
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
    // AddFontMemResourceEx makes the font private to this process; `count` receives how many fonts
    // were added and is not used further.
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
    // The session is made last: it takes this Program and may call back into it.
    session_ = std::make_unique<app::Session>(*this, userDecimalSeparator(),
                                              app::Session::Options{.opensLinks = true});
}

Program::~Program() {
    // The session goes first, so nothing uses the windows as they are destroyed, and the windows
    // go before the fonts and bitmaps they may still hold.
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
    // GetMessageW returns 0 on WM_QUIT and -1 on error; both end the loop.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        // A key the program takes is neither translated (so no WM_CHAR follows) nor dispatched.
        if (msg.message == WM_KEYDOWN && keyDown(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return result_;
}

// Every key goes to the program first, for the window it was pressed in; what it leaves
// goes on to the control (a box's caret and selection).
bool Program::keyDown(MSG& msg) {
    // GA_ROOT maps a control's handle to its top-level window; only loaded windows are matched
    // against it.
    const HWND top = GetAncestor(msg.hwnd, GA_ROOT);
    for (auto& [name, w] : windows_)
        if (w->loaded() && w->hwnd() == top) return w->key(msg);
    return false;
}

Window& Program::form(std::string_view name) {
    auto found = windows_.find(name);
    // The transparent comparator lets a string_view be looked up without building a std::string
    // first.
    if (found == windows_.end())
        found = windows_
                    .emplace(std::string(name),
                             std::make_unique<Window>(*this, *session_->design(name)))
                    .first;
    return *found->second;
}

rt::WindowOperations& Program::load(const rt::FormDesign& design) {
    Window& w = form(design.name);
    w.build();
    return w;
}

void Program::copyLink(const std::string& link) {
    copyText(wide(app::schemeLink(link)));
}

bool Program::openLinksHere() {
    return win::openLinksHere();
}

HFONT Program::font(int pixels) {
    // operator[] inserts a null entry on first use, which triggers creation; if CreateFontW fails
    // the entry stays null and is tried again on the next call. A negative height asks for that
    // character height in pixels.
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
                // Transparent pixels are filled with the system button face colour read at first
                // load, and that result is what stays cached.
                image->GetHBITMAP(Gdiplus::Color(GetRValue(face), GetGValue(face), GetBValue(face)),
                                  &bitmap);
                delete image;
            }
            stream->Release();
        }
    }
    // A null result is cached too, so a missing resource is not searched for again.
    return pictures_[file] = bitmap;
}

} // namespace win
