/*
 * Tests the point-list editor dialog against a scripted prompt and recording function rows. Each
 * test puts text into rows.texts, opens an editor on a row or on a tabulation request, drives its
 * cells and buttons, and checks three things: the cells shown, the texts written back through
 * rows.writes, and the notices recorded in prompt. Closing only hides the editor and marks it
 * closing, and its deletion is deferred. Tests therefore call Settle before checking that a
 * QPointer has gone null.
 */
#include "app/dialogs/pointlisteditor.h"

#include "app/core/parametervalues.h"
#include "app/core/windowevaluator.h"
#include "app/dialogs/growth.h"
#include "platform/twips.h"
#include "tests/app/dialogs/nestedboxprompt.h"
#include "tests/app/dialogs/recordingfunctionrows.h"
#include "tests/support/enterpresses.h"
#include "tests/support/scripted_prompt.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using dialogs::PointListEditor;

// Members are built in declaration order, so parameters exists before evaluator is given it.
// prompt is never handed to the editor, yet its messages record the editor's notices, so it has to
// live for the whole test.
struct PointListEditorTest : testing::Test {
    ScriptedPrompt prompt;
    RecordingFunctionRows rows;
    core::ParameterValues parameters;
    core::WindowEvaluator evaluator{parameters};

    // An editor opened on row 0 holding text.
    QPointer<PointListEditor> Open(const QString& text) {
        // The text must be in place before Open(0) runs, because the editor reads row 0 from rows
        // at that moment.
        rows.texts[0] = text;
        // Nothing owns the editor. It goes through its own deferred deletion or an explicit
        // delete, and the returned QPointer then reads null.
        auto* editor = new PointListEditor(rows, evaluator);
        editor->Open(0);
        return editor;
    }
    // Joins each row's two cells as first|second, so an empty trailing row shows as a lone "|".
    static QStringList Cells(const PointListEditor& editor) {
        QStringList cells;
        for (int i = 0; i < editor.pointRows(); ++i)
            cells << editor.firstCell(i)->text() + QLatin1Char('|') + editor.secondCell(i)->text();
        return cells;
    }
    // The focus chain is circular and includes widgets Tab skips, such as labels. The loop stops
    // only on a widget whose policy accepts Tab focus.
    static QWidget* NextTabStop(QWidget* widget) {
        do {
            widget = widget->nextInFocusChain();
        } while (!(widget->focusPolicy() & Qt::TabFocus));
        return widget;
    }
    // Delivers only the deletions queued by deleteLater, so an editor that closed itself is
    // destroyed here.
    static void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

// Traced cases: [y,x;1,2;3,4] shows 2|1 and 4|3 because cells follow grid order, not header order,
// and OK writes [x,y;2,1;4,3]. [a,b;...] loads as plain x,y. [x,y;5;1,2] shows the lone 5 in the
// second cell but writes only the complete row 1,2. A formula or an empty text loads one empty
// row, and OK writes the bare header [x,y].
TEST_F(PointListEditorTest, LoadsEveryHeaderInGridOrderAndOkWritesTheCompleteRows) {
    struct Case {
        const char* text;
        bool polar;
        QStringList cells;
        const char* written;
    };
    const Case cases[] = {
        {"[x,y;,]", false, {"|"}, "[x,y]"},
        {"[y,x;1,2;3,4]", false, {"2|1", "4|3", "|"}, "[x,y;2,1;4,3]"},
        {"[q..symb,r;0,1]", true, {"1|0"}, "[r,q..symb;1,0]"},
        {"[r,q..symb;1,0;2,pi/2]", true, {"1|0", "2|pi/2", "|"}, "[r,q..symb;1,0;2,pi/2]"},
        {"[a,b;1,2;3,4]", false, {"1|2", "3|4", "|"}, "[x,y;1,2;3,4]"},
        {"[x,y;5;1,2]", false, {"|5", "1|2", "|"}, "[x,y;1,2]"},
        {"[x,y]", false, {"|"}, "[x,y]"},
        {"y=sin(x)", false, {"|"}, "[x,y]"},  // a formula loads nothing
        {"", false, {"|"}, "[x,y]"},
    };
    for (const Case& c : cases) {
        QPointer<PointListEditor> editor = Open(QString::fromLatin1(c.text));
        // Grid index 1 is the polar grid, headed r and θ (U+03B8); index 0 is Cartesian, headed x
        // and y.
        EXPECT_EQ(editor->gridBox()->currentIndex(), c.polar ? 1 : 0) << c.text;
        EXPECT_EQ(editor->firstHead()->text(), c.polar ? "r" : "x") << c.text;
        EXPECT_EQ(editor->secondHead()->text(), c.polar ? "\u03B8" : "y") << c.text;
        EXPECT_EQ(Cells(*editor), c.cells) << c.text;
        EXPECT_EQ(editor->windowTitle(), "Add Point(s) - Row 1");
        // Cleared so that each case checks only the single write its own OK makes.
        rows.writes.clear();
        editor->okButton()->click();
        // Each recorded write is the row index, a colon, then the text.
        EXPECT_EQ(rows.writes, QStringList{QStringLiteral("0:") + QLatin1String(c.written)}) << c.text;
        EXPECT_TRUE(editor->closing());
        Settle();
        EXPECT_TRUE(editor.isNull());
    }
}

// Enter from the keypad in a cell is OK, as Return is; Shift+Enter is not.
TEST_F(PointListEditorTest, KeypadEnterIsOkAndShiftEnterIsNot) {
    QPointer<PointListEditor> editor = Open(QStringLiteral("[x,y;1,2]"));
    editor->show();
    QApplication::setActiveWindow(editor);
    // Key presses reach the focus widget only in an active window, so the test waits for
    // activation before pressing anything.
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
    editor->secondCell(0)->setFocus();
    enterpresses::PressShiftedEnters(QApplication::focusWidget());
    EXPECT_TRUE(rows.writes.isEmpty());
    EXPECT_FALSE(editor->closing());
    // Only the unshifted keypad Enter writes the row and closes the editor.
    enterpresses::PressKeypadEnter(QApplication::focusWidget());
    EXPECT_EQ(rows.writes, QStringList{"0:[x,y;1,2]"});
    EXPECT_TRUE(editor->closing());
    Settle();
}

// Fifty points fit whole. A fifty-first makes Open raise one notice and mark the editor closing,
// with the row's text and the writes left untouched.
TEST_F(PointListEditorTest, FiftyPointsFillFiftyRowsAndALongerListIsRefusedWithTheRowKept) {
    QString fifty = QStringLiteral("[x,y");
    for (int i = 1; i <= 50; ++i)
        fifty += QStringLiteral(";%1,%1").arg(i);
    QPointer<PointListEditor> editor = Open(fifty + QLatin1Char(']'));
    EXPECT_EQ(editor->pointRows(), 50);
    EXPECT_EQ(editor->secondCell(49)->text(), "50");
    EXPECT_EQ(editor->indexLabel(49)->text(), "50");
    EXPECT_TRUE(prompt.messages.empty());
    editor->okButton()->click();
    EXPECT_EQ(rows.writes, QStringList{QStringLiteral("0:") + fifty + QLatin1Char(']')});

    rows.writes.clear();
    const QString fiftyOne = fifty + QStringLiteral(";51,51]");
    // Reassigning drops the first editor's pointer. That editor already closed through OK and is
    // deleted by the final Settle.
    editor = Open(fiftyOne);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].title, "Point List - [Msg-0009]");
    EXPECT_TRUE(editor->closing());
    EXPECT_EQ(rows.texts[0], fiftyOne);
    EXPECT_TRUE(rows.writes.empty());
    Settle();
}

