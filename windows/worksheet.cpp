/*
 * Turns a figure window's drawing into forms for paper and worksheets. The core's ink levels
 * become an ARGB picture that pngOf encodes through GDI+, the core gives the SVG as text, and the
 * session gives the values as text. copyFigure puts text, SVG, PNG and a bitmap on white onto the
 * clipboard in one go. saveFigure picks PNG or SVG by the path's ending, and printFigure draws the
 * core's page plan on a printer DC. The Window members only run the common dialogs and then hand
 * over to these free functions.
 */
#include "worksheet.h"

#include "forms.h"
#include "link.h"
#include "paper.h"
#include "program.h"
#include "text.h"
#include "window.h"

#include <cmath>
#include <commdlg.h>
#include <cstring>
#include <gdiplus.h>
#include <vector>

namespace win {

namespace {

std::vector<std::pair<std::string, std::string>> valuesOf(const Window& form) {
    return form.program().session().values(form.design().name);
}

std::string svgOf(const Window& form) {
    return rt::svgOf(form.drawing(), rt::Colouring::Paper, form.design().backColor,
                     form.design().foreColor, form.description());
}

// The figure for paper at 300 dpi, black on nothing: the core's picture as ink.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels; // ARGB, top row first
};

// Each ink level becomes the alpha byte of an otherwise zero pixel, so level 0 is fully
// transparent and level 128 gives 0x80000000.
Picture paperPicture(const Window& form) {
    const rt::Ink ink = rt::inkOf(form.drawing(), rt::kPaperDpi);
    Picture p{ink.width, ink.height, {}};
    p.pixels.reserve(ink.level.size());
    for (const std::uint8_t level : ink.level)
        p.pixels.push_back(std::uint32_t{level} << 24); // black, as opaque as the ink is dark
    return p;
}

// Returns the encoded file, or an empty string when the stream can't be made or Save fails.
// Callers read empty as no PNG.
std::string pngOf(const Picture& p) {
    // The bitmap wraps the pixels in place with rows of width*4 bytes, so a 10-wide picture has
    // 40-byte rows.
    Gdiplus::Bitmap bitmap(p.width, p.height, p.width * 4, PixelFormat32bppARGB,
                           reinterpret_cast<BYTE*>(const_cast<std::uint32_t*>(p.pixels.data())));
    bitmap.SetResolution(rt::kPaperDpi, rt::kPaperDpi); // for paper: its size in the file
    IStream* stream = nullptr;
    // TRUE makes Release free the stream's HGLOBAL, so the bytes must be copied out before that.
    if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &stream))) return {};
    const CLSID png{0x557cf406, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
    std::string bytes;
    if (bitmap.Save(stream, &png, nullptr) == Gdiplus::Ok) {
        HGLOBAL memory = nullptr;
        GetHGlobalFromStream(stream, &memory);
        STATSTG stat{};
        // The HGLOBAL can be larger than what was written, so the stream's own size bounds the
        // copy.
        stream->Stat(&stat, STATFLAG_NONAME);
        const auto* data = static_cast<const char*>(GlobalLock(memory));
        bytes.assign(data, data + stat.cbSize.QuadPart);
        GlobalUnlock(memory);
    }
    stream->Release();
    return bytes;
}

// On success the clipboard owns the memory; otherwise it is freed here. Call this only between
// OpenClipboard and CloseClipboard.
void put(UINT format, const void* data, std::size_t size) {
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    std::memcpy(GlobalLock(memory), data, size);
    GlobalUnlock(memory);
    if (!SetClipboardData(format, memory)) GlobalFree(memory);
}

// Clipboard text wants CRLF line ends: "a\nb" becomes "a\r\nb".
std::wstring crlf(const std::string& text) {
    std::wstring out;
    for (const wchar_t c : wide(text)) {
        if (c == L'\n') out += L'\r';
        out += c;
    }
    return out;
}

} // namespace

