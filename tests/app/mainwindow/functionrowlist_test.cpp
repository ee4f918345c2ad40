/*
 * Checks FunctionRowList by filling rows with content that differs per position and comparing what
 * each row shows with what it should show. Fill writes a formula, colour, tag and note into each
 * row and records each position's base colour. At reads a row back into a Seen. Content builds the
 * expected Seen for filled row c placed at position p, so comparing All with Contents(order)
 * checks a whole list against a permutation. Caption and base colour are expected to stay with the
 * position, and the rest to travel with the content, which is how moved or shifted content is told
 * apart. Tests that loop over cases call SetUp again and clear bases before each Fill.
 */
#include "app/mainwindow/functionrowlist.h"
#include "app/mainwindow/functionrow.h"
#include "platform/colorpicker/colorpicker.h"
#include "platform/mathedit/mathedit.h"
#include "platform/richtext/richtextbox.h"
#include "tests/support/scripted_prompt.h"

#include <QCoreApplication>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>

#include <gtest/gtest.h>

using mainwindow::FunctionRow;
using mainwindow::FunctionRowList;

namespace {

// What a row shows, position and content together.
struct Seen {
    QString caption;
    qint32 base = 0;
    QString formula;
    qint32 color = 0;
    QString tag;
    QString note;
    // True when the note widget is not hidden. isHidden is used because isVisible stays false
    // while the host window has never been shown.
    bool noteShown = false;

    // The defaulted equality compares every field, so EXPECT_EQ can compare single rows or whole
    // vectors of Seen.
    bool operator==(const Seen&) const = default;
};

// Prints the seven fields joined by '|', so a failed comparison shows readable values.
std::ostream& operator<<(std::ostream& out, const Seen& s) {
    return out << s.caption.toStdString() << '|' << s.base << '|' << s.formula.toStdString() << '|' << s.color
               << '|' << s.tag.toStdString() << '|' << s.note.toStdString() << '|' << s.noteShown;
}

class FunctionRowListTest : public ::testing::Test {
  protected:
    // The list is created as a Qt child of host, which owns it. Tests that call SetUp again get a
    // new list in rows on the same host.
    void SetUp() override {
        host.resize(500, 700);
        rows = new FunctionRowList(&host);
        rows->resize(470, 700);
    }

    // Rows "f0" ... with colours 100 + i, tags naming the row and notes "n0" ...; row 2 is a note row.
    void Fill(int count) {
        // Row 0 already exists, so rows are added only from index 1 on. With count 3 the loop adds
        // two rows and writes f0, f1 and f2.
        for (int i = 0; i < count; ++i) {
            if (i > 0) rows->AddFunction(false);
            FunctionRow& row = *rows->row(i);
            row.writeFormula(QStringLiteral("f%1").arg(i));
            row.colorPicker()->setColor(100 + i);
            row.setTag(QStringLiteral("True,False,False,True,True,%1").arg(i));
            row.note()->setTextRTF(QStringLiteral("n%1").arg(i));
            // Only row 2 gets a visible note, which matches Content's c == 2.
            row.note()->setVisible(i == 2);
        }
        // Base colours are read once every row exists, so bases[p] is the colour that position p
        // must keep after later removals and moves.
        for (int i = 0; i < count; ++i)
            bases.push_back(rows->row(i)->colorPicker()->baseColor());
    }
    // Reads the picker caption, base colour, editor text, colour, tag, note text and note
    // visibility, in Seen's field order.
    Seen At(int i) const {
        FunctionRow& row = *rows->row(i);
        return {row.colorPicker()->text(),
                row.colorPicker()->baseColor(),
                row.editor()->text(),
                row.colorPicker()->color(),
                row.tag(),
                row.note()->toPlainText(),
                !row.note()->isHidden()};
    }
    // Content of the filled row c at position p.
    Seen Content(int p, int c) const {
        // Caption and base colour come from the position, everything else from content c. For p=0
        // and c=2 this gives caption "1", base bases[0], formula "f2", colour 102, note "n2" and
        // noteShown true.
        return {QString::number(p + 1),
                bases[static_cast<size_t>(p)],
                QStringLiteral("f%1").arg(c),
                100 + c,
                QStringLiteral("True,False,False,True,True,%1").arg(c),
                QStringLiteral("n%1").arg(c),
                c == 2};
    }
    std::vector<Seen> All() const {
        std::vector<Seen> all;
        for (int i = 0; i < rows->count(); ++i)
            all.push_back(At(i));
        return all;
    }
    // Positions are numbered in order, so Contents({2, 1, 0}) expects position 0 to show row 2's
    // content, position 1 row 1's, and position 2 row 0's.
    std::vector<Seen> Contents(std::initializer_list<int> order) const {
        std::vector<Seen> all;
        int p = 0;
        for (const int c : order)
            all.push_back(Content(p++, c));
        return all;
    }

