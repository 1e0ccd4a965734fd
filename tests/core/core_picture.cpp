// The figure as a picture to keep: every window's SVG against its drawing (lines, circles
// and letters where the window draws them, to half a twip), its physical size, its two
// colourings; the values as a teacher copies them; the saved file's name; the printed page.
#include "corekit.h"
#include "forms.h"
#include "paper.h"
#include "picture.h"
#include "raster.h"
#include "spoken.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <regex>
#include <set>

namespace {

const rt::Update run(const char* form, const char* bar,
                     std::initializer_list<std::pair<std::string_view, int>> values) {
    const rt::FormClass* f = app::formClass(form);
    return (*f->handlerFor(bar, rt::Event::Change))(rt::BarValues(values, ","));
}

// Every element of a kind in the SVG: the numbers of its attributes, in order.
std::vector<std::vector<double>> elements(const std::string& svg, const std::string& tag,
                                          const std::string& attributes) {
    std::vector<std::vector<double>> out;
    const std::regex element("<" + tag + " " + attributes);
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), element);
         it != std::sregex_iterator(); ++it) {
        std::vector<double> values;
        for (std::size_t i = 1; i < it->size(); ++i)
            values.push_back(std::stod((*it)[i].str()));
        out.push_back(values);
    }
    return out;
}

const std::string num = R"x("(-?[0-9.]+)")x";

struct Window {
    const char* form;
    const char* bar;
    std::initializer_list<std::pair<std::string_view, int>> values;
};
const Window kWindows[] = {
    {"Formt", "hsbpleyra", {{"hsbpleyra", 7}}},
    {"Formk", "hsbR", {{"hsbR", 6}}},
    {"Formo", "hsbpleyraa", {{"hsbpleyraa", 7}, {"hsbpleyrab", 4}}},
    {"Formangle", "hsbgonia", {{"hsbgonia", 41}}},
    {"Formparal", "hsbgonia1", {{"hsbpleurac", 5}, {"hsbpleurad", 3}, {"hsbgonia1", 60}}},
    {"Formtri", "hsbgoniaa", {{"hsbgoniaa", 60}, {"hsbgoniag", 50}, {"hsbpleurab", 6}}},
    {"Formtra",
     "hsbgoniaa",
     {{"hsbgoniaa", 60}, {"hsbgoniab", 60}, {"hsbpleuraa", 10}, {"hsbpleurag", 5}}},
    {"Formline", "hsbdief", {{"hsbmhkos", 7097}, {"hsbdief", 4645}}},
};

} // namespace

TEST(Picture, EveryWindowsDrawingWhereTheWindowDrawsIt) {
    for (const Window& w : kWindows) {
        SCOPED_TRACE(w.form);
        const rt::Update u = run(w.form, w.bar, w.values);
        const std::vector<rt::Drawn> drawn = rt::drawnBy(u, rt::kLightGrey);
        const std::string svg =
            rt::svgOf(drawn, rt::Colouring::Paper, rt::kBlue, rt::kLightGrey, "");
        const auto lines =
            elements(svg, "line", "x1=" + num + " y1=" + num + " x2=" + num + " y2=" + num);
        const auto circles = elements(svg, "circle", "cx=" + num + " cy=" + num + " r=" + num);
        const auto letters =
            elements(svg, "path", "transform=\"translate\\(([-0-9.]+) ([-0-9.]+)\\)");
        std::size_t l = 0, c = 0, t = 0;
        for (const rt::Drawn& d : drawn) {
            if (d.kind == rt::Drawn::Line) {
                ASSERT_LT(l, lines.size());
                const std::vector<double> want{d.x1, d.y1, d.x2, d.y2};
                for (int i = 0; i < 4; ++i)
                    EXPECT_NEAR(lines[l][i], want[i], 0.5);
                ++l;
            } else if (d.kind == rt::Drawn::Circle) {
                ASSERT_LT(c, circles.size());
                EXPECT_NEAR(circles[c][0], d.x1, 0.5);
                EXPECT_NEAR(circles[c][1], d.y1, 0.5);
                EXPECT_NEAR(circles[c][2], d.x2, 0.5);
                ++c;
            } else {
                // The letter's top-left where it is printed: its baseline an ascender
                // (1901 of 2048 units of a 150-twip font) below.
                ASSERT_LT(t, letters.size());
                EXPECT_NEAR(letters[t][0], d.x1, 0.5);
                EXPECT_NEAR(letters[t][1], d.y1 + 150.0 * 1901 / 2048, 0.5);
                ++t;
            }
        }
        EXPECT_EQ(l, lines.size());
        EXPECT_EQ(c, circles.size());
        EXPECT_EQ(t, letters.size()) << "a letter the font has no outline for";
        // For paper: black on nothing.
        EXPECT_EQ(svg.find("<rect"), std::string::npos);
        EXPECT_EQ(svg.find("#ffffff"), std::string::npos);
        EXPECT_EQ(svg.find("#e0e0e0"), std::string::npos);
    }
}

