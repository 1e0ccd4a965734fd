// The forms runtime: scroll bar notifications from real input, the drawing surface,
// loading and unloading forms from their designs.
#include "testkit.h"

#include "integer.h"
#include "numfmt.h"

#include <QPainter>
#include <QWheelEvent>

using namespace testkit;

namespace {

// A small form to exercise the runtime alone.
const rt::FormDesign& probeDesign() {
    // Geometry is in units the window divides by 15 to get pixels: the bar at 240, 360, sized 255
    // by 3135, becomes QRect(16, 24, 17, 209) below. The focus order in tabOrderFollowsTabIndex
    // follows the number after each control's geometry (txt 0, Command1 1, hsb 2). The label spans
    // x 0 to 1500 at y 3600, so it overlaps the text box that starts at x 900.
    static const rt::FormDesign d{
        .name = "Probe",
        .caption = "Probe",
        .width = 3000,
        .height = 4000,
        .controls = {
            rt::label("Label1", 0, 3600, 1500, 255, 5, "ΠΕΡΙΜΕΤΡΟΣ:"),
            rt::scrollBar("hsb", 240, 360, 255, 3135, 2, 1, 10, 1),
            rt::textBox("txt", 900, 3600, 735, 285, 0, "α"),
            rt::button("Command1", 2000, 3300, 975, 615, 1, rt::kBackPicture, "Πίσω"),
        }};
    return d;
}

// A second window, so that the probe's is not the program's last.
const rt::FormClass& otherClass() {
    static const rt::FormDesign d{
        .name = "Other", .caption = "Other", .width = 1500, .height = 1500};
    static const rt::FormClass f{d, {}};
    return f;
}

// What the probe's handlers saw: the table holds plain functions, so they report here;
// what the Change handler does besides.
struct Seen {
    int scrolls = 0, changes = 0, clicks = 0;
    // When set, the Change handler also calls rt::mul16(300, 200), which runtimeErrorIsReported
    // expects to raise the overflow error.
    bool overflowOnChange = false;
    std::vector<int> scrollValues;
    // The Change handler returns a copy of this on each Change, so whatever a test puts here is
    // applied again at every arrow click until the test replaces it.
    rt::Update onChange;
};
// Points at the live ProbeShell. The handlers are plain functions and reach the counters only
// through it, so only one shell may exist at a time.
Seen* seen = nullptr;

const rt::FormClass& probeClass() {
    static const rt::FormClass f{probeDesign(),
                                 {
                                     {"hsb", rt::Event::Scroll,
                                      [](const rt::Controls& form) {
                                          ++seen->scrolls;
                                          // Reads the bar through the form at the moment Scroll
                                          // fires, so dragDeliversScrollOnEveryStep can check that
                                          // value() already follows the thumb.
                                          seen->scrollValues.push_back(form.value("hsb"));
                                          return rt::Update{};
                                      }},
                                     {"hsb", rt::Event::Change,
                                      [](const rt::Controls&) {
                                          ++seen->changes;
                                          if (seen->overflowOnChange) (void)rt::mul16(300, 200);
                                          return seen->onChange;
                                      }},
                                     {"Command1", rt::Event::Click,
                                      [](const rt::Controls&) {
                                          ++seen->clicks;
                                          return rt::Update{};
                                      }},
                                 }};
    return f;
}

// A program of one probe form on recording services.
struct ProbeShell : Seen {
    RecordingServices recorded;
    // The forms lookup answers only Probe and Other and gives null for any other name.
    desktop::Program program{recorded,
                             ".",
                             {.formClass = [](std::string_view name) -> const rt::FormClass* {
                                  if (name == "Other") return &otherClass();
                                  return name == "Probe" ? &probeClass() : nullptr;
                              },
                              .startup = "Probe"}};
    // Declared after program so that it is initialized once program exists; the window stays
    // unloaded until show().
    desktop::Window& probe = program.form("Probe");
    ProbeShell() { seen = this; }
    ~ProbeShell() { seen = nullptr; }
    void show() { program.showForm("Probe"); }
};

} // namespace

