/*
 * Tests the range dialog in its three modes (plot range, default range and 3D surface range)
 * against a recording graph and surface that log each call as text. Each test opens a dialog on
 * the fixture's graph, surface and evaluator, types into boxes by index, presses buttons and
 * compares the logs. OK applies the range at once, hides the dialog and leaves the redraw and the
 * deletion queued; Settle runs both. Box texts are evaluated as formulas, and a range without a
 * finite, usable width is refused, with the offending boxes marked and the first one focused.
 */
#include "app/dialogs/rangedialog.h"

#include "app/core/parametervalues.h"
#include "app/core/windowevaluator.h"
#include "app/dialogs/graphrange.h"
#include "app/dialogs/growth.h"
#include "app/dialogs/popupcloser.h"
#include "platform/twips.h"
#include "tests/app/core/recordingplot.h"
#include "tests/app/dialogs/popupwindow.h"
#include "tests/support/enterpresses.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using dialogs::RangeDialog;
using dialogs::RangeDialogMode;
using Mode = RangeDialogMode;

// A graph showing -5..5 by -3..3 with the default range -10..10, writing down every call.
class RecordingGraph : public dialogs::GraphRange {
  public:
    plot::ViewRange current{-5, 5, -3, 3};
    plot::ViewRange defaults;
    QStringList calls;

    // Both getters return the stored fields, so whatever a setter stored is what the dialog reads
    // next.
    plot::ViewRange CurrentRange() const override { return current; }
    plot::ViewRange DefaultRange() const override { return defaults; }
    // Stores the range, so a later read sees it, and logs the member name with its four bounds.
    void SetRange(const plot::ViewRange& r) override {
        current = r;
        Put("SetRange", r);
    }
    void SetDefaultRange(const plot::ViewRange& r) override {
        defaults = r;
        Put("SetDefaultRange", r);
    }
    // Only logs; the tests check that it comes after the dialog has gone.
    void RePlot() override { calls << "RePlot"; }

  private:
    // Bounds go through QString::arg's default 'g' format, which is why -1e308 logs as -1e+308.
    void Put(const char* member, const plot::ViewRange& r) {
        calls << QStringLiteral("%1 %2 %3 %4 %5").arg(member).arg(r.xMin).arg(r.xMax).arg(r.yMin).arg(r.yMax);
    }
};

struct RangeDialogTest : testing::Test {
    core::ParameterValues parameters;
    // Built after parameters, which it is given, because members are constructed in declaration
    // order.
    core::WindowEvaluator evaluator{parameters};
    RecordingGraph graph;
    RecordingSurface surface;

    // Lowers the surface box's third lower bound, the z minimum, to -1.5. The 3D mode therefore
    // opens showing -1.5, while its fill button gives -2.
    RangeDialogTest() { surface.box.low[2] = -1.5; }

