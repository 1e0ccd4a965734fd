// The program carried out: what every edition's runtime is asked to do, and in which order,
// for the lifecycle of the windows, a handler's update, the keys' answers, the rest rule,
// a link at start and the zoom, against a runtime with no toolkit (fakeruntime.h).
#include "fakeruntime.h"
#include "forms.h"
#include "spoken.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using corekit::FakeRuntime;
using Log = std::vector<std::string>;

// The log's lines that begin with one of these operations.
Log only(const Log& log, std::initializer_list<std::string_view> ops) {
    Log out;
    for (const std::string& line : log)
        for (const std::string_view op : ops)
            if (line.rfind(std::string(op) + " ", 0) == 0 || line == op) out.push_back(line);
    return out;
}

struct Session {
    FakeRuntime ui;
    app::Session program{ui, "."};
    explicit Session(std::string_view link = {}) { program.start(link); }
    // Opens a figure through its menu button, as a pupil does.
    void open(std::string_view form) {
        const app::Way way = app::wayTo(form);
        program.clicked(way.from, way.opens);
    }
    std::vector<std::string> loaded() const {
        std::vector<std::string> out;
        for (const std::string_view f : program.loadedForms())
            out.emplace_back(f);
        return out;
    }
};

rt::KeyPress key(std::string_view name) {
    return *rt::keyPressNamed(name);
}

TEST(Lifecycle, StartsOnTheMenuAloneWithNothingComputed) {
    Session r;
    EXPECT_EQ(r.loaded(), (std::vector<std::string>{"Form1"}));
    const Log log = r.ui.take();
    EXPECT_EQ(
        only(log, {"load", "show", "focus"}),
        (Log{"load Form1", "show Form1",
             "focus Form1 " + std::string(rt::firstFocus(*r.program.design("Form1"))->name)}));
    EXPECT_TRUE(only(log, {"setText", "repaint", "beep", "timer"}).empty());
}

// Every figure opens where the menu stood, before the menu goes, and goes back the same
// way, from its design each time.
TEST(Lifecycle, EveryFigureOpensInTheMenusPlaceAndGoesBack) {
    for (const rt::FormClass* f : app::figureClasses()) {
        const std::string form(f->name());
        Session r;
        const rt::ScreenRect menu = r.ui.at("Form1").frame();
        r.ui.take();
        r.open(form);
        EXPECT_EQ(only(r.ui.take(), {"beep", "load", "show", "unload"}),
                  (Log{"beep", "load " + form, "show " + form, "unload Form1"}));
        EXPECT_EQ(r.ui.at(form).placed.x, menu.x) << form;
        EXPECT_EQ(r.ui.at(form).placed.y, menu.y) << form;
        r.program.clicked(form, app::wayTo(form).back);
        EXPECT_EQ(only(r.ui.take(), {"beep", "load", "show", "unload"}),
                  (Log{"beep", "load Form1", "show Form1", "unload " + form}));
        r.open(form);
        for (const rt::ControlDesign& c : f->design.controls)
            if (c.kind == rt::ControlKind::TextBox) {
                EXPECT_EQ(r.ui.at(form).boxes[std::string(c.name)], c.text);
            }
    }
}

TEST(Lifecycle, TheCreditsOpenOnceAndStayAboveWhicheverWindowIsWorked) {
    Session r;
    const app::Way credits = app::wayTo("Formd");
    r.program.clicked(credits.from, credits.opens);
    r.program.clicked(credits.from, credits.opens);
    EXPECT_EQ(std::count(r.ui.log.begin(), r.ui.log.end(), "load Formd"), 1);
    EXPECT_EQ(r.ui.at("Formd").above, "Form1");
    r.open("Formt");
    EXPECT_EQ(r.ui.at("Formd").above, "Formt");
    // (passed on before the menu goes, which a system may take its owned windows down with)
    const Log log = only(r.ui.take(), {"keepAbove", "unload"});
    EXPECT_LT(std::find(log.begin(), log.end(), "keepAbove Formd Formt") - log.begin(),
              std::find(log.begin(), log.end(), "unload Form1") - log.begin());
    r.program.clicked("Formt", app::wayTo("Formt").back);
    EXPECT_EQ(r.ui.at("Formd").above, "Form1");
    EXPECT_EQ(r.loaded(), (std::vector<std::string>{"Form1", "Formd"}));
    r.program.clicked("Formd", credits.back.empty() ? "Command1(1)" : credits.back);
}

