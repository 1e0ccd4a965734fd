#pragma once
// What the standard controls do not draw as the program wants: a picture button (the
// sharpest picture for its size, pressed and focused looks) and the focus ring that bars,
// boxes and buttons wear, visible on the blue windows.
#include "design.h"

#include <string_view>
#include <windows.h>

namespace win {

class Program;

// A control's id: this plus its index in the form's design (tools outside find it by that).
constexpr int kFirstControlId = 100;

void drawButton(const DRAWITEMSTRUCT& item, const rt::ControlDesign& design, Program& program,
                double scale);
// Two device pixels of amber at scale 1, wider as the window is zoomed.
void paintFocusRing(HWND control, double scale);

// A control's tool tip, kept by the window's tool tip control `tips` (made on first use).
void addToolTip(HWND& tips, HWND window, HWND control, std::string_view text);
// A box's: its design's, or its whole text where the box is too narrow for it in `font`.
void updateBoxToolTip(HWND tips, HWND window, HWND box, const rt::ControlDesign& design,
                      HFONT font);
// A box's own menu, in the program's words: its selected text copied, all of it selected.
void boxMenu(HWND box, LPARAM at);

} // namespace win