void Window::saveFigure() {
    const std::wstring svgName = wide(rt::kSaveSvg), pngName = wide(rt::kSavePng);
    // Label and pattern pairs, each ending in a NUL, with the string's own terminator ending the
    // list; entry 1 is SVG and entry 2 is PNG.
    std::wstring filter = svgName + L'\0' + L"*.svg" + L'\0' + pngName + L'\0' + L"*.png" + L'\0';
    std::wstring file = wide(rt::pictureFileName(design_, "svg"));
    // The dialog writes the chosen path into this buffer, so it is padded to MAX_PATH with the
    // suggested name at its start.
    file.resize(MAX_PATH);
    const std::wstring title = wide(rt::kSaveFigure);
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = hwnd_;
    ofn.lpstrFilter = filter.c_str();
    ofn.lpstrFile = file.data();
    ofn.nMaxFile = MAX_PATH;
    ofn.lpstrTitle = title.c_str();
    ofn.lpstrDefExt = L"svg";
    ofn.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST;
    if (!GetSaveFileNameW(&ofn)) return;
    file.resize(wcslen(file.c_str()));
    // nFilterIndex counts from 1, so 2 is the PNG entry. win::saveFigure then picks the format
    // from the extension that savedAs gives.
    win::saveFigure(*this, wide(rt::savedAs(utf8(file), ofn.nFilterIndex == 2 ? "png" : "svg")));
}

void Window::printFigure() {
    PRINTDLGW pd{};
    pd.lStructSize = sizeof pd;
    pd.hwndOwner = hwnd_;
    pd.Flags = PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION;
    if (!PrintDlgW(&pd) || !pd.hDC) return;
    win::printFigure(*this, pd.hDC);
    // The DC and the dialog's DEVMODE and DEVNAMES handles are the caller's to free.
    DeleteDC(pd.hDC);
    if (pd.hDevMode) GlobalFree(pd.hDevMode);
    if (pd.hDevNames) GlobalFree(pd.hDevNames);
}

void Window::copyFigure() {
    const std::wstring text = crlf(rt::valuesText(valuesOf(*this)));
    const std::string svg = svgOf(*this);
    const Picture picture = paperPicture(*this);
    const std::string png = pngOf(picture);
    // A bitmap on white for the programs that take no other picture.
    std::vector<char> dib(sizeof(BITMAPINFOHEADER) + picture.pixels.size() * 4);
    // A negative height makes the DIB top-down, which matches Picture's row order.
    BITMAPINFOHEADER header{
        sizeof header, picture.width, -picture.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    std::memcpy(dib.data(), &header, sizeof header);
    auto* out = reinterpret_cast<std::uint32_t*>(dib.data() + sizeof header);
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        // Alpha 255 gives grey 0 (black) and alpha 0 gives 255 (white), in all three channels.
        const std::uint32_t level = 255 - (picture.pixels[i] >> 24);
        out[i] = level | (level << 8) | (level << 16);
    }
    // Every format is built before the clipboard is opened, so the clipboard is held only while
    // they are put.
    if (!OpenClipboard(hwnd_)) return;
    EmptyClipboard();
    put(CF_UNICODETEXT, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    put(RegisterClipboardFormatW(L"image/svg+xml"), svg.data(), svg.size());
    // A failed encoding leaves the PNG format out instead of putting zero bytes.
    if (!png.empty()) put(RegisterClipboardFormatW(L"PNG"), png.data(), png.size());
    put(CF_DIB, dib.data(), dib.size());
    CloseClipboard();
}

bool saveFigure(const Window& form, const std::wstring& path) {
    // The match ignores case. The path must be longer than the four characters of the extension.
    const bool png = path.size() > 4 && _wcsicmp(path.c_str() + path.size() - 4, L".png") == 0;
    const std::string bytes = png ? pngOf(paperPicture(form)) : svgOf(form);
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    // An empty PNG or a short write returns false, but CREATE_ALWAYS has already created or
    // emptied the file.
    const bool ok =
        !bytes.empty() &&
        WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
        written == bytes.size();
    CloseHandle(file);
    return ok;
}

void printFigure(const Window& form, HDC dc) {
    const int dpi = GetDeviceCaps(dc, LOGPIXELSX);
    const std::wstring caption = wide(form.design().caption);
    DOCINFOW doc{};
    doc.cbSize = sizeof doc;
    doc.lpszDocName = caption.c_str();
    if (StartDocW(dc, &doc) <= 0) return;
    StartPage(dc);
    // The plan gives caption and value baselines, text boxes and the figure rectangle in points,
    // measured from inside the margin.
    const rt::PagePlan plan =
        rt::planPage(form.design().caption, rt::pictureArea(form.drawing()),
                     app::readableSchemeLink(form.link()), false, valuesOf(form));
    // Points on the sheet inside the margin to the printer's pixels, from the corner it
    // can reach.
    const double pt = dpi / 72.0, margin = rt::kPrintedPage.marginMm * rt::kPointsPerMm;
    // At 600 dpi, pt is about 8.33 pixels per point. A position maps to round((margin+at)*8.33)
    // less the printer's unprintable offset, because the DC's origin is the printable corner.
    const auto x = [&](double at) {
        return static_cast<int>(std::lround((margin + at) * pt)) -
               GetDeviceCaps(dc, PHYSICALOFFSETX);
    };
    const auto y = [&](double at) {
        return static_cast<int>(std::lround((margin + at) * pt)) -
               GetDeviceCaps(dc, PHYSICALOFFSETY);
    };
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    SetTextAlign(dc, TA_LEFT | TA_BASELINE);
    const std::wstring face = wide(rt::kFontName);
    for (const rt::PaperText& t : plan.texts) {
        // A negative height asks for a character height of t.pt points in device pixels. Each text
        // gets its own font, which is deleted once it is deselected.
        const HFONT f =
            CreateFontW(-static_cast<int>(std::lround(t.pt * pt)), 0, 0, 0, FW_NORMAL, 0, 0, 0,
                        DEFAULT_CHARSET, 0, 0, CLEARTYPE_QUALITY, 0, face.c_str());
        const HGDIOBJ old = SelectObject(dc, f);
        const std::wstring s = wide(t.text);
        TextOutW(dc, x(t.box.x), y(t.baseline), s.c_str(), static_cast<int>(s.size()));
        SelectObject(dc, old);
        DeleteObject(f);
    }
    // The figure: the core's picture as ink at the resolution that gives it the plan's
    // size, put on the page as grey levels (white where there is no ink).
    const rt::TwipRect area = rt::pictureArea(form.drawing());
    // The figure width is in points and area.w is in twips (20 to a point). So at 600 dpi a
    // 288-point figure over a 5760-twip area gives 600*288*20/5760 = 600, and the ink comes out
    // exactly the figure's width in printer pixels.
    const int inkDpi =
        std::max(1, static_cast<int>(std::lround(dpi * plan.figure.width * 20 / area.w)));
    const rt::Ink ink = rt::inkOf(form.drawing(), inkDpi);
    // 8-bit DIB rows are padded to four bytes, so width 10 gives stride 12.
    const int stride = (ink.width + 3) & ~3;
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(stride) * ink.height);
    for (int r = 0; r < ink.height; ++r)
        for (int c = 0; c < ink.width; ++c)
            rows[std::size_t(r) * stride + c] =
                static_cast<std::uint8_t>(255 - ink.level[std::size_t(r) * ink.width + c]);
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD greys[256];
    } info{};
    // Each of the 256 palette entries g is grey g, so a byte is its own grey.
    info.header = {sizeof info.header, ink.width, -ink.height, 1, 8, BI_RGB, 0, 0, 0, 256, 0};
    for (int g = 0; g < 256; ++g)
        info.greys[g] = {static_cast<BYTE>(g), static_cast<BYTE>(g), static_cast<BYTE>(g), 0};
    // Source and destination sizes are equal, so nothing is stretched; inkDpi did the scaling.
    StretchDIBits(dc, x(plan.figure.x), y(plan.figure.y), ink.width, ink.height, 0, 0, ink.width,
                  ink.height, rows.data(), reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS,
                  SRCCOPY);
    EndPage(dc);
    EndDoc(dc);
}