// The editor already open on one row is asked for a list it cannot hold, and the window system
// closes it while the notice is up: it is hidden, goes once the notice has gone, and writes nothing.
TEST_F(PointListEditorTest, ClosedWhileItsBoxIsUpItGoesOnceTheBoxHasGone) {
    // The box's whileUp runs while the notice is showing, so the close arrives during it.
    NestedBoxPrompt boxes;
    QPointer<PointListEditor> editor = Open(QStringLiteral("[x,y;1,2]"));
    editor->show();
    QString tooLong = QStringLiteral("[x,y");
    // i runs from 0 to 50, giving 51 points, one more than the editor holds.
    for (int i = 0; i <= 50; ++i)
        tooLong += QStringLiteral(";%1,%1").arg(i);
    rows.texts[0] = tooLong + QLatin1Char(']');
    boxes.whileUp = [&] { editor->close(); };
    // Reopening the already shown editor on the over-long text is what raises the notice.
    editor->Open(0);
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0].title, "Point List - [Msg-0009]");
    // The close during the notice only hides the editor; deletion waits for Settle.
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->isHidden());
    EXPECT_TRUE(editor->closing());
    Settle();
    EXPECT_FALSE(editor);
    EXPECT_TRUE(rows.writes.isEmpty());
}

// Removing row 1 of five leaves 1|1, 3|3, 4|4 and the empty row. The index labels are renumbered,
// so row 3 reads 4.
TEST_F(PointListEditorTest, RemovingMovesTheTextsBelowUpAndEmptiesTheOnlyRow) {
    QPointer<PointListEditor> editor = Open(QStringLiteral("[x,y;1,1;2,2;3,3;4,4]"));
    ASSERT_EQ(editor->pointRows(), 5);
    editor->removeButton(1)->click();
    EXPECT_EQ(Cells(*editor), (QStringList{"1|1", "3|3", "4|4", "|"}));
    EXPECT_EQ(editor->indexLabel(3)->text(), "4");
    EXPECT_EQ(editor->removeButton(0)->toolTip(), "Remove This Point");

    // Removing the only point leaves one empty row rather than none.
    editor = Open(QStringLiteral("[x,y;7,8]"));
    editor->removeButton(0)->click();
    EXPECT_EQ(Cells(*editor), QStringList{"|"});
    Settle();
}

