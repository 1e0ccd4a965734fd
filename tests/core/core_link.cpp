// A link to a figure window with its bars set: written and read back for every figure at
// its bars' ends and at random values, in each of the forms it travels in; what each kind
// of link not understood opens and says; what opening shows; and a seeded fuzz.
#include "forms.h"
#include "interaction.h"
#include "link.h"
#include "picture.h"

#include <gtest/gtest.h>
#include <map>
#include <random>

namespace {

using Values = std::map<std::string, int>;

// Collects an Opening's values into a map keyed by bar name, so a whole set is compared in one
// EXPECT_EQ whatever order readLink listed them in; a bar listed twice keeps its last value.
Values valuesOf(const app::Opening& o) {
    Values v;
    for (const auto& [bar, value] : o.values)
        v[std::string(bar)] = value;
    return v;
}

// The design's scroll bars, in the order its controls list them, as pointers into d.controls, so
// they are valid only while the design lives.
std::vector<const rt::ControlDesign*> barsOf(const rt::FormDesign& d) {
    std::vector<const rt::ControlDesign*> bars;
    for (const rt::ControlDesign& c : d.controls)
        if (c.kind == rt::ControlKind::ScrollBar) bars.push_back(&c);
    return bars;
}

// The link of a figure at these values, read back in every form it travels in.
void roundTrip(const rt::FormClass& f, const Values& values) {
    // values.at throws for a bar the map lacks, so the map passed in must name every bar the
    // design puts in its link.
    const std::string link =
        app::linkOf(f.design, [&](std::string_view bar) { return values.at(std::string(bar)); });
    // The same link in each wrapping it may arrive in: bare, percent-encoded, as a scheme link,
    // with "//" after the scheme, after a web page's "#" (encoded) and a file's "#" (not), and in
    // angle brackets with a newline after; readLink must find the same figure in every one.
    for (const std::string& carried :
         {link, app::percentEncoded(link), app::schemeLink(link), "schimatios://" + link,
          "https://school.example/schimatios/index.html#" + app::percentEncoded(link),
          "file:///home/teacher/schimatios.html#" + link, "<" + app::schemeLink(link) + ">\n"}) {
        SCOPED_TRACE(carried);
        const app::Opening o = app::readLink(carried);
        // ASSERT returns from roundTrip at the first wrapping that opens the wrong window, so a
        // null form is never read further.
        ASSERT_EQ(o.form, &f);
        EXPECT_EQ(o.problem, "");
        EXPECT_EQ(valuesOf(o), values);
        // moved counts the bars the link set; with every bar written it equals the number of
        // values.
        EXPECT_EQ(o.moved.size(), values.size()); // every bar is in the link
    }
}

} // namespace