TEST(Picture, AtItsDesignedSizeCroppedToTheDrawingAndAMargin) {
    // The square of side 7: 7 × 300 twips between its corners, 2100 twips = 3.70 cm.
    const std::vector<rt::Drawn> drawn = rt::drawnBy(run("Formt", "hsbpleyra", {{"hsbpleyra", 7}}));
    const rt::TwipRect a = rt::pictureArea(drawn);
    const std::string svg = rt::svgOf(drawn, rt::Colouring::Paper, rt::kBlue, rt::kLightGrey, "");
    std::smatch m;
    const std::regex size(
        R"x(width="([0-9.]+)pt" height="([0-9.]+)pt" viewBox="([-0-9.]+) ([-0-9.]+) ([0-9.]+) ([0-9.]+)")x");
    ASSERT_TRUE(std::regex_search(svg, m, size));
    EXPECT_NEAR(std::stod(m[1]) * 20, a.w, 0.5); // points of 20 twips
    EXPECT_NEAR(std::stod(m[2]) * 20, a.h, 0.5);
    EXPECT_NEAR(std::stod(m[3]), a.x, 0.01);
    EXPECT_NEAR(std::stod(m[4]), a.y, 0.01);
    EXPECT_NEAR(std::stod(m[5]), a.w, 0.01);
    EXPECT_NEAR(std::stod(m[6]), a.h, 0.01);
    // The corners at (1200, 3500) and (3300, 1400), the letters beside them, the margin.
    EXPECT_NEAR(a.x, 1100 - 240, 0.01);
    EXPECT_NEAR(a.x + a.w, 3300 + 240 + 150.0 * 1264 / 2048, 0.5); // Β's advance past x = 3300
    EXPECT_NEAR(a.y, 1200 - 240, 0.01);             // Γ, Δ printed 200 above the top
    EXPECT_NEAR(a.y + a.h, 3500 + 150 + 240, 0.01); // Α and Β a line tall below
    EXPECT_NEAR((3300 - 1200) / 1440.0 * 2.54, 3.70, 0.005);
}

TEST(Picture, AsOnScreenWhiteOnBlueWithTheWindowsLetters) {
    const rt::Update u = run("Formk", "hsbR", {{"hsbR", 6}});
    const std::string svg = rt::svgOf(rt::drawnBy(u, rt::kLightGrey), rt::Colouring::Screen,
                                      rt::kBlue, rt::kLightGrey, "Κύκλος με κέντρο Κ, ακτίνα 6");
    EXPECT_NE(svg.find("<rect "), std::string::npos);
    EXPECT_NE(svg.find("fill=\"#0000ff\""), std::string::npos);
    EXPECT_NE(svg.find("stroke=\"#ffffff\""), std::string::npos);
    EXPECT_NE(svg.find("fill=\"#e0e0e0\""), std::string::npos);
    EXPECT_EQ(svg.find("stroke=\"#000000\""), std::string::npos);
    EXPECT_NE(svg.find("<title>Κύκλος με κέντρο Κ, ακτίνα 6</title>"), std::string::npos);
}