// A row is appended only when both cells of the last row hold text, and never past fifty rows.
TEST_F(PointListEditorTest, TypingIntoTheLastRowAddsARowOnceBothCellsHoldTextUpToFifty) {
    QPointer<PointListEditor> editor = Open(QString());
    QTest::keyClicks(editor->firstCell(0), QStringLiteral("1"));
    EXPECT_EQ(editor->pointRows(), 1);
    QTest::keyClicks(editor->secondCell(0), QStringLiteral("2"));
    EXPECT_EQ(editor->pointRows(), 2);
    // Row 0 is no longer last, so filling it again adds nothing.
    QTest::keyClicks(editor->secondCell(0), QStringLiteral("3"));  // not the last row any more
    EXPECT_EQ(editor->pointRows(), 2);
    // Row by row, first cell before second.
    EXPECT_EQ(NextTabStop(editor->firstCell(0)), editor->secondCell(0));
    EXPECT_EQ(NextTabStop(editor->secondCell(0)), editor->firstCell(1));
    EXPECT_EQ(NextTabStop(editor->firstCell(1)), editor->secondCell(1));

    // AddNewPoint is called directly to reach the fifty-row limit quickly.
    while (editor->pointRows() < 50)
        editor->AddNewPoint();
    QTest::keyClicks(editor->firstCell(49), QStringLiteral("1"));
    QTest::keyClicks(editor->secondCell(49), QStringLiteral("1"));
    EXPECT_EQ(editor->pointRows(), 50);
    Settle();
}

// A tabulation request replaces whatever the editor showed and picks the grid from the formula.
// r=2q..symb at 0, 1, 2 gives polar rows 0|0, 2|1 and 4|2.
TEST_F(PointListEditorTest, TabulatedPointsFillTheRowsAndASecondOpeningReloads) {
    QPointer<PointListEditor> editor = Open(QStringLiteral("[x,y;9,9;8,8]"));
    rows.texts[0] = QStringLiteral("r=2q..symb");
    editor->Open(core::MakeTabulationRequest(0, "r=2q..symb", 0, 2, 1));
    EXPECT_EQ(editor->gridBox()->currentText(), "Polar");
    EXPECT_EQ(Cells(*editor), (QStringList{"0|0", "2|1", "4|2"}));
    EXPECT_EQ(editor->windowTitle(), "Add Point(s) - Row 1");

    // For y=1/x, x=0 has no value, so that row stays empty; OK then writes only the two complete
    // rows.
    editor->Open(core::MakeTabulationRequest(0, "y=1/x", 0, 2, 1));
    EXPECT_EQ(editor->gridBox()->currentText(), "Cartesian");
    EXPECT_EQ(Cells(*editor), (QStringList{"|", "1|1", "2|0.5"}));
    editor->okButton()->click();
    EXPECT_EQ(rows.writes, QStringList{"0:[x,y;1,1;2,0.5]"});

    // x*y=1 tabulates to nothing, leaving a single empty row.
    editor = new PointListEditor(rows, evaluator);
    editor->Open(core::MakeTabulationRequest(0, "x*y=1", 0, 2, 1));
    EXPECT_EQ(Cells(*editor), QStringList{"|"});
    Settle();
}

