#pragma once
// The figure onto paper and into worksheets, on Windows: the core's picture of a figure
// window's drawing and its values on the clipboard (text, the SVG, a PNG and a bitmap at
// 300 dpi for paper), saved as SVG or PNG, printed on one page with the caption and the
// values; the context menu that asks for them. The picture, the values, the words and the
// keys are the core's.
#include "interaction.h"

#include <string>
#include <windows.h>

namespace win {

class Window;

// A text onto the clipboard.
void copyText(const std::wstring& text);
// Has Windows open the program's links with this .exe, for this user; true when done.
bool openLinksHere();

// The figure into a file (SVG, or PNG when the name ends so), onto a printer's page. (The
// clipboard, the save and the print dialogs are the window's: Window::copyFigure...)
bool saveFigure(const Window& form, const std::wstring& path);
void printFigure(const Window& form, HDC printer);

} // namespace win