// Every letter any window prints has its outline: the segment at every direction and the
// trapezium over its inputs print no other.
TEST(Picture, EveryPrintedLetterHasItsOutline) {
    std::set<std::string> printed;
    for (int d = 0; d <= 18000; d += 500)
        for (const rt::Drawn& i :
             rt::drawnBy(run("Formline", "hsbdief", {{"hsbmhkos", 5000}, {"hsbdief", d}})))
            if (i.kind == rt::Drawn::Text) printed.insert(i.text);
    for (const Window& w : kWindows)
        for (const rt::Drawn& i : rt::drawnBy(run(w.form, w.bar, w.values)))
            if (i.kind == rt::Drawn::Text) printed.insert(i.text);
    for (const std::string& letter : printed) {
        const std::string svg =
            rt::svgOf({{rt::Drawn::Text, 0, 0, 0, 0, 0, letter}}, rt::Colouring::Paper, 0, 0, "");
        EXPECT_NE(svg.find("<path "), std::string::npos) << letter;
    }
    EXPECT_EQ(printed, (std::set<std::string>{"A", "B", "K", "Α", "Β", "Γ", "Δ"}));
}

TEST(Picture, TheValuesAsATeacherCopiesThem) {
    const rt::Update u = run("Formt", "hsbpleyra", {{"hsbpleyra", 7}});
    const auto values = rt::valuesOf(app::formClass("Formt")->design, [&](std::string_view box) {
        return *u.textOf(std::string(box));
    });
    EXPECT_EQ(rt::valuesText(values), "ΠΛΕΥΡΑ α:\t7\nΠΕΡΙΜΕΤΡΟΣ:\t28\nΕΜΒΑΔΟ:\t49\n");
    EXPECT_EQ(rt::pictureFileName(app::formClass("Formtra")->design, "svg"), "ΤΡΑΠΕΖΙΟ.svg");
    EXPECT_EQ(rt::pictureFileName(app::formClass("Formo")->design, "png"),
              "ΟΡΘΟΓΩΝΙΟ ΠΑΡΑΛΛΗΛΟΓΡΑΜΜΟ.png");
}