    ScriptedPrompt prompt;
    QWidget host;
    // Owned by host through Qt parenting; the fixture never deletes it.
    FunctionRowList* rows = nullptr;
    std::vector<qint32> bases;
};

}  // namespace

// Each case removes one row from a filled list. Later contents move up one position while captions
// and base colours stay put, and the last row widget is dropped from the list, hidden, and
// destroyed only once deferred deletes run.
TEST_F(FunctionRowListTest, RemovingShiftsContentsUpAndLeavesCaptionsAndBaseColours) {
    struct Case {
        int count;
        int index;
        // Content indices expected at positions 0, 1, ... after the removal.
        std::initializer_list<int> left;
    };
    const Case cases[] = {
        {4, 1, {0, 2, 3}},
        {4, 0, {1, 2, 3}},
        {3, 2, {0, 1}},
        {3, 5, {0, 1}},  // beyond the last row: the last row goes
    };
    for (const Case& c : cases) {
        SetUp();
        bases.clear();
        Fill(c.count);
        // A QPointer to the last row lets the test see it become null once the row is destroyed.
        QPointer<FunctionRow> last = rows->row(c.count - 1);
        EXPECT_EQ(rows->RemoveFunction(c.index), FunctionRowList::Removal::Removed);
        EXPECT_EQ(All(), Contents(c.left)) << c.count << ' ' << c.index;
        // The former last index no longer yields a row.
        EXPECT_EQ(rows->row(c.count - 1), nullptr);
        EXPECT_TRUE(last->isHidden());
        // The removed row goes through a deferred delete, so last stays valid until these events
        // are delivered.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(last.isNull());
    }
}

// Removing 0, 1, 2, 3 from four rows leaves three, then two; then indices 2 and 3 are each beyond
// the last row, so the out-of-range path runs and the final call clears the lone row. Both orders
// must end with one row reset to an empty formula, colour 255, the default tag and note, and a
// hidden note.
TEST_F(FunctionRowListTest, RemovingEveryRowInEitherOrderLeavesOneClearedRow) {
    for (const auto& order : {std::vector<int>{0, 1, 2, 3}, std::vector<int>{3, 2, 1, 0}}) {
        SetUp();
        bases.clear();
        Fill(4);
        for (const int index : order)
            rows->RemoveFunction(index);
        ASSERT_EQ(rows->count(), 1);
        EXPECT_EQ(At(0),
                  (Seen{"1", bases[0], "", 255, "False,False,False,True,True,0", "Your note here.", false}));
    }
}

// Index 7 on a single row still clears it rather than removing it, while a negative index reports
// None.
TEST_F(FunctionRowListTest, TheOnlyRowIsClearedNotRemoved) {
    Fill(1);
    rows->row(0)->note()->setVisible(true);
    EXPECT_EQ(rows->RemoveFunction(7), FunctionRowList::Removal::Cleared);
    ASSERT_EQ(rows->count(), 1);
    EXPECT_EQ(At(0),
              (Seen{"1", bases[0], "", 255, "False,False,False,True,True,0", "Your note here.", false}));
    EXPECT_EQ(rows->RemoveFunction(-1), FunctionRowList::Removal::None);
}

TEST_F(FunctionRowListTest, EveryRowsColourDialogHasATitle) {
    Fill(3);
    for (int i = 0; i < rows->count(); ++i)
        EXPECT_EQ(rows->row(i)->colorPicker()->dialogTitle(), "Curve Color") << i;
}

// MoveFunctionTo(2, 0) exchanges positions 2 and 0 only, giving 2, 1, 0, 3.
TEST_F(FunctionRowListTest, MovingExchangesTwoRowsAndIgnoresTargetsOutsideTheList) {
    Fill(4);
    EXPECT_TRUE(rows->MoveFunctionTo(2, 0));
    EXPECT_EQ(All(), Contents({2, 1, 0, 3}));
    // The note row keeps its formatting and its hidden formula where it goes.
    EXPECT_TRUE(At(0).noteShown);

    // A from or to below 0 or equal to the count returns false and leaves the order unchanged.
    for (const auto& [from, to] : {std::pair{1, -1}, std::pair{1, 4}, std::pair{-1, 1}, std::pair{4, 0}})
        EXPECT_FALSE(rows->MoveFunctionTo(from, to)) << from << ' ' << to;
    EXPECT_EQ(All(), Contents({2, 1, 0, 3}));

    // Moving a row onto itself succeeds without changing anything.
    EXPECT_TRUE(rows->MoveFunctionTo(3, 3));
    EXPECT_EQ(All(), Contents({2, 1, 0, 3}));
}