// rows.texts shrinks after opening on row 1, so the row is gone by the time OK is clicked. OK then
// writes nothing but still closes.
TEST_F(PointListEditorTest, OkForARowThatWentWritesNothing) {
    rows.texts = QStringList{QString(), QStringLiteral("[x,y;1,2]")};
    QPointer<PointListEditor> editor = new PointListEditor(rows, evaluator);
    editor->Open(1);
    rows.texts.removeLast();
    editor->okButton()->click();
    EXPECT_TRUE(rows.writes.empty());
    EXPECT_TRUE(editor->closing());
    Settle();
}

TEST_F(PointListEditorTest, GrowsToItsSizeWithOkAndCancelAtTheBottomRight) {
    QPointer<PointListEditor> editor = Open(QString());
    // Growth starts at zero size. Sixty ticks bring it to 4000 by 5500 twips, where it stops.
    EXPECT_EQ(editor->growth().size(), (dialogs::TwipsSize{0, 0}));
    editor->show();
    for (int i = 0; i < 60; ++i)
        editor->growth().Tick();
    EXPECT_EQ(editor->growth().size(), (dialogs::TwipsSize{4000, 5500}));
    EXPECT_FALSE(editor->growth().running());
    // Buttons sit 60 twips from the window edges and from each other. QRect's right() and bottom()
    // are inclusive, hence the +1.
    const int gap = platform::PixelsFromTwips(60);
    EXPECT_EQ(editor->cancelButton()->geometry().right() + 1, editor->width() - gap);
    EXPECT_EQ(editor->cancelButton()->geometry().bottom() + 1, editor->height() - gap);
    EXPECT_EQ(editor->okButton()->geometry().right() + 1, editor->cancelButton()->x() - gap);
    Settle();
}

}  // namespace

namespace {

// Whoever opened the editor, both columns show their texts whole: each cell is as wide as its
// text, and the window, grown open, shows both columns beside each other.
TEST_F(PointListEditorTest, BothColumnsShowTheirTextsWholeWhateverOpenedTheEditor) {
    // The tabulated editor is made directly, on y=x/3 from 1 to 3. The listed one comes from Open
    // and has a long second value.
    rows.texts[0] = QStringLiteral("y=x/3");
    QPointer<PointListEditor> tabulated = new PointListEditor(rows, evaluator);
    tabulated->Open(core::MakeTabulationRequest(0, "y=x/3", 1, 3, 1));
    QPointer<PointListEditor> listed = Open(QStringLiteral("[x,y;1,123456.789012345;22,2]"));
    for (PointListEditor* editor : {tabulated.data(), listed.data()}) {
        editor->show();
        // Ticking until growth stops gives each editor its full size before measuring.
        while (editor->growth().running())
            editor->growth().Tick();
        // Lets pending layout and resize events apply, so the geometries read below are final.
        QCoreApplication::processEvents();
        // The scroll area's visible viewport, mapped into editor coordinates, so cell rectangles
        // can be compared with it.
        const QRect view(editor->scrollArea()->viewport()->mapTo(editor, QPoint(0, 0)),
                         editor->scrollArea()->viewport()->size());
        for (int i = 0; i < editor->pointRows(); ++i) {
            for (QLineEdit* cell : {editor->firstCell(i), editor->secondCell(i)}) {
                EXPECT_GE(cell->width(), cell->fontMetrics().horizontalAdvance(cell->text()))
                    << cell->text().toStdString();
                const QRect shown(cell->mapTo(editor, QPoint(0, 0)), cell->size());
                EXPECT_GE(view.right(), shown.right()) << cell->text().toStdString();
                EXPECT_GE(editor->rect().right(), shown.right()) << cell->text().toStdString();
            }
        }
        EXPECT_LT(editor->firstCell(0)->geometry().right(), editor->secondCell(0)->x());
        EXPECT_GT(editor->secondHead()->x(), editor->firstCell(0)->geometry().right());
    }
    // x=1 gives 1/3, shown to 15 significant digits.
    EXPECT_EQ(tabulated->secondCell(0)->text(), "0.333333333333333");
    // Neither editor was closed, so both are deleted directly.
    delete tabulated;
    delete listed;
}

}  // namespace
