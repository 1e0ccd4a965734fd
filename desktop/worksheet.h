#pragma once
// The figure onto paper and into worksheets, on the desktop: the core's picture of a
// figure window's drawing put on the clipboard (SVG, and PNG at 300 dpi for paper, with
// the values as text), saved as SVG or PNG, printed on one A4 page with the caption and
// the values. The picture, the values and the words are the core's: this is Qt's
// clipboard, files and printer.
#include "interaction.h"

#include <QString>

class QPrinter;
class QWidget;

namespace desktop {

class Window;

// The figure for paper as SVG, and as an image at the paper's resolution.
QByteArray figureSvg(const Window& form, bool paper = true);
// Writes the figure to a file: SVG, or PNG when the name ends so.
bool saveFigure(const Window& form, const QString& path);
// One page: the caption, the figure at its size for paper, the values in two columns.
void printFigure(const Window& form, QPrinter& printer);
// (Ctrl+C, Ctrl+S and Ctrl+P are the window's: Window::copyFigure, saveFigure, printFigure.)

} // namespace desktop