// A Greek PC's C library writes "1200,5" for %f: the picture must not follow it. Where the
// suite is run with a locale to try (its name in SCHIMATIOS_LOCALE), every window's
// picture is the same under that locale as under "C", and every number in it is one any
// program reads.
TEST(Picture, TheSameWhateverTheCLocale) {
    const char* locale = std::getenv("SCHIMATIOS_LOCALE");
    if (!locale) GTEST_SKIP() << "no locale to try (SCHIMATIOS_LOCALE)";
    std::vector<std::string> inC;
    for (const Window& w : kWindows)
        inC.push_back(rt::svgOf(rt::drawnBy(run(w.form, w.bar, w.values)), rt::Colouring::Paper,
                                rt::kBlue, rt::kLightGrey, "ΑΒ"));
    ASSERT_NE(std::setlocale(LC_ALL, locale), nullptr) << locale << " is not installed";
    EXPECT_STREQ(std::localeconv()->decimal_point, ",") << locale;
    const std::regex attribute(
        R"x( (?:width|height|viewBox|x1|y1|x2|y2|cx|cy|r|transform)="([^"]*)")x");
    // Each number of an attribute: "1234.57", "-73.24e-3", "78.63pt", inside "scale(…)".
    const std::regex number(R"x(-?[0-9]+(\.[0-9]+)?(e-3|pt)?)x");
    const std::regex separators(R"x([a-z]+\(|\)| )x");
    for (std::size_t i = 0; i < std::size(kWindows); ++i) {
        const Window& w = kWindows[i];
        SCOPED_TRACE(w.form);
        const std::string svg = rt::svgOf(rt::drawnBy(run(w.form, w.bar, w.values)),
                                          rt::Colouring::Paper, rt::kBlue, rt::kLightGrey, "ΑΒ");
        EXPECT_EQ(svg, inC[i]);
        int seen = 0;
        for (auto it = std::sregex_iterator(svg.begin(), svg.end(), attribute);
             it != std::sregex_iterator(); ++it, ++seen)
            for (auto n =
                     std::sregex_token_iterator((*it)[1].first, (*it)[1].second, separators, -1);
                 n != std::sregex_token_iterator(); ++n)
                EXPECT_TRUE(n->length() == 0 || std::regex_match(n->str(), number))
                    << (*it)[0].str();
        EXPECT_GE(seen, 5);
    }
    std::setlocale(LC_ALL, "C");
}

// A letter printed before a line still lies above it: every edition paints the drawing
// in its order, so the order decides which pixels a crossing shows.
TEST(Picture, LettersLieAboveTheLinesWhateverTheOrderTheyCameIn) {
    rt::Update u;
    u.print(1000, 1000, "Α");
    u.line(900, 1050, 1300, 1050);
    u.print(2000, 1000, "Β");
    u.circle(1100, 1100, 300);
    const std::vector<rt::Drawn> drawn = rt::drawnBy(u, rt::kLightGrey);
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[0].kind, rt::Drawn::Line);
    EXPECT_EQ(drawn[1].kind, rt::Drawn::Circle);
    EXPECT_EQ(drawn[2].text, "Α"); // the letters in the order they were printed
    EXPECT_EQ(drawn[3].text, "Β");
}

// The picture as ink, for a runtime with no SVG renderer: its size the SVG's at that
// resolution; every line and circle set as a window sets them at that scale; every letter
// filled inside its outline and nothing far from what is drawn.
TEST(Picture, AsInkTheSameDrawingAtAnyResolution) {
    for (const Window& w : kWindows)
        for (const int dpi : {96, 300, 600}) {
            SCOPED_TRACE(std::string(w.form) + " at " + std::to_string(dpi));
            const std::vector<rt::Drawn> drawn = rt::drawnBy(run(w.form, w.bar, w.values));
            const rt::Ink ink = rt::inkOf(drawn, dpi);
            const rt::TwipRect a = rt::pictureArea(drawn);
            const double k = dpi / 1440.0;
            ASSERT_EQ(ink.width, std::lround(a.w * k));
            ASSERT_EQ(ink.height, std::lround(a.h * k));
            if (dpi == rt::kPaperDpi) {
                EXPECT_EQ(ink.width, rt::paperPixels(a).width);
                EXPECT_EQ(ink.height, rt::paperPixels(a).height);
            }
            std::vector<rt::PixelRect> rects;
            for (const rt::Drawn& d : drawn) {
                if (d.kind == rt::Drawn::Line)
                    rt::rasterLine((d.x1 - a.x) * k, (d.y1 - a.y) * k, (d.x2 - a.x) * k,
                                   (d.y2 - a.y) * k, rt::penWidth(15 * k), ink.width, ink.height,
                                   rects);
                if (d.kind == rt::Drawn::Circle)
                    rt::rasterCircle((d.x1 - a.x) * k, (d.y1 - a.y) * k, d.x2 * k,
                                     rt::penWidth(15 * k), ink.width, ink.height, rects);
            }
            for (const rt::PixelRect& r : rects)
                for (int y = r.y; y < r.y + r.h; ++y)
                    for (int x = r.x; x < r.x + r.w; ++x)
                        ASSERT_EQ(ink.level[std::size_t(y) * ink.width + x], 255) << x << "," << y;
            // The margin is clear: a sixth of an inch round what is drawn, less a pen.
            const int clear = static_cast<int>(rt::kPictureMargin * k) - rt::penWidth(15 * k) - 1;
            for (int y = 0; y < ink.height; ++y)
                for (int x = 0; x < ink.width; ++x)
                    if (x < clear || y < clear || x >= ink.width - clear ||
                        y >= ink.height - clear) {
                        ASSERT_EQ(ink.level[std::size_t(y) * ink.width + x], 0) << x << "," << y;
                    }
        }
}

// A letter's ink: Α's two legs are black at their middle, its counter and the space
// beside it clear, its slanted edges shaded.
TEST(Picture, AsInkALetterFilledFromItsOutline) {
    const std::vector<rt::Drawn> drawn{{rt::Drawn::Text, 0, 0, 0, 0, 0, "Α"}};
    const rt::Ink ink = rt::inkOf(drawn, 1440); // a pixel a twip
    const rt::TwipRect a = rt::pictureArea(drawn);
    const double s = 150.0 / 2048, baseline = 1901 * s;
    const auto level = [&](double fx, double fy) { // a point in the font's units
        const int x = static_cast<int>(std::floor(fx * s - a.x));
        const int y = static_cast<int>(std::floor(baseline - fy * s - a.y));
        return ink.level[std::size_t(y) * ink.width + x];
    };
    EXPECT_EQ(level(630, 1450), 255); // the apex
    EXPECT_EQ(level(630, 460), 255);  // the bar, between 383 and 551 high
    EXPECT_EQ(level(630, 800), 0);    // the counter above the bar
    EXPECT_EQ(level(630, 200), 0);    // between the legs below it
    EXPECT_EQ(level(1400, 700), 0);   // past its right side
    int shaded = 0, black = 0;
    for (const std::uint8_t l : ink.level) {
        shaded += l > 0 && l < 255;
        black += l == 255;
    }
    EXPECT_GT(shaded, 20);
    // Its area: about a quarter of its 1260 × 1493-unit box at 150 twips the em.
    const double box = 1260 * s * 1493 * s;
    EXPECT_GT(black, 0.2 * box);
    EXPECT_LT(black, 0.45 * box);
}

// ---- The printed page --------------------------------------------------------------------

namespace {

// A UTF-8 text's letters, each as its bytes.
std::vector<std::string> lettersIn(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t n = 1;
        while (at + n < text.size() && (static_cast<unsigned char>(text[at + n]) & 0xC0) == 0x80)
            ++n;
        out.push_back(text.substr(at, n));
        at += n;
    }
    return out;
}

bool overlap(const rt::PaperBox& a, const rt::PaperBox& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// The page as every edition prints it: on the sheet, top to bottom caption, figure, link
// and values, nothing over anything else, the link whole and the values in two columns.
void expectLaidOut(const rt::PagePlan& plan, const std::string& caption, const std::string& link,
                   bool qr, const std::vector<std::pair<std::string, std::string>>& values) {
    std::vector<rt::PaperBox> boxes{plan.figure};
    if (qr) boxes.push_back(plan.qr.value());
    EXPECT_EQ(plan.qr.has_value(), qr);
    for (const rt::PaperText& t : plan.texts) {
        boxes.push_back(t.box);
        EXPECT_GT(t.baseline, t.box.y);
        EXPECT_LT(t.baseline, t.box.y + t.box.height);
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const rt::PaperBox& b = boxes[i];
        EXPECT_GE(b.x, 0);
        EXPECT_GE(b.y, 0);
        EXPECT_LE(b.x + b.width, plan.area.width + 1e-9) << i;
        EXPECT_LE(b.y + b.height, plan.area.height + 1e-9) << i;
        for (std::size_t k = 0; k < i; ++k)
            EXPECT_FALSE(overlap(b, boxes[k])) << i << " over " << k;
    }
    ASSERT_GE(plan.texts.size(), 2 + 2 * values.size());
    EXPECT_EQ(plan.texts[0].text, caption);
    EXPECT_LE(plan.texts[0].box.y + plan.texts[0].box.height, plan.figure.y);
    // The link's lines, under the figure: the link whole, each line as long as fits.
    const std::size_t lines = plan.texts.size() - 1 - 2 * values.size();
    std::string whole;
    for (std::size_t i = 1; i <= lines; ++i) {
        const rt::PaperText& t = plan.texts[i];
        EXPECT_GE(t.box.y, plan.figure.y + plan.figure.height);
        whole += t.text;
        if (i < lines) {
            const std::string next = lettersIn(plan.texts[i + 1].text).front();
            EXPECT_GT(t.box.x + rt::paperWidth(t.text + next, t.pt), plan.area.width) << i;
        }
    }
    EXPECT_EQ(whole, link);
    // The values below it, each text past the widest name.
    double widest = 0;
    for (const auto& [name, text] : values)
        widest = std::max(widest, rt::paperWidth(name, rt::kPrintedPage.valuesPt));
    double y = plan.texts[lines].box.y + plan.texts[lines].box.height;
    for (std::size_t v = 0; v < values.size(); ++v) {
        const rt::PaperText& name = plan.texts[1 + lines + 2 * v];
        const rt::PaperText& text = plan.texts[2 + lines + 2 * v];
        EXPECT_EQ(name.text, values[v].first);
        EXPECT_EQ(text.text, values[v].second);
        EXPECT_EQ(name.box.x, 0);
        EXPECT_NEAR(text.box.x, widest + rt::kPrintedPage.columnGapPt, 1e-9);
        EXPECT_EQ(name.box.y, text.box.y);
        EXPECT_GE(name.box.y, y);
        y = name.box.y + name.box.height;
    }
}

} // namespace

TEST(Paper, EveryWindowsPageOnTheSheetInOrderNothingOverAnything) {
    const std::string scheme = "schimatios:1/τραπέζιο/Α=60/Β=60/α=10/γ=5";
    const std::string address =
        "https://schimatios.example.gr/σχολείο/" + std::string(200, 'x') + "#" + scheme;
    for (const Window& w : kWindows) {
        const rt::Update u = run(w.form, w.bar, w.values);
        const rt::FormDesign& d = app::formClass(w.form)->design;
        const auto values = rt::valuesOf(d, [&](std::string_view box) {
            const std::string* t = u.textOf(std::string(box));
            return t ? *t : std::string();
        });
        const rt::TwipRect area = rt::pictureArea(rt::drawnBy(u));
        for (const auto& [link, qr] :
             {std::pair{scheme, false}, {address, true}, {address, false}}) {
            SCOPED_TRACE(std::string(w.form) + " " + link.substr(0, 12) + (qr ? " QR" : ""));
            const rt::PagePlan plan = rt::planPage(d.caption, area, link, qr, values);
            expectLaidOut(plan, std::string(d.caption), link, qr, values);
            // These figures all fit at their size: a point is 20 twips.
            EXPECT_NEAR(plan.figure.width, area.w / 20, 1e-9);
            EXPECT_NEAR(plan.figure.height, area.h / 20, 1e-9);
        }
    }
}

TEST(Paper, AFigureTheSheetCannotHoldIsBroughtDownToFit) {
    const std::vector<std::pair<std::string, std::string>> values{{"ΠΛΕΥΡΑ α:", "70"}};
    const struct {
        rt::TwipRect area;
        const char* row;
    } kCases[] = {
        {{0, 0, 20000, 2000}, "wide"},
        {{0, 0, 2000, 20000}, "tall"},
        {{0, 0, 40000, 40000}, "both"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.row);
        const rt::PagePlan plan = rt::planPage("ΤΕΤΡΑΓΩΝΟ", c.area, "schimatios:1/x", true, values);
        expectLaidOut(plan, "ΤΕΤΡΑΓΩΝΟ", "schimatios:1/x", true, values);
        EXPECT_LT(plan.figure.width, c.area.w / 20);
        EXPECT_NEAR(plan.figure.width / plan.figure.height, c.area.w / c.area.h, 1e-9);
    }
}

// The page is measured with the program's font (DejaVu Sans Condensed: 2048 units to the
// em, ascender 1901, descender 483, Β 1264 wide), every letter any window shows included.
TEST(Paper, MeasuredWithTheProgramsFontEveryLetterKnown) {
    EXPECT_NEAR(rt::paperLine(2048), 1901 + 483, 1e-9);
    EXPECT_NEAR(rt::paperAscent(2048), 1901, 1e-9);
    EXPECT_NEAR(rt::paperWidth("Β", 2048), 1264, 1e-9);
    EXPECT_NEAR(rt::paperWidth("ΒΒ", 10), 2 * rt::paperWidth("Β", 10), 1e-9);
    // A letter the font lacks is measured as half an em: none of these is.
    std::set<std::string> texts{"schimatios:1/τραπέζιο/Α=60/Β=60/α=10/γ=5", "0123456789,.-−°²"};
    for (const rt::FormClass* f : app::formClasses()) {
        texts.insert(std::string(f->design.caption));
        for (const rt::ControlDesign& c : f->design.controls)
            texts.insert(rt::spokenName(c));
    }
    for (const std::string& text : texts)
        for (const std::string& letter : lettersIn(text))
            EXPECT_NE(rt::paperWidth(letter, 2048), 1024) << letter << " in " << text;
}
