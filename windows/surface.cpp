/*
 * Paints a form's drawing, held in twips, onto a device context. Positions become pixels through
 * the Placement's scale and origin. Text is drawn with TextOutW in the placement's font, and lines
 * and circles are filled as the pixel rectangles the core's raster produces.
 */
#include "surface.h"

#include "raster.h"
#include "text.h"

#include <algorithm>
#include <cmath>

namespace win {

namespace {

std::vector<rt::PixelRect> rasterOf(const rt::Drawn& d, const Placement& at) {
    std::vector<rt::PixelRect> rects;
    const double k = at.perTwip;
    // With perTwip 0.1 and origin.x 20, a point at x1 300 lands at 20 + 30 = 50 pixels.
    const double x1 = at.origin.x + d.x1 * k, y1 = at.origin.y + d.y1 * k;
    if (d.kind == rt::Drawn::Line)
        rt::rasterLine(x1, y1, at.origin.x + d.x2 * k, at.origin.y + d.y2 * k, at.pen, at.width,
                       at.height, rects);
    else
        rt::rasterCircle(x1, y1, d.x2 * k, at.pen, at.width, at.height, rects);
    return rects;
}

// Rounds to the nearest pixel, so 49.6 becomes 50.
POINT letterAt(const rt::Drawn& d, const Placement& at) {
    return {static_cast<LONG>(std::lround(at.origin.x + d.x1 * at.perTwip)),
            static_cast<LONG>(std::lround(at.origin.y + d.y1 * at.perTwip))};
}

} // namespace

void paintDrawing(HDC dc, const std::vector<rt::Drawn>& drawing, const Placement& at,
                  COLORREF letters) {
    // The font is selected once for all items and the previous one is restored at the end.
    const HGDIOBJ old = SelectObject(dc, at.font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, letters);
    SetTextAlign(dc, TA_TOP | TA_LEFT);
    for (const rt::Drawn& d : drawing) {
        if (d.kind == rt::Drawn::Text) {
            const POINT p = letterAt(d, at);
            const std::wstring text = wide(d.text);
            TextOutW(dc, p.x, p.y, text.c_str(), static_cast<int>(text.size()));
            continue;
        }
        // Each line or circle gets its own brush in its colour, deleted after its rectangles are
        // filled.
        const HBRUSH brush = CreateSolidBrush(colorref(d.colour));
        for (const rt::PixelRect& r : rasterOf(d, at)) {
            const RECT rect{r.x, r.y, r.x + r.w, r.y + r.h};
            FillRect(dc, &rect, brush);
        }
        DeleteObject(brush);
    }
    SelectObject(dc, old);
}

} // namespace win