class TestRuntime : public QObject {
    Q_OBJECT
  private slots:
    void loadBuildsTheDesign() {
        ProbeShell shell;
        QVERIFY(!shell.probe.isLoaded());
        shell.show();
        QVERIFY(shell.probe.isLoaded());
        desktop::Surface* w = shell.probe.window();
        QCOMPARE(w->windowTitle(), QString("Probe"));
        // 3000 by 4000 divided by 15 gives 200 by 266.7, rounded to 267.
        QCOMPARE(w->size(), QSize(200, 267));
        QCOMPARE(shell.probe.control("hsb")->geometry(), QRect(16, 24, 17, 209));
        QCOMPARE(shell.probe.control("txt")->geometry(), QRect(60, 240, 49, 19));
        QCOMPARE(shell.probe.control("Command1")->toolTip(), QString("Πίσω"));
        QCOMPARE(shell.probe.textBox("txt")->text(), QString("α"));
        QVERIFY(shell.probe.textBox("txt")->isReadOnly());
        QCOMPARE(shell.probe.scrollBar("hsb")->value(), 1);
        QCOMPARE(shell.probe.scrollBar("hsb")->orientation(), Qt::Vertical);
        QCOMPARE(shell.probe.scrollBar("hsb")->focusPolicy(), Qt::StrongFocus);
    }

    // The label overlaps the text box; the box must lie on top and take the clicks.
    void labelsLieBeneath() {
        ProbeShell shell;
        shell.show();
        QWidget* box = shell.probe.control("txt");
        QCOMPARE(shell.probe.window()->childAt(box->geometry().center()), box);
    }

    void tabOrderFollowsTabIndex() {
        ProbeShell shell;
        shell.show();
        // activate focuses the lowest tab index, and each tab() then moves on and wraps from hsb
        // back to txt; the label at index 5 never takes focus.
        activate(shell.probe);
        QCOMPARE(QApplication::focusWidget(), shell.probe.control("txt")); // lowest index first
        QCOMPARE(tab(), shell.probe.control("Command1"));
        QCOMPARE(tab(), shell.probe.control("hsb"));
        QCOMPARE(tab(), shell.probe.control("txt"));
    }

    void dragDeliversScrollOnEveryStep() {
        ProbeShell shell;
        shell.show();
        auto* bar = shell.probe.scrollBar("hsb");
        const auto seen = dragThumbTo(bar, 10);
        QCOMPARE(bar->value(), 10);
        // The handler's record must equal what the drag saw: starting at 1 and ending at 10, that
        // is the 9 values 2 to 10, one Scroll each.
        QCOMPARE(shell.scrollValues, seen); // each new value once, value() following
        QCOMPARE(shell.scrolls, 9);
        QCOMPARE(shell.changes, 0); // the release adds nothing
    }

