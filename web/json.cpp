#include "json.h"

#include "forms.h"
#include "interaction.h"
#include "paper.h"
#include "spoken.h"
#include "texts.h"

namespace web {

namespace {

void writeControl(Json& j, const rt::ControlDesign& c) {
    j.beginObject();
    j.key("kind").string(rt::name(c.kind));
    j.key("name").string(c.name);
    j.key("tabIndex").number(c.tabIndex);
    // Where it stands in the design's pixels, as every edition rounds them.
    j.key("px").beginArray();
    for (const int twips : {c.left, c.top, c.width, c.height})
        j.number(rt::scaledPixels(twips, 1));
    j.endArray();
    j.key("text").string(c.text);
    j.key("min").number(c.min).key("max").number(c.max).key("value").number(c.value);
    j.key("picture").string(c.picture);
    j.key("toolTip").string(c.toolTip);
    j.key("accessibleName").string(rt::spokenName(c));
    // What a screen reader adds about a long bar.
    j.key("description")
        .string(c.kind == rt::ControlKind::ScrollBar && rt::isLongBar(c.min, c.max)
                    ? rt::kLongBarHint
                    : "");
    j.key("backColor").number(c.backColor).key("foreColor").number(c.foreColor);
    j.endObject();
}

void writeForm(Json& j, const rt::FormClass& f) {
    const rt::FormDesign& d = f.design;
    j.beginObject();
    j.key("name").string(d.name);
    j.key("caption").string(d.caption);
    j.key("backColor").number(d.backColor).key("foreColor").number(d.foreColor);
    j.key("foreIsHighlightedText").boolean(d.foreIsHighlightedText);
    j.key("kind").string(rt::name(d.kind));
    j.key("description").string(d.figure.empty() ? "" : rt::describeEmpty(d));
    j.key("px").beginArray().number(rt::scaledPixels(d.width, 1));
    j.number(rt::scaledPixels(d.height, 1)).endArray();
    // The controls from the bottom of the stack up; the keys reach them in tab order.
    j.key("controls").beginArray();
    for (const rt::ControlDesign* c : rt::stackingOrder(d))
        writeControl(j, *c);
    j.endArray();
    // How a pupil comes to the window and goes back (for whoever scripts the page).
    const app::Way way = app::wayTo(d.name);
    j.key("way").beginObject().key("from").string(way.from).key("opens").string(way.opens);
    j.key("back").string(way.back).endObject();
    j.key("tabOrder").beginArray();
    for (const rt::ControlDesign* c : rt::tabOrder(d))
        j.string(c->name);
    j.endArray();
    j.endObject();
}

std::string hexColour(std::uint32_t rgb) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out = "#";
    for (int shift = 20; shift >= 0; shift -= 4)
        out += digits[(rgb >> shift) & 0xF];
    return out;
}

} // namespace

void writeDrawing(Json& j, const std::vector<rt::Drawn>& drawing) {
    j.beginArray();
    for (const rt::Drawn& d : drawing) {
        j.beginArray().string(d.kind == rt::Drawn::Line     ? "Line"
                              : d.kind == rt::Drawn::Circle ? "Circle"
                                                            : "Text");
        j.coordinate(d.x1).coordinate(d.y1).coordinate(d.x2).coordinate(d.y2).number(d.colour);
        j.string(d.text).endArray();
    }
    j.endArray();
}

void writeProgram(Json& j) {
    j.key("startup").string(app::kStartupForm);
    j.key("version").string(app::kVersion);
    j.key("twipsPerPixel").number(rt::kTwipsPerPixel);
    // The worksheet commands' names, and the resolution of a picture for paper.
    j.key("worksheet").beginObject();
    j.key("copy").string(rt::kCopyFigure).key("save").string(rt::kSaveFigure);
    j.key("print").string(rt::kPrintFigure).key("svg").string(rt::kSaveSvg);
    j.key("png").string(rt::kSavePng).key("dpi").number(rt::kPaperDpi);
    j.endObject();
    // The printed page's margin, for the page's print style (taken at build time).
    j.key("printedPage").beginObject().key("marginMm").number(rt::kPrintedPage.marginMm);
    j.endObject();
    j.key("focusRing").string(hexColour(rt::kFocusRingColour));
    // The boxes' look, the timings of controls the page draws itself, its desk's measures.
    const rt::BoxLook& box = rt::kBoxLook;
    j.key("boxLook").beginObject();
    j.key("boxBack").string(hexColour(box.back)).key("boxText").string(hexColour(box.text));
    j.key("boxBorder").string(hexColour(box.border));
    j.key("boxMarginLeft").number(box.marginLeft).key("boxMarginRight").number(box.marginRight);
    j.endObject();
    j.key("timings").beginObject();
    j.key("repeatDelay").number(rt::kRepeatDelayMs).key("repeat").number(rt::kRepeatMs);
    j.key("longPress").number(rt::kLongPressMs);
    j.key("beepHz").number(rt::kBeepHz).key("beepMs").number(rt::kBeepMs);
    j.endObject();
    j.key("desk").beginObject();
    j.key("titleBar").number(rt::kPageTitleBar).key("margin").number(rt::kPageMargin);
    j.key("minScale").real(rt::kPageMinScale).key("minScaleTouch").real(rt::kPageMinScaleTouch);
    j.key("touchTarget").number(rt::kPageTouchTarget).endObject();
    j.key("texts").beginObject();
    j.key("program").string(app::kProgramName).key("description").string(app::kDescription);
    j.key("closeWindow").string(app::kCloseWindow).key("ok").string(app::kOk);
    j.key("ended").string(app::kEnded).key("startAgain").string(app::kStartAgain);
    j.key("copyText").string(app::kCopyText).key("selectAll").string(app::kSelectAll);
    j.endObject();
    j.key("figures").beginArray(); // the figure windows, as the menu shows them
    for (const rt::FormClass* f : app::figureClasses())
        j.string(f->name());
    j.endArray();
    j.key("forms").beginArray();
    for (const rt::FormClass* f : app::formClasses())
        writeForm(j, *f);
    j.endArray();
}

} // namespace web