TEST(Link, ReadableAsTheWindowLabelsItsBars) {
    const struct {
        const char* form;
        Values values;
        const char* link;
    } rows[] = {
        {"Formt", {{"hsbpleyra", 7}}, "1/τετράγωνο/α=7"},
        {"Formk", {{"hsbR", 3}}, "1/κύκλος/R=3"},
        {"Formo", {{"hsbpleyraa", 7}, {"hsbpleyrab", 4}}, "1/ορθογώνιο-παραλληλόγραμμο/α=7/β=4"},
        {"Formangle", {{"hsbgonia", 41}}, "1/γωνία/ω=41"},
        {"Formparal",
         {{"hsbpleurac", 5}, {"hsbpleurad", 3}, {"hsbgonia1", 60}},
         "1/πλάγιο-παραλληλόγραμμο/α=5/β=3/φ=60"},
        {"Formtri",
         {{"hsbgoniaa", 50}, {"hsbgoniag", 60}, {"hsbpleurab", 5}},
         "1/τρίγωνο/Α=50/Γ=60/β=5"},
        {"Formtra",
         {{"hsbgoniaa", 60}, {"hsbgoniab", 70}, {"hsbpleuraa", 10}, {"hsbpleurag", 4}},
         "1/τραπέζιο/Α=60/Β=70/α=10/γ=4"},
        {"Formline", {{"hsbmhkos", 7097}, {"hsbdief", 4650}}, "1/ευθύγραμμο-τμήμα/ΑΒ=70.97/φ=46.5"},
        {"Formline", {{"hsbmhkos", 10000}, {"hsbdief", 5}}, "1/ευθύγραμμο-τμήμα/ΑΒ=100/φ=0.05"},
    };
    // Each expected link pins the version prefix, the figure's name with its words joined by
    // hyphens, each bar's letter and its scale: Formline's bars hold hundredths, so 7097 is
    // written 70.97, 4650 as 46.5 with its trailing zero dropped, and 10000 as 100.
    for (const auto& r : rows) {
        const std::string link =
            app::linkOf(app::formClass(r.form)->design,
                        [&](std::string_view b) { return r.values.at(std::string(b)); });
        EXPECT_EQ(link, r.link);
    }
    // Only the Greek letters are escaped; digits, "/", "=" and Latin letters pass as they are, and
    // schemeLink puts "schimatios:" before the encoded link.
    EXPECT_EQ(app::percentEncoded("1/τετράγωνο/α=7"),
              "1/%CF%84%CE%B5%CF%84%CF%81%CE%AC%CE%B3%CF%89%CE%BD%CE%BF/%CE%B1=7");
    EXPECT_EQ(app::schemeLink("1/κύκλος/R=3"),
              "schimatios:1/%CE%BA%CF%8D%CE%BA%CE%BB%CE%BF%CF%82/R=3");
}

TEST(Link, EveryFigureAtItsBarsEndsAndAtRandom) {
    // A fixed seed draws the same random values on every run, so a failure recurs.
    std::mt19937 random(20261210);
    for (const rt::FormClass* f : app::figureClasses()) {
        SCOPED_TRACE(std::string(f->name()));
        Values low, high;
        for (const rt::ControlDesign* b : barsOf(f->design)) {
            // Each bar needs its letter in the link; a bar without one fails here, naming it.
            ASSERT_FALSE(b->linkName.empty()) << b->name << " has no letter for links";
            low[std::string(b->name)] = b->min;
            high[std::string(b->name)] = b->max;
        }
        roundTrip(*f, low);
        roundTrip(*f, high);
        // The rounds are 50 divided by corekit::Sample::every(): at 1 each figure gets 50, and
        // above 50 the integer division leaves none.
        for (int n = 0; n < 50 / corekit::Sample::every(); ++n) {
            Values any;
            for (const rt::ControlDesign* b : barsOf(f->design))
                any[std::string(b->name)] = std::uniform_int_distribution(b->min, b->max)(random);
            roundTrip(*f, any);
        }
    }
}