TEST(Lifecycle, EndStopsEverythingAndNothingComesAfter) {
    Session r;
    r.program.clicked(app::wayTo("Formd").from, app::wayTo("Formd").opens);
    r.ui.take();
    r.program.clicked("Form1", "Command4");
    EXPECT_EQ(r.ui.take(), (Log{"beep", "end"}));
    EXPECT_TRUE(r.program.ended());
    r.program.clicked("Form1", "Command2");
    r.program.timerDue("Form1");
    EXPECT_FALSE(r.program.key("Form1", "Command2", key("Enter")));
    EXPECT_TRUE(r.ui.take().empty());
}

TEST(Lifecycle, TheProgramEndsWhenItsLastWindowIsClosed) {
    Session r;
    r.program.clicked(app::wayTo("Formd").from, app::wayTo("Formd").opens);
    r.program.closed("Form1");
    EXPECT_EQ(r.ui.ends, 0);
    EXPECT_EQ(r.ui.at("Formd").above, "");
    r.program.closed("Formd");
    EXPECT_EQ(r.ui.ends, 1);
}

// A handler's update, step by step: the boxes in its order, the drawing repainted once
// where it was and is, the rest wait started; then, at rest, the changed boxes said once.
TEST(Update, IsCarriedOutInOrderAndSaidOnceAtRest) {
    Session r;
    r.open("Formt");
    // As it opens, a figure window says what its drawing shows, once.
    EXPECT_EQ(r.ui.announced, (std::vector<std::string>{r.program.description("Formt")}));
    r.ui.announced.clear();
    r.ui.take();
    r.program.moved("Formt", "hsbpleyra", 7, rt::Event::Scroll);
    const Log log = r.ui.take();
    EXPECT_EQ(only(log, {"setText", "repaint", "timer"}),
              (Log{"timer Formt 700", "setText Formt txtpleyra  7", "setText Formt emb  49",
                   "setText Formt per  28", "repaint Formt"}));
    EXPECT_EQ(r.ui.at("Formt").description, r.program.description("Formt"));
    r.program.thumb("Formt", "hsbpleyra", true);
    r.program.timerDue("Formt");
    EXPECT_TRUE(r.ui.announced.empty()); // the thumb held: not at rest
    EXPECT_EQ(r.ui.at("Formt").timer, rt::kRestMs);
    r.program.thumb("Formt", "hsbpleyra", false);
    r.program.timerDue("Formt");
    ASSERT_EQ(r.ui.announced.size(), 1u);
    EXPECT_NE(r.ui.announced[0].find(" 49"), std::string::npos) << r.ui.announced[0];
    r.program.timerDue("Formt");
    EXPECT_EQ(r.ui.announced.size(), 1u);
    // The same value again is no move.
    r.ui.take();
    r.program.moved("Formt", "hsbpleyra", 7, rt::Event::Change);
    EXPECT_TRUE(r.ui.take().empty());
}

TEST(Update, TheTrapeziumsNoticeComesOnceAndItsButtonClosesIt) {
    Session r;
    r.open("Formtra");
    r.program.moved("Formtra", "hsbpleurag", 5, rt::Event::Change); // γ 5 over α 1
    r.program.moved("Formtra", "hsbpleurag", 6, rt::Event::Change);
    EXPECT_EQ(std::count(r.ui.log.begin(), r.ui.log.end(), "load Formm"), 1);
    EXPECT_EQ(r.ui.beeps, 2 + 1); // the menu's button, then a beep a refusal
    EXPECT_EQ(r.ui.at("Formm").above, "Formtra");
    EXPECT_TRUE(r.program.key("Formm", "", key("Escape")));
    EXPECT_FALSE(r.program.isLoaded("Formm"));
    EXPECT_TRUE(r.program.isLoaded("Formtra"));
}

