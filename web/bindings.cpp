// The page's runtime and the program, across the WebAssembly boundary. The page calls an
// entry point with its arguments as emscripten's ccall passes them (strings and numbers:
// nothing for the core to parse); every answer is one JSON document made by respond():
// {"ops": [...], "worked": the window being worked} with the operations the program asks
// of the page, in order (each an array: its name, then its arguments), and whatever the
// entry point returns besides; or
// {"error": "..."} when the call was not understood (an unknown form or control, a value
// that is no bar's, a session not started), which changes nothing.
#include "forms.h"
#include "interaction.h"
#include "json.h"
#include "link.h"
#include "pageops.h"
#include "paper.h"
#include "picture.h"
#include "raster.h"
#include "session.h"
#include "spoken.h"

#include <cmath>
#include <emscripten/emscripten.h>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A call the page made that the program cannot take.
struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

web::PageOperations page;
std::unique_ptr<app::Session> session;
std::string answer;

app::Session& started() {
    if (!session) throw Refused("the session has not started");
    return *session;
}

const rt::FormDesign& formNamed(std::string_view form) {
    const rt::FormClass* f = app::formClass(form);
    if (!f) throw Refused("no form named " + std::string(form));
    return f->design;
}

const rt::ControlDesign& controlNamed(std::string_view form, std::string_view name,
                                      rt::ControlKind kind) {
    for (const rt::ControlDesign& c : formNamed(form).controls)
        if (c.name == name && c.kind == kind) return c;
    throw Refused("no " + std::string(rt::name(kind)) + " " + std::string(name) + " in " +
                  std::string(form));
}

// The one way every entry point answers: the operations `call` asked for, and what
// `more` writes besides; or what was not understood.
const char* respond(const std::function<void()>& call,
                    const std::function<void(web::Json&)>& more = {}) {
    web::Json j;
    j.beginObject();
    try {
        web::Json ops;
        ops.beginArray();
        page.out = &ops;
        call();
        page.out = nullptr;
        ops.endArray();
        j.key("ops").raw(ops.text());
        // The window being worked, which the page fits to its viewport.
        j.key("worked").string(session && !session->ended() ? session->worked() : "");
        if (more) more(j);
    } catch (const std::exception& e) {
        page.out = nullptr;
        j = web::Json();
        j.beginObject().key("error").string(e.what());
    }
    j.endObject();
    answer = j.text();
    return answer.c_str();
}

std::string_view text(const char* s) {
    return s ? std::string_view(s) : std::string_view();
}

} // namespace

extern "C" {

// The program's table as the page builds its windows from it: {"startup", "version",
// "forms": [{name, caption, size, colours, controls, menu, way, tabOrder}], the worksheet's
// words, the printed page's measures, the focus ring}.
EMSCRIPTEN_KEEPALIVE const char* schimatios_program() {
    return respond([] {}, [](web::Json& j) { web::writeProgram(j); });
}

// Starts the session: the menu, or the window a link names (the address's fragment).
EMSCRIPTEN_KEEPALIVE const char* schimatios_start(const char* link, const char* separator) {
    return respond([&] {
        if (session && !session->ended()) throw Refused("the session has started already");
        session = std::make_unique<app::Session>(
            page, std::string(text(separator)),
            app::Session::Options{.zoomSteps = rt::kPageZoomSteps, .placesWindows = false});
        page.session = session.get();
        session->start(text(link));
    });
}

// A link opened while the page is up (its address changed by hand): in place of what is
// open.
EMSCRIPTEN_KEEPALIVE const char* schimatios_open_link(const char* link) {
    return respond([&] { started().openLink(text(link)); });
}

// A bar moved by the person: dragged (scroll 1) or by an arrow or the trough (0).
EMSCRIPTEN_KEEPALIVE const char* schimatios_moved(const char* form, const char* bar, int value,
                                                  int scroll) {
    return respond([&] {
        const rt::ControlDesign& c =
            controlNamed(text(form), text(bar), rt::ControlKind::ScrollBar);
        if (value < c.min || value > c.max)
            throw Refused(std::to_string(value) + " is beyond " + std::string(c.name));
        started().moved(text(form), text(bar), value,
                        scroll ? rt::Event::Scroll : rt::Event::Change);
    });
}

EMSCRIPTEN_KEEPALIVE const char* schimatios_thumb(const char* form, const char* bar, int held) {
    return respond([&] {
        controlNamed(text(form), text(bar), rt::ControlKind::ScrollBar);
        started().thumb(text(form), text(bar), held != 0);
    });
}

EMSCRIPTEN_KEEPALIVE const char* schimatios_wheel(const char* form, const char* bar, int notches) {
    return respond([&] {
        controlNamed(text(form), text(bar), rt::ControlKind::ScrollBar);
        started().wheel(text(form), text(bar), notches);
    });
}

EMSCRIPTEN_KEEPALIVE const char* schimatios_clicked(const char* form, const char* button) {
    return respond([&] {
        controlNamed(text(form), text(button), rt::ControlKind::Button);
        started().clicked(text(form), text(button));
    });
}

// A key ("Ctrl+ArrowDown") in a window, with the focus on a control ("" for none) and text
// selected in a box or not: {"ops", "taken": whether the program took it}.
EMSCRIPTEN_KEEPALIVE const char* schimatios_key(const char* form, const char* focused,
                                                const char* key, int selection) {
    bool taken = false;
    return respond(
        [&] {
            formNamed(text(form));
            // (a key the program has no name for is a key like any other: not its own)
            const rt::KeyPress press = rt::keyPressNamed(text(key)).value_or(rt::KeyPress{});
            taken = started().key(text(form), text(focused), press, selection != 0);
        },
        [&](web::Json& j) { j.key("taken").boolean(taken); });
}

EMSCRIPTEN_KEEPALIVE const char* schimatios_menu(const char* form) {
    return respond([&] {
        formNamed(text(form));
        started().menu(text(form));
    });
}

// An entry of the figure's menu chosen, by its command's name ("CopyFigure").
EMSCRIPTEN_KEEPALIVE const char* schimatios_command(const char* form, const char* command) {
    return respond([&] {
        formNamed(text(form));
        const std::optional<rt::Command> c = rt::commandNamed(text(command));
        if (!c) throw Refused("no command named " + std::string(text(command)));
        started().command(text(form), *c);
    });
}

EMSCRIPTEN_KEEPALIVE const char* schimatios_closed(const char* form) {
    return respond([&] {
        formNamed(text(form));
        started().closed(text(form));
    });
}

EMSCRIPTEN_KEEPALIVE const char* schimatios_timer(const char* form) {
    return respond([&] {
        formNamed(text(form));
        started().timerDue(text(form));
    });
}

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