    void arrowsTroughKeysAndWheelDeliverChange() {
        ProbeShell shell;
        shell.show();
        auto* bar = shell.probe.scrollBar("hsb");
        clickArrow(bar, false); // at Min already: nothing changes, nothing fires
        QCOMPARE(shell.changes, 0);
        clickArrow(bar, true);
        QCOMPARE(bar->value(), 2);
        QCOMPARE(shell.changes, 1);
        clickTrough(bar, true);
        QCOMPARE(bar->value(), 3);
        QCOMPARE(shell.changes, 2);
        bar->setFocus();
        // Down takes 3 to 4, End takes it to 10, PageUp only back to 9 and Home to 1: four more
        // Changes, 6 in all.
        QTest::keyClick(bar, Qt::Key_Down);
        QTest::keyClick(bar, Qt::Key_End);
        QCOMPARE(bar->value(), 10);
        QTest::keyClick(bar, Qt::Key_PageUp);
        QCOMPARE(bar->value(), 9);
        QTest::keyClick(bar, Qt::Key_Home);
        QCOMPARE(bar->value(), 1);
        QCOMPARE(shell.changes, 6);
        const QPointF at(8, 100);
        // A wheel delta of -120, one notch down, moves the bar by one step, from 1 to 2, as a
        // Change and not as a Scroll.
        QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar, &wheel);
        QCOMPARE(bar->value(), 2);
        QCOMPARE(shell.changes, 7);
        QCOMPARE(shell.scrolls, 0);
    }

    void buttonClickAndKeyboard() {
        ProbeShell shell;
        shell.show();
        QWidget* button = shell.probe.control("Command1");
        QTest::mouseClick(button, Qt::LeftButton);
        button->setFocus();
        // Space on the focused button counts as a second Click.
        QTest::keyClick(button, Qt::Key_Space);
        QCOMPARE(shell.clicks, 2);
    }

    void unloadAndReloadStartsFromDesign() {
        ProbeShell shell;
        shell.show();
        // Each Change now draws one line, so one arrow click leaves one item on the surface.
        shell.onChange.line(0, 0, 10, 10);
        clickArrow(shell.probe.scrollBar("hsb"), true);
        QCOMPARE(shell.probe.window()->items().size(), std::size_t(1));
        QPointer<QWidget> old = shell.probe.window();
        // Another form is shown first, so unloading Probe still leaves a window and the program
        // does not end (ends stays 0).
        shell.program.showForm("Other");
        shell.program.unloadForm("Probe");
        QVERIFY(!shell.probe.isLoaded());
        QCOMPARE(shell.recorded.ends, 0);
        // After Fixture::settle the old window is expected to be deleted, so the QPointer reads
        // null.
        Fixture::settle();
        QVERIFY(old.isNull());
        shell.show();
        QCOMPARE(shell.probe.scrollBar("hsb")->value(), 1);
        QVERIFY(shell.probe.window()->items().empty());
        clickArrow(shell.probe.scrollBar("hsb"), true);
        // One Change comes from before the unload and one from after; wiring the handlers again on
        // reload would count this click twice.
        QCOMPARE(shell.changes, 2); // handlers wired once per load, not twice
    }

    void closeBoxUnloads() {
        ProbeShell shell;
        shell.show();
        // close() reports false because the program unloads the form instead; as the only form,
        // its unload ends the program once.
        QVERIFY(shell.probe.window()->close() == false); // the program unloads it instead
        QVERIFY(!shell.probe.isLoaded());
        QCOMPARE(shell.recorded.ends, 1);
    }

    void surfacePaintsTheProgramsDrawing() {
        ProbeShell shell;
        shell.show();
        desktop::Surface& s = *shell.probe.window();
        s.setForeColor(QColor(224, 224, 224));
        shell.onChange.print(1100, 3500, "A");
        // The line runs from (1200, 3500) to (1500, 3500), which is x 80 to 100 at y 233 in
        // pixels. The circle centred on (1500, 2000) with radius 120 has its left edge at (1380,
        // 2000), pixel (92, 133).
        shell.onChange.line(1200, 3500, 1500, 3500, 0xFFFFFF);
        shell.onChange.circle(1500, 2000, 120, 0xFFFFFF);
        clickArrow(shell.probe.scrollBar("hsb"), true);
        // The letter, printed first, lies above the line and the circle drawn after it.
        QCOMPARE(s.items().size(), std::size_t(3));
        // The surface keeps the items in the order Line, Circle, then text, even though the text
        // was printed first, so the letter is painted last and lies on top.
        QCOMPARE(s.items()[0].kind, rt::Drawn::Line);
        QCOMPARE(s.items()[1].kind, rt::Drawn::Circle);
        QCOMPARE(s.items()[2].text, std::string("A"));
        QCOMPARE(s.items()[2].x1, 1100.0f);

        // Painting twice (covered, then uncovered) gives the same picture.
        QImage first(s.size(), QImage::Format_RGB32), second(s.size(), QImage::Format_RGB32);
        {
            QPainter p(&first);
            s.paintTo(p);
        }
        {
            QPainter p(&second);
            s.paintTo(p);
        }
        QCOMPARE(first, second);
        // Row 233 lies on the line, from 3500/15 ≈ 233.3; one row above it is the window's blue
        // background.
        QCOMPARE(first.pixelColor(90, 233), QColor(Qt::white)); // on the line, 1 px wide
        QCOMPARE(first.pixelColor(90, 232), QColor(Qt::blue));
        QCOMPARE(first.pixelColor(92, 133), QColor(Qt::white)); // circle's left, (1380,2000)/15
        // The letter in the window's fore colour, light grey, not the line's white.
        bool grey = false;
        // Columns 70 to 79 lie left of where the line starts, at pixel 80, so a bright pixel there
        // comes from the letter printed at (1100, 3500), about (73, 233).
        for (int x = 70; x < 80; ++x)
            for (int y = 230; y < 250; ++y)
                grey = grey || first.pixelColor(x, y).red() > 150;
        QVERIFY(grey);

        // Replacing onChange drops the three drawing calls, so the next Change only clears and
        // leaves no items.
        shell.onChange = {};
        shell.onChange.cls();
        clickArrow(shell.probe.scrollBar("hsb"), true);
        QVERIFY(s.items().empty());
    }

    void runtimeErrorIsReported() {
        ProbeShell shell;
        shell.show();
        shell.onChange.setText("txt", rt::Str(rt::mul16(300, 1)));
        clickArrow(shell.probe.scrollBar("hsb"), true);
        QCOMPARE(shell.probe.textBox("txt")->text(), QString(" 300"));
        // A handler raising an error reports it through the services, and the program ends.
        shell.overflowOnChange = true;
        // This click makes the Change handler overflow: one error message is recorded and the
        // program ends once.
        clickArrow(shell.probe.scrollBar("hsb"), true);
        QCOMPARE(shell.recorded.errors,
                 std::vector<std::string>{rt::RuntimeError(rt::RuntimeError::Overflow).what()});
        QCOMPARE(shell.recorded.ends, 1);
    }
};

TESTKIT_MAIN(TestRuntime)
#include "test_runtime.moc"