// What a key does, carried out: the program's answer, the same in every edition.
TEST(Keys, AreAnsweredAndCarriedOut) {
    Session r;
    r.open("Formt");
    const std::vector<const rt::ControlDesign*> order = rt::tabOrder(*r.program.design("Formt"));
    const std::string back(app::wayTo("Formt").back);
    const auto after = [&](std::string_view name, int by) {
        const auto at =
            std::find_if(order.begin(), order.end(), [&](auto* c) { return c->name == name; });
        const auto n = static_cast<std::ptrdiff_t>(order.size());
        return "focus Formt " +
               std::string(
                   order[static_cast<std::size_t>(((at - order.begin()) + by + n) % n)]->name);
    };
    struct Row {
        std::string focused, key;
        Log expected;
    } rows[] = {
        {"hsbpleyra", "End", {"setBar Formt hsbpleyra 10", "setText Formt emb  100"}},
        {"hsbpleyra", "Home", {"setBar Formt hsbpleyra 1", "setText Formt emb  1"}},
        {"hsbpleyra", "Ctrl+ArrowDown", {"setBar Formt hsbpleyra 2", "setText Formt emb  4"}},
        {"hsbpleyra", "Tab", {after("hsbpleyra", 1)}},
        {"hsbpleyra", "Shift+Tab", {after("hsbpleyra", -1)}},
        {back, "ArrowDown", {after(back, 1)}},
        {back, "ArrowRight", {after(back, 1)}},
        {back, "ArrowUp", {after(back, -1)}},
        {back, "ArrowLeft", {after(back, -1)}},
    };
    for (const Row& row : rows) {
        r.ui.take();
        EXPECT_TRUE(r.program.key("Formt", row.focused, key(row.key))) << row.key;
        EXPECT_EQ(only(r.ui.take(), {"setBar", "focus", "setText Formt emb"}), row.expected)
            << row.focused << " " << row.key;
    }
    // A box's own keys stay the toolkit's: the caret, the selection.
    EXPECT_FALSE(r.program.key("Formt", "emb", key("ArrowLeft")));
    EXPECT_FALSE(r.program.key("Formt", "emb", key("Ctrl+KeyC"), true));
    // Enter presses the focused button: back to the menu.
    EXPECT_TRUE(r.program.key("Formt", back, key("Enter")));
    EXPECT_EQ(r.loaded(), (std::vector<std::string>{"Form1"}));
}

TEST(Keys, TheWheelMovesABarAUnitANotch) {
    Session r;
    r.open("Formk");
    r.program.wheel("Formk", "hsbR", -3); // towards the person: towards Max
    EXPECT_EQ(r.program.value("Formk", "hsbR"), 4);
    r.program.wheel("Formk", "hsbR", 10);
    EXPECT_EQ(r.program.value("Formk", "hsbR"), 1);
    EXPECT_EQ(r.ui.at("Formk").bars["hsbR"], 1);
}

// A link at start: its window with its bars set before what they show is carried out; a
// link not understood says so in a message that waits for nothing, and the keys work on.
TEST(Start, ALinkOpensItsWindowAndABadOneIsToldBesideIt) {
    Session good("1/τετράγωνο/α=7");
    EXPECT_EQ(good.loaded(), (std::vector<std::string>{"Formt"}));
    const Log log = only(good.ui.take(), {"setBar", "setText Formt emb", "tell"});
    EXPECT_EQ(log, (Log{"setBar Formt hsbpleyra 7", "setText Formt emb  49"}));
    EXPECT_EQ(good.ui.link, "1/τετράγωνο/α=7");

    Session bad("1/τετράγωνο/α=12");
    EXPECT_EQ(bad.loaded(), (std::vector<std::string>{"Formt"}));
    ASSERT_EQ(bad.ui.told.size(), 1u);
    EXPECT_NE(bad.ui.told[0].find("α=12"), std::string::npos);
    EXPECT_TRUE(bad.program.key("Formt", "hsbpleyra", key("Tab")));
    EXPECT_TRUE(bad.program.key("Formt", "hsbpleyra", key("Ctrl+ArrowDown")));
    EXPECT_EQ(bad.program.value("Formt", "hsbpleyra"), 2);

    Session none("1/κύβος/α=3");
    EXPECT_EQ(none.loaded(), (std::vector<std::string>{"Form1"}));
    EXPECT_EQ(none.ui.told.size(), 1u);
}

TEST(Start, ALinkOpenedLaterTakesThePlaceOfWhatIsOpenWithoutEnding) {
    Session r;
    r.open("Formk");
    r.program.openLink("1/τρίγωνο/Α=50/Γ=60/β=5");
    EXPECT_EQ(r.ui.ends, 0);
    EXPECT_EQ(r.loaded(), (std::vector<std::string>{"Formtri"}));
    EXPECT_EQ(r.program.value("Formtri", "hsbgoniaa"), 50);
}

