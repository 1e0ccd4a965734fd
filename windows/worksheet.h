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

// Saves (asking where) or prints (asking how) the figure.
void saveWithDialog(Window& form);
void printWithDialog(Window& form);
// A text onto the clipboard.
void copyText(const std::wstring& text);
// Has Windows open the program's links with this .exe, for this user; true when done.
bool openLinksHere();

void copyFigure(Window& form);
bool saveFigure(Window& form, const std::wstring& path);
void printFigure(Window& form, HDC printer);

} // namespace win
