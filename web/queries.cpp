// What the page reads of the program and of the core, across the WebAssembly boundary:
// a window's values, picture and printed page, a bar's value as said, the raster, the
// desk's fit and the sizes a scale gives. Answered as every entry point answers (bindings.h).
#include "bindings.h"
#include "interaction.h"
#include "link.h"
#include "paper.h"
#include "picture.h"
#include "raster.h"
#include "spoken.h"

#include <cmath>
#include <emscripten/emscripten.h>
#include <vector>

using namespace web;

extern "C" {

// What a window shows, for the page to read: {"link":
// the form's link as a person reads it, as an address carries it, after the program's
// scheme, and as paper shows that; "values": its boxes by spoken name, as text; "boxes":
// each box's text, by the box's name; "file": the name a
// saved picture takes (with `extension`); "picture": its drawing as SVG, for paper or as
// on screen, in its colours}.
EMSCRIPTEN_KEEPALIVE const char* schimatios_window(const char* form, const char* extension,
                                                   int paper, int back, int fore) {
    return respond([] {},
                   [&](web::Json& j) {
                       const rt::FormDesign& d = formNamed(text(form));
                       app::Session& s = started();
                       const std::string link = s.link(d.name);
                       j.key("link").beginObject().key("link").string(link);
                       j.key("encoded").string(app::percentEncoded(link));
                       j.key("scheme").string(app::schemeLink(link));
                       j.key("readableScheme").string(app::readableSchemeLink(link)).endObject();
                       j.key("values").string(rt::valuesText(s.values(d.name)));
                       j.key("boxes").beginObject();
                       for (const rt::ControlDesign& c : d.controls)
                           if (c.kind == rt::ControlKind::TextBox)
                               j.key(c.name).string(s.text(d.name, c.name));
                       j.endObject();
                       j.key("file").string(rt::pictureFileName(d, text(extension)));
                       j.key("picture").string(rt::svgOf(
                           s.drawing(d.name), paper ? rt::Colouring::Paper : rt::Colouring::Screen,
                           static_cast<std::uint32_t>(back), static_cast<std::uint32_t>(fore),
                           s.description(d.name)));
                   });
}

// The printed page of a window whose link paper shows as `link` (with a QR code where `qr`):
// {"texts": [[text, pt, x, top, height], ...] (a line of the program's font high, its
// baseline where the font puts it), "figure": [x, y, w, h], "qr": [x, y, w, h] or null,
// "size": [w, h]}, in points from the corner inside the margin.
EMSCRIPTEN_KEEPALIVE const char* schimatios_page(const char* form, const char* link, int qr) {
    return respond(
        [] {},
        [&](web::Json& j) {
            const rt::FormDesign& d = formNamed(text(form));
            app::Session& s = started();
            const rt::PagePlan plan = rt::planPage(d.caption, rt::pictureArea(s.drawing(d.name)),
                                                   text(link), qr != 0, s.values(d.name));
            const auto box = [&j](const rt::PaperBox& b) {
                j.beginArray().real(b.x).real(b.y).real(b.width).real(b.height).endArray();
            };
            j.key("texts").beginArray();
            for (const rt::PaperText& t : plan.texts) {
                j.beginArray().string(t.text).real(t.pt).real(t.box.x).real(t.box.y);
                j.real(t.box.height).endArray();
            }
            j.endArray().key("figure");
            box(plan.figure);
            j.key("qr");
            if (plan.qr)
                box(*plan.qr);
            else
                j.raw("null");
            j.key("size").beginArray().real(plan.area.width).real(plan.area.height).endArray();
        });
}

// A bar's value as a screen reader says it, in the units its box shows: {"ops", "said"}.
EMSCRIPTEN_KEEPALIVE const char* schimatios_spoken(const char* form, const char* bar, int value,
                                                   const char* separator) {
    std::string said;
    return respond(
        [&] {
            const rt::ControlDesign& c =
                controlNamed(text(form), text(bar), rt::ControlKind::ScrollBar);
            said = rt::spokenValue(c.unit, value, text(separator));
        },
        [&](web::Json& j) { j.key("said").string(said); });
}

// The device pixels a line (x1, y1)-(x2, y2) or a circle about (x1, y1) of radius x2 sets
// with a pen `pen` pixels wide on a width × height canvas: [count, x, y, w, h, ...], in the
// core's memory (read in place: it is called for every item of every repaint).
EMSCRIPTEN_KEEPALIVE const int* schimatios_raster(int circle, double x1, double y1, double x2,
                                                  double y2, int pen, int width, int height) {
    static std::vector<int> rects;
    std::vector<rt::PixelRect> out;
    if (circle)
        rt::rasterCircle(x1, y1, x2, pen, width, height, out);
    else
        rt::rasterLine(x1, y1, x2, y2, pen, width, height, out);
    rects.assign(1, static_cast<int>(out.size()));
    for (const rt::PixelRect& r : out)
        rects.insert(rects.end(), {r.x, r.y, r.w, r.h});
    return rects.data();
}

// The picture a button shows at `scale` device pixels a design pixel: {"file"}.
EMSCRIPTEN_KEEPALIVE const char* schimatios_picture(const char* file, double scale) {
    return respond([] {},
                   [&](Json& j) {
                       if (!std::isfinite(scale)) throw Refused("no picture at that scale");
                       j.key("file").string(rt::pictureAt(text(file), scale));
                   });
}

// The desk in a viewport, the window being worked `width` × `height` design pixels:
// {"scale", "centre": [x, y]}; and a window's place on it, `offsetX`, `offsetY` design
// pixels from the worked window's: {"at": [left, top]}. CSS pixels.
EMSCRIPTEN_KEEPALIVE const char* schimatios_desk(int width, int height, double viewWidth,
                                                 double viewHeight, double zoom, int finger) {
    return respond([] {},
                   [&](web::Json& j) {
                       if (width <= 0 || height <= 0 || !(viewWidth >= 0 && viewWidth < 1e9) ||
                           !(viewHeight >= 0 && viewHeight < 1e9) || !(zoom > 0 && zoom < 1e3))
                           throw Refused("no desk for that window and viewport");
                       const rt::PageDesk d =
                           rt::deskFit(width, height, viewWidth, viewHeight, zoom, finger != 0);
                       j.key("scale").real(d.scale).key("centre").beginArray().real(d.centreX);
                       j.real(d.centreY).endArray();
                   });
}

EMSCRIPTEN_KEEPALIVE const char* schimatios_place(double scale, double centreX, double centreY,
                                                  int width, int height, double offsetX,
                                                  double offsetY) {
    return respond([] {},
                   [&](web::Json& j) {
                       for (const double x : {scale, centreX, centreY, offsetX, offsetY})
                           if (!std::isfinite(x)) throw Refused("no place on that desk");
                       const auto [left, top] = rt::PageDesk{scale, centreX, centreY}.place(
                           width, height, offsetX, offsetY);
                       j.key("at").beginArray().real(left).real(top).endArray();
                   });
}

// The sizes a scale gives, in device pixels at the page's scale times the device pixel
// ratio (the pen, the letters, the repaint's margin) or in CSS pixels (the focus ring):
// [pen, letters, margin, ring].
EMSCRIPTEN_KEEPALIVE const char* schimatios_sizes(double scale, double cssScale) {
    return respond(
        [] {},
        [&](web::Json& j) {
            j.key("sizes").beginArray().number(rt::penWidth(scale)).number(rt::fontPixels(scale));
            j.number(rt::repaintMargin(scale)).number(rt::focusRingWidth(cssScale)).endArray();
        });
}

} // extern "C"