// The address follows the window being worked when it opens or closes and when its bars
// come to rest, never a step at a time.
TEST(Start, TheLinkFollowsTheBarsAtRestOnly) {
    Session r;
    r.open("Formt");
    EXPECT_EQ(r.ui.link, "1/τετράγωνο/α=1");
    r.program.moved("Formt", "hsbpleyra", 5, rt::Event::Scroll);
    EXPECT_EQ(r.ui.link, "1/τετράγωνο/α=1");
    r.program.timerDue("Formt");
    EXPECT_EQ(r.ui.link, "1/τετράγωνο/α=5");
    r.program.clicked("Formt", app::wayTo("Formt").back);
    EXPECT_EQ(r.ui.link, "");
}

// The zoom: a larger step that some window would not fit is not taken; a window opened at
// a zoom its screen cannot hold opens at the largest that fits; grown, it stays on its
// screen; maximised, it takes the zoom as the others do.
TEST(Zoom, StepsThatFitOpensAtWhatFitsAndStaysOnTheScreen) {
    Session r;
    r.open("Formt");
    const rt::FormDesign& square = *r.program.design("Formt");
    for (int i = 0; i < 10; ++i)
        r.program.key("Formt", "", key("Ctrl+Equal"));
    // 1280 × 1024 holds the square at 3 (1206 × 918 and the frame), not at 4.
    EXPECT_EQ(r.program.zoom(), 3);
    EXPECT_EQ(r.ui.at("Formt").placed.width, rt::zoomedClient(square, 3).width);
    // On a small screen the next window opens at the largest zoom it fits.
    // (the menu at 2 is 784 × 562, 800 × 600 with its frame; at 1.5 it is 604 × 460)
    r.ui.screen = {0, 0, 700, 500};
    r.program.clicked("Formt", app::wayTo("Formt").back);
    const rt::ScreenRect menu = rt::zoomedClient(*r.program.design("Form1"), 1.5);
    EXPECT_EQ(r.ui.at("Form1").placed.width, menu.width);
    EXPECT_EQ(r.ui.at("Form1").fit.scale, 1.5);
    // Back to a large screen, a step down and one up: the menu grows about its middle, kept
    // on the screen.
    r.ui.screen = {0, 0, 1280, 1024};
    r.program.key("Form1", "", key("Ctrl+Minus"));
    r.ui.at("Form1").placed.x = 1000;
    r.program.key("Form1", "", key("Ctrl+Equal"));
    const rt::WindowPlace& p = r.ui.at("Form1").placed;
    EXPECT_EQ(p.width, rt::zoomedClient(*r.program.design("Form1"), 3).width);
    EXPECT_LE(p.x + p.width + 2 * r.ui.border, 1280);
    // Maximised, the window fills its screen and does not stand in the way of a step.
    r.program.key("Form1", "", key("Ctrl+Digit0"));
    r.ui.at("Form1").isMaximised = true;
    r.program.key("Form1", "", key("Ctrl+Equal"));
    EXPECT_EQ(r.program.zoom(), 1.25);
    const rt::ScreenRect filled = r.ui.at("Form1").client();
    EXPECT_EQ(
        r.ui.at("Form1").fit.scale,
        std::min(double(filled.width) / rt::zoomedClient(*r.program.design("Form1"), 1).width,
                 double(filled.height) / rt::zoomedClient(*r.program.design("Form1"), 1).height));
}

TEST(Worksheet, TheFiguresMenuAndItsCommandsGoToTheRuntime) {
    Session r;
    r.open("Formtri");
    r.ui.take();
    r.program.menu("Formtri");
    EXPECT_TRUE(r.program.key("Formtri", "", key("Ctrl+KeyC")));
    EXPECT_TRUE(r.program.key("Formtri", "", key("Ctrl+KeyS")));
    EXPECT_TRUE(r.program.key("Formtri", "", key("Ctrl+KeyP")));
    r.program.command("Formtri", rt::Command::CopyLink);
    EXPECT_EQ(r.ui.take(),
              (Log{"openMenu Formtri " +
                       std::to_string(rt::figureMenu(*r.program.design("Formtri")).size()),
                   "copyFigure Formtri", "saveFigure Formtri", "printFigure Formtri",
                   "copyLink " + r.program.link("Formtri")}));
    r.program.menu("Form1"); // none on the menu
    EXPECT_TRUE(r.ui.take().empty());
}

} // namespace