void copyText(const std::wstring& text) {
    if (!OpenClipboard(nullptr)) return;
    EmptyClipboard();
    put(CF_UNICODETEXT, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    CloseClipboard();
}

bool openLinksHere() {
    // For this user only, as any program may: HKCU\Software\Classes\schimatios.
    wchar_t exe[MAX_PATH];
    const DWORD n = GetModuleFileNameW(nullptr, exe, MAX_PATH);
    // A result of MAX_PATH means the path was cut short.
    if (n == 0 || n == MAX_PATH) return false;
    const std::wstring key = L"Software\\Classes\\" + wide(app::kLinkScheme);
    // The size counts the terminating NUL, as REG_SZ expects.
    const auto set = [](const std::wstring& path, const wchar_t* name, const std::wstring& value) {
        return RegSetKeyValueW(HKEY_CURRENT_USER, path.c_str(), name, REG_SZ, value.c_str(),
                               static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))) ==
               ERROR_SUCCESS;
    };
    const std::wstring program = exe;
    // The default value and an empty "URL Protocol" value mark the key as a URL scheme. The open
    // command passes the link as the quoted first argument. The && stops at the first failed
    // write, and keys written before it stay in place.
    return set(key, nullptr, L"URL:" + wide(app::kProgramName)) && set(key, L"URL Protocol", L"") &&
           set(key + L"\\DefaultIcon", nullptr, L"\"" + program + L"\",0") &&
           set(key + L"\\shell\\open\\command", nullptr, L"\"" + program + L"\" \"%1\"");
}

} // namespace win
