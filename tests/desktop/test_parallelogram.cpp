// The oblique parallelogram window with real input on its bars.
#include "parallelogram.h"
#include "testkit.h"

using namespace testkit;
namespace paral = figures::parallelogram;

class TestParallelogram : public QObject {
    Q_OBJECT
  private slots:

    // The txth box shows the letter h before any bar moves. An arrow click then a key on the same
    // bar exercise two input paths. RefreshFigure takes the three bar values in the order shown.
    void dragAndArrow() {
        Fixture f;
        desktop::Window& w = f.open("Command10", "Formparal");
        QCOMPARE(text(w, "txth"), QString("h"));
        clickArrow(w.scrollBar("hsbpleurac"), true);
        keyTo(w.scrollBar("hsbpleurac"), 3);
        dragThumbTo(w.scrollBar("hsbpleurad"), 5);
        keyTo(w.scrollBar("hsbgonia1"), 60);
        QVERIFY(shows(w, paral::RefreshFigure({3, 5, 60})));
        // The 400-pixel drag lands at 93, and the bar's value is read back before the figure is
        // compared against that value.
        dragThumb(w.scrollBar("hsbgonia1"), 400);
        QCOMPARE(w.scrollBar("hsbgonia1")->value(), 93);
        QVERIFY(shows(w, paral::RefreshFigure({3, 5, 93})));
    }
};

TESTKIT_MAIN(TestParallelogram)
#include "test_parallelogram.moc"