// What a teacher may type by hand: capitals, no accents, blanks, a Latin keyboard's
// letters, a comma for the point, the degree sign, a slash at the end.
TEST(Link, ReadAsATeacherTypesIt) {
    // Rows show readLink folding capitals, dropping accents, taking a space or "_" for "-", Latin
    // a, b, A, G, AB for α, β, Α, Γ, ΑΒ, a comma for the point, "°" and a final "/" ignored, 4.0
    // read as 4, and 0001 as version 1; a bar the link leaves out stays at 1, which for φ is
    // 0.01°, not its 0° minimum.
    const struct {
        const char* text;
        const char* form;
        Values values;
    } rows[] = {
        {"1/ΤΕΤΡΑΓΩΝΟ/α=7", "Formt", {{"hsbpleyra", 7}}},
        {"1/τετραγωνο/a=7/", "Formt", {{"hsbpleyra", 7}}},
        {"1/Ευθύγραμμο τμήμα/ΑΒ=70,97/φ=46.45°",
         "Formline",
         {{"hsbmhkos", 7097}, {"hsbdief", 4645}}},
        {"1/ευθυγραμμο_τμημα/AB=5", "Formline", {{"hsbmhkos", 500}, {"hsbdief", 1}}},
        {"1/τρίγωνο/A=50°/G=60/b=5",
         "Formtri",
         {{"hsbgoniaa", 50}, {"hsbgoniag", 60}, {"hsbpleurab", 5}}},
        {"1/τρίγωνο/β=5", "Formtri", {{"hsbgoniaa", 1}, {"hsbgoniag", 1}, {"hsbpleurab", 5}}},
        {"schimatios:1%2F%CE%BA%CF%8D%CE%BA%CE%BB%CE%BF%CF%82%2FR%3D4", "Formk", {{"hsbR", 4}}},
        {"SCHIMATIOS:1/κυκλος/R=4.0", "Formk", {{"hsbR", 4}}},
        {"file:///home/teacher/schimatios.html#schimatios:1/κύκλος/R=4", "Formk", {{"hsbR", 4}}},
        // The README's two examples.
        {"1/τραπέζιο/Α=60/Β=70/α=5/γ=4",
         "Formtra",
         {{"hsbgoniaa", 60}, {"hsbgoniab", 70}, {"hsbpleuraa", 5}, {"hsbpleurag", 4}}},
        {"1/ευθύγραμμο-τμήμα/ΑΒ=70.5/φ=30", "Formline", {{"hsbmhkos", 7050}, {"hsbdief", 3000}}},
        {"0001/τετράγωνο/α=7", "Formt", {{"hsbpleyra", 7}}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        const app::Opening o = app::readLink(r.text);
        // ASSERT ends the test at the first row that opens the wrong window, before its values are
        // compared.
        ASSERT_EQ(o.form, app::formClass(r.form));
        EXPECT_EQ(o.problem, "");
        EXPECT_EQ(valuesOf(o), r.values);
    }
}

// Every kind of link not understood: the menu, or the figure with the values understood;
// one Greek sentence saying what was not.
TEST(Link, WhatIsNotUnderstoodIsSaidInOneSentence) {
    // A missing version and version 0 are one problem; any longer run of digits is a newer
    // version, even one no integer holds; a bad escape or bytes that are not text make the whole
    // link unreadable; a refused value leaves its bar at 1, and a repeated letter keeps the first;
    // a long value is cut with an ellipsis and a newline shows as "?"; a "/" inside a value splits
    // it, so its tail is read as another bar.
    const struct {
        std::string text;
        const char* form; // nullptr: the menu
        Values values;
        const char* problem;
    } rows[] = {
        {"", nullptr, {}, ""},
        {"https://school.example/schimatios/", nullptr, {}, ""},
        {"https://school.example/schimatios/#", nullptr, {}, ""},
        {"τετράγωνο/α=7",
         nullptr,
         {},
         "Ο σύνδεσμος «τετράγωνο/α=7» δεν αρχίζει με τον αριθμό της έκδοσής του."},
        {"0/τετράγωνο/α=7",
         nullptr,
         {},
         "Ο σύνδεσμος «0/τετράγωνο/α=7» δεν αρχίζει με τον αριθμό της έκδοσής του."},
        {"2/τετράγωνο/α=7",
         nullptr,
         {},
         "Ο σύνδεσμος γράφτηκε για νεότερη έκδοση του προγράμματος (2) και δεν ανοίγει σε αυτήν."},
        // A version of any length is a version: a later one, however large.
        {"123456789012345678901234567890/τετράγωνο/α=7",
         nullptr,
         {},
         "Ο σύνδεσμος γράφτηκε για νεότερη έκδοση του προγράμματος "
         "(123456789012345678901234567890) και δεν ανοίγει σε αυτήν."},
        {"1", nullptr, {}, "Ο σύνδεσμος «1» δεν λέει ποιο σχήμα ανοίγει."},
        {"1/κύβος/α=3", nullptr, {}, "Δεν υπάρχει σχήμα «κύβος» στο πρόγραμμα."},
        {"1/%CE%BA%CF", nullptr, {}, "Ο σύνδεσμος «1/%CE%BA%CF» δεν διαβάζεται."},
        {"1/%ZZ", nullptr, {}, "Ο σύνδεσμος «1/%ZZ» δεν διαβάζεται."},
        {"1/%FF%FE", nullptr, {}, "Ο σύνδεσμος «1/%FF%FE» δεν διαβάζεται."},
        {"1/τετράγωνο/α=12",
         "Formt",
         {{"hsbpleyra", 1}},
         "Από τον σύνδεσμο δεν έγιναν δεκτά: «α=12» (από 1 έως 10)."},
        {"1/τρίγωνο/Α=50/Γ=95/β=5/ω=3",
         "Formtri",
         {{"hsbgoniaa", 50}, {"hsbgoniag", 1}, {"hsbpleurab", 5}},
         "Από τον σύνδεσμο δεν έγιναν δεκτά: «Γ=95» (από 1° έως 89°), «ω=3» (άγνωστη μπάρα)."},
        {"1/ευθύγραμμο-τμήμα/ΑΒ=70.975/φ=181",
         "Formline",
         {{"hsbmhkos", 1}, {"hsbdief", 1}},
         "Από τον σύνδεσμο δεν έγιναν δεκτά: «ΑΒ=70.975» (όχι αριθμός της μπάρας), «φ=181» (από 0° "
         "έως 180°)."},
        {"1/τετράγωνο/α=3/α=4",
         "Formt",
         {{"hsbpleyra", 3}},
         "Από τον σύνδεσμο δεν έγιναν δεκτά: «α=4» (δεύτερη φορά)."},
        {"1/τετράγωνο/α",
         "Formt",
         {{"hsbpleyra", 1}},
         "Από τον σύνδεσμο δεν έγιναν δεκτά: «α» (άγνωστη μπάρα)."},
        {"1/τετράγωνο/α=7.5",
         "Formt",
         {{"hsbpleyra", 1}},
         "Από τον σύνδεσμο δεν έγιναν δεκτά: «α=7.5» (όχι αριθμός της μπάρας)."},
        {"1/τετράγωνο/α=<script>alert(1)</script>",
         "Formt",
         {{"hsbpleyra", 1}},
         "Από τον σύνδεσμο δεν έγιναν δεκτά: «α=<script>alert(1)<» (όχι αριθμός της μπάρας), "
         "«script» (άγνωστη μπάρα)."},
        {"1/τετράγωνο/α=" + std::string(40, '9'),
         "Formt",
         {{"hsbpleyra", 1}},
         "Από τον σύνδεσμο δεν έγιναν δεκτά: «α=9999999999999999999999…» (όχι αριθμός της "
         "μπάρας)."},
        {"1/τετράγωνο/α=%0A7",
         "Formt",
         {{"hsbpleyra", 1}},
         "Από τον σύνδεσμο δεν έγιναν δεκτά: «α=?7» (όχι αριθμός της μπάρας)."},
        {"1/τετράγωνο/α=99999999999",
         "Formt",
         {{"hsbpleyra", 1}},
         "Από τον σύνδεσμο δεν έγιναν δεκτά: «α=99999999999» (όχι αριθμός της μπάρας)."},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        const app::Opening o = app::readLink(r.text);
        // A null form in the row means the menu, so readLink must choose no window.
        EXPECT_EQ(o.form, r.form ? app::formClass(r.form) : nullptr);
        EXPECT_EQ(o.problem, r.problem);
        // Values are compared only when a window opens; the menu has none.
        if (r.form) {
            EXPECT_EQ(valuesOf(o), r.values);
        }
    }
}

// Opening shows what moving each bar there by hand shows; the trapezium that refuses says
// so once, with one beep.
TEST(Link, OpeningShowsTheStateTheBarsWouldBringAndTheNoticeOnce) {
    const app::Opening triangle = app::readLink("1/τρίγωνο/Α=50/Γ=60/β=5");
    // Both updates use "," as the decimal separator, so their text boxes can be compared character
    // for character.
    const rt::Update shown = app::openingUpdate(triangle, ",");
    // Running the Change handler of one bar on all three values gives what moving that bar by hand
    // shows, the state opening must reproduce.
    const rt::Update byHand = (*triangle.form->handlerFor("hsbpleurab", rt::Event::Change))(
        rt::BarValues({{"hsbgoniaa", 50}, {"hsbgoniag", 60}, {"hsbpleurab", 5}}, ","));
    for (const char* box : {"txtgoniab", "txtpleuraa", "txtpleurag", "txtk", "per", "emb"}) {
        ASSERT_TRUE(shown.textOf(box)) << box;
        EXPECT_EQ(*shown.textOf(box), *byHand.textOf(box)) << box;
    }
    EXPECT_EQ(rt::drawnBy(shown), rt::drawnBy(byHand));

    // This link's values are all within their bars' ranges, so reading raises no problem; the
    // refusal comes only when the window works out the shape.
    const app::Opening refusing = app::readLink("1/τραπέζιο/Α=60/Β=70/α=3/γ=5");
    ASSERT_EQ(refusing.problem, "");
    int beeps = 0, notices = 0;
    const rt::Update opened = app::openingUpdate(refusing, ".");
    for (const rt::Step& s : opened.steps()) {
        // Each bool comparison adds 1 or 0, so the loop counts beeps and showings of Formm.
        beeps += s.kind == rt::Step::Beep;
        notices += s.kind == rt::Step::Show && s.name == "Formm";
    }
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(notices, 1);
    // A figure that does not exist opens the menu, and its opening update has no steps at all.
    EXPECT_EQ(app::openingUpdate(app::readLink("1/κύβος"), ".").steps().size(), 0u);
}

// Random bytes and links cut, doubled and changed at random: nothing throws, a window is
// chosen only with values in its bars' ranges, and whatever was not understood is said.
TEST(Link, SeededFuzzFindsNoCrashAndNoValueOutOfRange) {
    std::mt19937 random(1210);
    // Any of the 256 byte values, zero and bytes that are not valid UTF-8 included.
    const auto byte = [&] {
        return static_cast<char>(std::uniform_int_distribution(0, 255)(random));
    };
    // One seed link for each figure, every bar at its max; the lambda's 0 is for a name that
    // matches no bar.
    std::vector<std::string> seeds;
    for (const rt::FormClass* f : app::figureClasses())
        seeds.push_back(app::linkOf(f->design, [&](std::string_view bar) {
            for (const rt::ControlDesign* b : barsOf(f->design))
                if (b->name == bar) return b->max;
            return 0;
        }));
    for (int n = 0; n < 20000 / corekit::Sample::every(); ++n) {
        std::string text = seeds[n % seeds.size()];
        // Every third text starts from the percent-encoded link, so escapes are mutated too.
        if (n % 3 == 2) text = app::percentEncoded(text);
        const int changes = std::uniform_int_distribution(1, 6)(random);
        // Between 1 and 6 edits, stopping early if an erase leaves the text empty, since "at"
        // needs at least one byte.
        for (int k = 0; k < changes && !text.empty(); ++k) {
            const std::size_t at =
                std::uniform_int_distribution<std::size_t>(0, text.size() - 1)(random);
            switch (std::uniform_int_distribution(0, 4)(random)) {
            case 0:
                text[at] = byte();
                break;
            case 1:
                // Removes 1 to 4 bytes; erase stops at the end of the string when fewer remain.
                text.erase(at, 1 + at % 4);
                break;
            case 2:
                // "°" takes two bytes, so at % 7 == 6 inserts only its first byte, a broken
                // sequence.
                text.insert(at, std::string(1, "/=%.,-°"[at % 7]));
                break;
            case 3:
                // Inserts a copy of the text before "at" at that point, doubling the prefix; at 0
                // it inserts nothing.
                text.insert(at, text.substr(0, at));
                break;
            default:
                text.insert(at, 1, byte());
                break;
            }
        }
        SCOPED_TRACE(text);
        app::Opening o;
        ASSERT_NO_THROW(o = app::readLink(text));
        // Only an opened window has values to check against ranges.
        if (!o.form) continue;
        // Each value is checked against the bar of the same name; a name matching no bar is not
        // checked.
        for (const auto& [bar, value] : o.values)
            for (const rt::ControlDesign* b : barsOf(o.form->design))
                if (b->name == bar) {
                    ASSERT_TRUE(value >= b->min && value <= b->max) << bar;
                }
        // Whatever readLink accepted, building the window's opening must not throw either.
        ASSERT_NO_THROW(app::openingUpdate(o, ","));
    }
}