    // Nothing owns the dialog except its own deferred deletion or the test's delete.
    QPointer<RangeDialog> Open(Mode mode) { return new RangeDialog(mode, graph, &surface, evaluator); }
    // Box(i) converts the index to the dialog's box enum: 0 to 3 are the x and y minimum and
    // maximum, and 4 and 5 are the z pair.
    static QStringList Texts(const RangeDialog& dialog, int count) {
        QStringList texts;
        for (int i = 0; i < count; ++i)
            texts << dialog.box(RangeDialog::Box(i))->text();
        return texts;
    }
    // setText does not evaluate anything; the boxes are read only when OK is clicked.
    static void Type(RangeDialog& dialog, const QStringList& texts) {
        for (int i = 0; i < texts.size(); ++i)
            dialog.box(RangeDialog::Box(i))->setText(texts[i]);
    }
    // Runs what the dialog left queued: its redraw and its deletion.
    static void Settle() {
        // The redraw is checked to follow the dialog's departure, so both the posted events and
        // the deferred deletion must run before the checks.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Each fill button loads the other source. Plot mode opens on the current -5..5 by -3..3 and fills
// the -10..10 defaults, and default mode does the reverse. 3D mode opens on the surface box and
// fills -2..2 throughout. Only 3D shows the z row, and filling calls neither graph nor surface.
TEST_F(RangeDialogTest, EachModeFillsItsBoxesAtOpeningAndFromItsFillButton) {
    struct Case {
        Mode mode;
        QString caption;
        QString fillCaption;
        QStringList opened;
        QStringList filled;
        bool zRow;
    };
    const Case cases[] = {
        {Mode::PlotRange,
         "Plot Range",
         "Default Range",
         {"-5", "5", "-3", "3"},
         {"-10", "10", "-10", "10"},
         false},
        {Mode::DefaultRange,
         "Default Range",
         "Current &Rnage",
         {"-10", "10", "-10", "10"},
         {"-5", "5", "-3", "3"},
         false},
        {Mode::SurfaceRange,
         "3D Range",
         "Current &Rnage",
         {"-2", "2", "-2", "2", "-1.5", "2"},
         {"-2", "2", "-2", "2", "-2", "2"},
         true},
    };
    for (const Case& c : cases) {
        QPointer<RangeDialog> dialog = Open(c.mode);
        EXPECT_EQ(dialog->windowTitle(), c.caption);
        // Found by object name, so renaming the label breaks this lookup.
        const QLabel* label = dialog->findChild<QLabel*>("lblRange");
        EXPECT_EQ(label->text(), c.caption + ":");
        // The whole caption shows, its colon included.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
            << c.caption.toStdString();
        EXPECT_EQ(dialog->fillButton()->text(), c.fillCaption);
        EXPECT_EQ(Texts(*dialog, c.opened.size()), c.opened) << c.caption.toStdString();
        EXPECT_EQ(!dialog->box(RangeDialog::ZMin)->isHidden(), c.zRow);
        EXPECT_EQ(!dialog->findChild<QLabel*>("lbl_TO_Z")->isHidden(), c.zRow);
        dialog->fillButton()->click();
        EXPECT_EQ(Texts(*dialog, c.filled.size()), c.filled) << c.caption.toStdString();
        EXPECT_TRUE(graph.calls.isEmpty());
        EXPECT_TRUE(surface.calls.isEmpty());
        // Nothing closed the dialog, so it is deleted directly.
        delete dialog;
    }
}

TEST_F(RangeDialogTest, EveryModeIsAPlainToolWindow) {
    for (const Mode mode : {Mode::PlotRange, Mode::DefaultRange, Mode::SurfaceRange}) {
        const QPointer<RangeDialog> dialog = Open(mode);
        // IsPlainToolWindow requires a tool window with a close box and no minimise or maximise
        // button.
        EXPECT_TRUE(IsPlainToolWindow(*dialog)) << dialog->windowTitle().toStdString();
        delete dialog;
    }
}

TEST_F(RangeDialogTest, DefaultModeGivesOkTheFocus) {
    QPointer<RangeDialog> dialog = Open(Mode::DefaultRange);
    dialog->show();
    EXPECT_EQ(dialog->focusWidget(), dialog->okButton());
    delete dialog;
}

// OK calls SetRange, SetDefaultRange or the surface Box at once and hides the dialog. Only after
// Settle does plot mode's RePlot or 3D mode's PlotSurface follow; default mode redraws nothing.
TEST_F(RangeDialogTest, OkAppliesInTheModesOrderClosesAndRedrawsOnlyAfterwards) {
    struct Case {
        Mode mode;
        QStringList graphAtOnce;
        QStringList surfaceAtOnce;
        QStringList graphLater;
        QStringList surfaceLater;
    };
    const Case cases[] = {
        {Mode::PlotRange, {"SetRange -5 5 -3 3"}, {}, {"RePlot"}, {}},
        {Mode::DefaultRange, {"SetDefaultRange -10 10 -10 10"}, {}, {}, {}},
        {Mode::SurfaceRange, {}, {"Box -2|2|-2|2|-1.5|2"}, {}, {"PlotSurface"}},
    };
    for (const Case& c : cases) {
        graph.calls.clear();
        surface.calls.clear();
        QPointer<RangeDialog> dialog = Open(c.mode);
        dialog->show();
        dialog->okButton()->click();
        EXPECT_EQ(graph.calls, c.graphAtOnce);
        EXPECT_EQ(surface.calls, c.surfaceAtOnce);
        EXPECT_TRUE(dialog->isHidden());
        Settle();
        EXPECT_FALSE(dialog);
        EXPECT_EQ(graph.calls, c.graphAtOnce + c.graphLater);
        EXPECT_EQ(surface.calls, c.surfaceAtOnce + c.surfaceLater);
    }
}

// Enter from the keypad in a box is OK, as Return is; Shift+Enter is not.
TEST_F(RangeDialogTest, KeypadEnterInABoxIsOkAndShiftEnterIsNot) {
    QPointer<RangeDialog> dialog = Open(Mode::PlotRange);
    dialog->show();
    QApplication::setActiveWindow(dialog);
    // Keys reach the focus widget only in an active window, so the test waits for activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    dialog->box(RangeDialog::Box(1))->setFocus();
    enterpresses::PressShiftedEnters(QApplication::focusWidget());
    EXPECT_TRUE(graph.calls.isEmpty());
    EXPECT_FALSE(dialog->isHidden());
    enterpresses::PressKeypadEnter(QApplication::focusWidget());
    EXPECT_EQ(graph.calls, QStringList{"SetRange -5 5 -3 3"});
    Settle();
    EXPECT_FALSE(dialog);
}

// 2pi is implicit multiplication, -(1+1) gives -2 and sqrt(4)+1 gives 3.
TEST_F(RangeDialogTest, BoxesAreFormulas) {
    QPointer<RangeDialog> dialog = Open(Mode::PlotRange);
    Type(*dialog, {"-2*pi", "2pi", "-(1+1)", "sqrt(4)+1"});
    dialog->okButton()->click();
    // pi is defined to 15 significant digits.
    EXPECT_DOUBLE_EQ(graph.current.xMin, -2 * 3.14159265358979);
    EXPECT_DOUBLE_EQ(graph.current.xMax, 2 * 3.14159265358979);
    EXPECT_EQ(graph.current.yMin, -2);
    EXPECT_EQ(graph.current.yMax, 3);
    Settle();
    EXPECT_FALSE(dialog);
}

// A range without width or reversed would meet the graph's division by its width, a width that
// overflows (or is too small for a scale) gives the drawing no finite scale, and a text that does not
// evaluate to a finite number has no place on an axis: such boxes are refused, nothing is applied and
// the first refused box has the focus.
TEST_F(RangeDialogTest, OkRefusesARangeWithoutWidthOrATextThatIsNoFiniteNumber) {
    struct Case {
        Mode mode;
        QStringList typed;
        QList<int> refused;
    };
    // Traced cases: equal or reversed bounds refuse both boxes of the pair. A text that fails to
    // evaluate refuses only its own box, so abc against 6 marks box 0 alone. -1e308..1e308
    // overflows the width, and 0..1e-310 is too narrow, so both boxes of each pair are refused.
    const Case cases[] = {
        {Mode::PlotRange, {"1", "1", "-3", "3"}, {0, 1}},
        {Mode::PlotRange, {"-5", "5", "3", "-3"}, {2, 3}},
        {Mode::PlotRange, {"a", "b", "-3", "3"}, {0, 1}},
        {Mode::PlotRange, {"abc", "6", "-3", "3"}, {0}},
        {Mode::PlotRange, {"0", "1/0", "-3", "3"}, {1}},
        {Mode::PlotRange, {"-1", "1", "no such(", ""}, {2, 3}},
        {Mode::DefaultRange, {"-3", "3", "1e308*10", "5"}, {2}},
        {Mode::SurfaceRange, {"-2", "2", "-2", "2", "2", "2"}, {4, 5}},
        {Mode::SurfaceRange, {"-2", "2", "-2", "sqrt(-1)", "-2", "2"}, {3}},
        {Mode::PlotRange, {"-1e308", "1e308", "-3", "3"}, {0, 1}},
        {Mode::DefaultRange, {"-3", "3", "0", "1e-310"}, {2, 3}},
        {Mode::SurfaceRange, {"-2", "2", "-2", "2", "-1.5e308", "1e308"}, {4, 5}},
    };
    for (const Case& c : cases) {
        graph.calls.clear();
        surface.calls.clear();
        QPointer<RangeDialog> dialog = Open(c.mode);
        dialog->show();
        Type(*dialog, c.typed);
        dialog->okButton()->click();
        Settle();
        // An assertion, because a refused OK must leave the dialog alive, and the checks below
        // dereference it.
        ASSERT_TRUE(dialog) << c.typed.join(' ').toStdString();
        EXPECT_FALSE(dialog->isHidden());
        for (int i = 0; i < c.typed.size(); ++i) {
            EXPECT_EQ(dialog->refused(RangeDialog::Box(i)), c.refused.contains(i))
                << c.typed.join(' ').toStdString() << " box " << i;
        }
        // The focus goes to the lowest refused index, since each case lists its refused boxes in
        // ascending order.
        EXPECT_EQ(dialog->focusWidget(), dialog->box(RangeDialog::Box(c.refused.first())))
            << c.typed.join(' ').toStdString();
        EXPECT_TRUE(graph.calls.isEmpty());
        EXPECT_TRUE(surface.calls.isEmpty());
        delete dialog;
    }
}

// Fixing only the x maximum clears the mark on the x minimum as well, because the pair's width was
// what failed. 4..2 becomes 4..8, and -1e308..-1e307 has the finite width 9e307.
TEST_F(RangeDialogTest, ACorrectedBoxLosesItsRedAndOkThenApplies) {
    struct Case {
        QStringList typed;
        QString corrected;  // into the x maximum
        QString applied;
    };
    const Case cases[] = {
        {{"4", "2", "-3", "3"}, "8", "SetRange 4 8 -3 3"},
        // ranges at the ends of the numbers, once their widths are finite
        {{"-1e308", "1e308", "-3", "3"}, "-1e307", "SetRange -1e+308 -1e+307 -3 3"},
        {{"1e-300", "1e-300", "-3", "3"}, "2e-300", "SetRange 1e-300 2e-300 -3 3"},
    };
    for (const Case& c : cases) {
        graph.calls.clear();
        QPointer<RangeDialog> dialog = Open(Mode::PlotRange);
        Type(*dialog, c.typed);
        dialog->okButton()->click();
        ASSERT_TRUE(dialog->refused(RangeDialog::XMin)) << c.applied.toStdString();
        dialog->box(RangeDialog::XMax)->setText(c.corrected);
        dialog->okButton()->click();
        EXPECT_FALSE(dialog->refused(RangeDialog::XMin));
        EXPECT_EQ(graph.calls, QStringList({c.applied}));
        Settle();
        EXPECT_FALSE(dialog);
    }
}

// Cancel discards the typed range; the dialog still goes through deferred deletion.
TEST_F(RangeDialogTest, CancelClosesWithoutApplying) {
    QPointer<RangeDialog> dialog = Open(Mode::PlotRange);
    dialog->show();
    Type(*dialog, {"0", "1", "0", "1"});
    dialog->cancelButton()->click();
    Settle();
    EXPECT_FALSE(dialog);
    EXPECT_TRUE(graph.calls.isEmpty());
}

// The dialog grows to 3210 twips wide and to its mode's height: 2175, or 2670 with the z row. The
// buttons stay 495 twips above the bottom edge throughout. After one tick the height is 150, so OK
// sits at 150-495, above the top.
TEST_F(RangeDialogTest, GrowsToItsModesHeightWithTheButtonsFollowingTheBottomEdge) {
    struct Case {
        Mode mode;
        int height;
    };
    for (const Case& c : {Case{Mode::PlotRange, 2175}, Case{Mode::SurfaceRange, 2670}}) {
        QPointer<RangeDialog> dialog = Open(c.mode);
        dialog->show();
        auto* growth = dialog->findChild<dialogs::GrowAnimation*>();
        ASSERT_TRUE(growth);
        growth->Tick();
        EXPECT_EQ(dialog->okButton()->y(), platform::PixelsFromTwips(150 - 495));
        // Capped at 100 ticks, so a growth that never stops fails instead of hanging.
        for (int i = 0; i < 100 && growth->running(); ++i)
            growth->Tick();
        EXPECT_EQ(growth->size(), (dialogs::TwipsSize{3210, c.height}));
        // With this conversion, 3210 twips comes to 214 pixels wide.
        EXPECT_EQ(dialog->size(), QSize(214, platform::PixelsFromTwips(c.height)));
        // Grown, it keeps its size: nothing to resize or maximise.
        EXPECT_EQ(dialog->minimumSize(), dialog->size());
        EXPECT_EQ(dialog->maximumSize(), dialog->size());
        for (QPushButton* b : {dialog->fillButton(), dialog->okButton(), dialog->cancelButton()})
            EXPECT_EQ(b->y(), platform::PixelsFromTwips(c.height - 495));
        delete dialog;
    }
}

}  // namespace
