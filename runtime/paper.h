#pragma once
// The printed page, laid out once for every printer: one A4 sheet with the caption, the figure
// at its size for paper, the window's link (beside its QR code where it is a web address),
// then the values in two columns (spoken name, text). Every text's box and the figure's (and
// the QR code's) rectangle in points, measured with the program's own font, so that each
// edition only puts them where they are said to go.
#include "picture.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt {

// The sheet's measures: sizes and spaces in points, the margin and the QR code in mm.
struct PrintedPage {
    int widthMm = 210, heightMm = 297, marginMm = 20;
    int captionPt = 16, afterCaptionPt = 12;
    int afterFigurePt = 16;
    int linkPt = 10, afterLinkPt = 16; // the window's link under the figure
    int qrMm = 30;                     // its QR code, where the link is a web address
    int valuesPt = 12, columnGapPt = 16, rowGapPt = 6;
};
inline constexpr PrintedPage kPrintedPage{};

// Points in a millimetre.
inline constexpr double kPointsPerMm = 72 / 25.4;

// A rectangle on the sheet, in points from the top-left corner inside the margin.
struct PaperBox {
    double x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PaperBox&) const = default;
};

// A line of text on the sheet, in the program's font at `pt` points: its box, a line of the
// font high, and its baseline (the y a toolkit writes a text at).
struct PaperText {
    std::string text;
    double pt = 0;
    PaperBox box;
    double baseline = 0;
};

struct PagePlan {
    PaperBox area;                // inside the margin: the room the page has
    std::vector<PaperText> texts; // the caption; the link's lines; each value's name and text
    PaperBox figure;              // the figure's picture (pictureArea's), scaled to it
    std::optional<PaperBox> qr;   // the link's QR code, where it has one
};

// The page for a window: its caption, the drawing's area for paper (pictureArea), the link
// as paper shows it (broken into lines where it is wider than the room beside it) and whether
// it gets a QR code, and its values. A figure the sheet cannot hold at its size, beside
// the rest, is brought down to fit.
PagePlan planPage(std::string_view caption, const TwipRect& figure, std::string_view link, bool qr,
                  const std::vector<std::pair<std::string, std::string>>& values);

// The width of a text in the program's font at `pt` points; a line of it, top to bottom,
// and its baseline below the top.
double paperWidth(std::string_view text, double pt);
double paperLine(double pt);
double paperAscent(double pt);

} // namespace rt
