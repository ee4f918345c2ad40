/*
 * Checks LayOutRows, a pure layout computation for the function list. It takes row inputs (editor
 * height, note flag, text, tag), the active row index, a height the list is scrolled against, the
 * current scroll value and a scroll-to-end flag. It returns per-row frames, a highlight line, an
 * icon and visibility flags, along with the list height, scroll range, steps and the list's top.
 * Results are compared against exact worked numbers.
 */
#include "app/mainwindow/rowlayout.h"

#include <gtest/gtest.h>

using mainwindow::LayOutRows;
using mainwindow::RowIcon;
using mainwindow::RowLayoutInput;

namespace {

// Both tags have six comma fields and differ only in the fifth, which the layout reads as whether
// the row is plotted.
const QString kDefaultTag = QStringLiteral("False,False,False,True,True,0");
const QString kHiddenTag = QStringLiteral("False,False,False,True,False,0");

RowLayoutInput Row(double editorHeight = 795, const QString& text = {}, const QString& tag = kDefaultTag,
                   bool note = false) {
    return {editorHeight, note, text, tag};
}

}  // namespace

TEST(RowLayout, SingleRowKeepsItsTopAndFillsTheListExactly) {
    // One row with editor height 795 gets the minimum frame of 1125 and fits in 5000, so no scroll
    // bar is shown and the list sits at top 120.
    const auto list = LayOutRows({Row()}, 0, 5000, 0, false);
    ASSERT_EQ(list.rows.size(), 1u);
    EXPECT_EQ(list.rows[0].frameTop, 0);
    EXPECT_EQ(list.rows[0].frameHeight, 1125);
    EXPECT_EQ(list.listHeight, 1125);
    EXPECT_FALSE(list.scrollVisible);
    EXPECT_EQ(list.listTop, 120);
}

TEST(RowLayout, FrameHeightFollowsTheEditorWithAMinimum) {
    // editor height, frame height, bottom highlight line
    const struct {
        double editor;
        double frame;
        double bottomLine;
    } cases[] = {
        {795, 1125, 1005},
        {1200, 1470, 1410},
        {400, 1125, 1005},  // a low editor still draws the line at its top + 795
    };
    for (const auto& c : cases) {
        const auto list = LayOutRows({Row(c.editor)}, 0, 5000, 0, false);
        EXPECT_EQ(list.rows[0].frameHeight, c.frame) << c.editor;
        EXPECT_EQ(list.rows[0].bottomLineY, c.bottomLine) << c.editor;
    }
}

TEST(RowLayout, FramesStackWithoutGapsAndOnlyTheActiveRowIsHighlighted) {
    const auto list = LayOutRows({Row(), Row(1200), Row()}, 1, 5000, 0, false);
    // Each frame starts at the running sum of the heights before it, and the list height is the
    // total.
    EXPECT_EQ(list.rows[1].frameTop, 1125);
    EXPECT_EQ(list.rows[2].frameTop, 1125 + 1470);
    EXPECT_EQ(list.listHeight, 1125 + 1470 + 1125);
    EXPECT_FALSE(list.rows[0].highlighted);
    EXPECT_TRUE(list.rows[1].highlighted);
    EXPECT_FALSE(list.rows[2].highlighted);

    // Active index 7 is past the end, so no row is highlighted.
    const auto none = LayOutRows({Row(), Row()}, 7, 5000, 0, false);
    for (const auto& row : none.rows)
        EXPECT_FALSE(row.highlighted);
}

TEST(RowLayout, StatusIconAndColourPickerByRowState) {
    const struct {
        const char* text;
        QString tag;
        bool note;
        bool iconVisible;
        std::optional<RowIcon> icon;
        bool picker;
        bool editor;
    } cases[] = {
        {"y=x", kDefaultTag, true, true, RowIcon::Note, false, false},
        {"command==>[hidegrid]", kHiddenTag, true, true, RowIcon::Note, false, false},
        {"y=x", kDefaultTag, false, false, std::nullopt, true, true},
        {"y=x", kHiddenTag, false, true, RowIcon::Hidden, false, true},
        {"command==>[hidegrid]", kDefaultTag, false, true, RowIcon::ViewCommand, false, true},
        {"command==>[hidegrid]", kHiddenTag, false, false, RowIcon::ViewCommand, true, true},
        {"Command==>[hidegrid]", kDefaultTag, false, false, std::nullopt, true, true},
        {"[x,y;1,2]", kDefaultTag, false, false, std::nullopt, true, true},
        {"a=2", kDefaultTag, false, false, std::nullopt, true, true},
        {"", kDefaultTag, false, false, std::nullopt, true, true},
    };
    // A note row always shows the note icon and hides the picker and the editor. For other rows, a
    // lower-case command==> prefix marks a view command, while Command==> is an ordinary formula.
    // A hidden tag shows the Hidden icon, but on a view command it hides the icon and brings the
    // picker back.
    for (const auto& c : cases) {
        const auto row =
            LayOutRows({Row(795, QString::fromLatin1(c.text), c.tag, c.note)}, 0, 5000, 0, false).rows[0];
        SCOPED_TRACE(std::string(c.text) + " " + c.tag.toStdString() + (c.note ? " note" : ""));
        EXPECT_EQ(row.statusIconVisible, c.iconVisible);
        EXPECT_EQ(row.icon, c.icon);
        EXPECT_EQ(row.colorPickerVisible, c.picker);
        EXPECT_EQ(row.editorVisible, c.editor);
    }
}

TEST(RowLayout, ScrollRangeStepsAndScrollingToTheEnd) {
    std::vector<RowLayoutInput> rows(10, Row());
    // Ten frames of 1125 make 11250, and the maximum is 11250 - 3000 + 150 = 8400. The small step
    // is one frame and the large step five, and the list top is 120 - 500 = -380.
    const auto kept = LayOutRows(rows, 0, 3000, 500, false);
    EXPECT_EQ(kept.listHeight, 11250);
    EXPECT_EQ(kept.scrollMaximum, 11250 - 3000 + 150);
    EXPECT_EQ(kept.smallStep, 1125);
    EXPECT_EQ(kept.largeStep, 5625);
    EXPECT_TRUE(kept.scrollVisible);
    EXPECT_EQ(kept.scrollValue, 500);
    EXPECT_EQ(kept.listTop, -380);

    // Scrolling to the end takes the maximum, 8400, as the scroll value.
    const auto end = LayOutRows(rows, 0, 3000, 500, true);
    EXPECT_EQ(end.scrollValue, 8400);
    EXPECT_EQ(end.listTop, 120 - 8400);
}

TEST(RowLayout, ShortListHasNothingToScroll) {
    // 1125 - 5000 + 150 is negative, so even the scroll-to-end request keeps the value at 0 and
    // the top at 120.
    const auto list = LayOutRows({Row()}, 0, 5000, 0, true);
    EXPECT_LT(list.scrollMaximum, 0);
    EXPECT_EQ(list.scrollValue, 0);
    EXPECT_EQ(list.listTop, 120);
}

TEST(RowLayout, MalformedTagTakesTheDefaultPlottedField) {
    // With only two fields, the plotted field takes its default of true, so the row looks plotted.
    const auto row = LayOutRows({Row(795, "y=x", "False,False")}, 0, 5000, 0, false).rows[0];
    EXPECT_FALSE(row.statusIconVisible);
    EXPECT_TRUE(row.colorPickerVisible);
}