// With three rows the third removal clears the last row. Neither edit signal may fire for the move
// or any of the removals.
TEST_F(FunctionRowListTest, RemovingAndMovingAreProgramWritesThatStayQuiet) {
    Fill(3);
    QSignalSpy formula(rows, &FunctionRowList::formulaEdited);
    QSignalSpy note(rows, &FunctionRowList::noteEdited);
    rows->MoveFunctionTo(0, 2);
    rows->RemoveFunction(0);
    rows->RemoveFunction(0);
    rows->RemoveFunction(0);
    EXPECT_EQ(formula.count(), 0);
    EXPECT_EQ(note.count(), 0);
}

TEST_F(FunctionRowListTest, ARowAddedAfterARemovalTakesItsColourFromThePosition) {
    Fill(3);
    rows->RemoveFunction(0);
    rows->AddFunction(false);
    // Position 2 comes back with the colour that follows position 1's base colour, as at first.
    EXPECT_EQ(At(2).caption, "3");
    EXPECT_EQ(At(2).color, bases[2]);
}

// Loaded and laid out again, a shown note is unselected and shows its start, also a note longer
// than its box.
TEST_F(FunctionRowListTest, ALoadedNoteIsUnselectedAndShowsItsStart) {
    core::ProjectRow noted;
    noted.noteShown = true;
    noted.noteRtf = QStringLiteral("A first line\nand a second");
    core::ProjectRow longNote = noted;
    // Two hundred short lines plus one more make the note taller than its box, so its scroll bar
    // must have a range, which the last expectation checks.
    longNote.noteRtf = QStringLiteral("line\n").repeated(200) + QStringLiteral("last");
    rows->SetRows({core::ProjectRow{}, noted, longNote});
    host.show();
    QCoreApplication::processEvents();
    for (const bool laidOutAgain : {false, true}) {
        // Laying the rows out again must not select the note text or scroll it away from its
        // start.
        if (laidOutAgain) rows->Refresh_mth_Height(false);
        for (const int i : {1, 2}) {
            platform::RichTextBox& note = *rows->row(i)->note();
            SCOPED_TRACE(i);
            EXPECT_FALSE(note.textCursor().hasSelection());
            EXPECT_TRUE(note.textCursor().atStart());
            EXPECT_EQ(note.verticalScrollBar()->value(), 0);
        }
    }
    EXPECT_GT(rows->row(2)->note()->verticalScrollBar()->maximum(), 0) << "the long note fits its box";
}

// A formula is typeset when its row comes into sight: a project of many long rows costs the few on
// screen. A row never seen counts as the lowest a row can be until the user scrolls to it.
TEST_F(FunctionRowListTest, RowsAreMeasuredAsTheyComeIntoSight) {
    // Tall rows: an exponent of an exponent lifts every formula above a plain line.
    std::vector<core::ProjectRow> tall(FunctionRowList::kMaxRows);
    for (core::ProjectRow& row : tall)
        row.markup = QStringLiteral("y=x^2^3^4^5^6^7^8^9^2^3^4");
    rows->SetRows(tall);

    // A row is in sight when its geometry, shifted by the container's offset into the list's
    // coordinates, overlaps the list's rect.
    const auto inSight = [&](int i) {
        const QRect frame = rows->row(i)->geometry().translated(rows->container()->pos());
        return frame.intersects(rows->rect());
    };
    // The last row starts out of sight, so its height stands for that of a row not yet measured.
    const int lowest = rows->row(FunctionRowList::kMaxRows - 1)->height();
    ASSERT_TRUE(inSight(0));
    ASSERT_FALSE(inSight(FunctionRowList::kMaxRows - 1));
    int measured = 0;
    for (int i = 0; i < rows->count(); ++i) {
        if (inSight(i)) {
            EXPECT_TRUE(rows->row(i)->measured()) << i;
            EXPECT_GT(rows->row(i)->height(), lowest) << i;
        }
        measured += rows->row(i)->measured();
    }
    // Fewer than 15 measured rows out of kMaxRows shows that typesetting was limited to rows near
    // the visible area.
    EXPECT_LT(measured, 15);
    EXPECT_FALSE(rows->row(FunctionRowList::kMaxRows - 1)->measured());

    // Scrolled to its end, the last rows are measured and grow, and the list stays at its end.
    const int first = rows->row(0)->height();
    // Scrolling to the maximum brings the last rows into sight. As they are measured and grow, the
    // scroll value must follow the new maximum.
    rows->scrollBar()->setValue(rows->scrollBar()->maximum());
    EXPECT_EQ(rows->scrollBar()->value(), rows->scrollBar()->maximum());
    ASSERT_TRUE(inSight(FunctionRowList::kMaxRows - 1));
    for (int i = 0; i < rows->count(); ++i) {
        if (inSight(i)) {
            // Every row holds the same formula, so every row in sight, once measured, is as tall
            // as the first one.
            EXPECT_EQ(rows->row(i)->height(), first) << i;
        }
    }
    EXPECT_EQ(rows->row(0)->height(), first);
}
