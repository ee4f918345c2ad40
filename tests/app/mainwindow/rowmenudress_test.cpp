/*
 * Checks two functions. DressRowMenu maps a row's text, note flag, tag, index and row count to
 * each context-menu item, keyed by id, with its visibility, caption, check mark and group start.
 * RebuildRowTag rewrites a six-field tag when one option is switched. The tag fields are read in
 * order as the marks 1130, 1132, 1133, 1162 and 1169, followed by a number that selects 1172 or
 * 1173. Missing or unreadable fields take defaults.
 */
#include "app/mainwindow/rowmenudress.h"
#include "app/mainwindow/rowoptions.h"

#include <QStringList>

#include <gtest/gtest.h>

using mainwindow::DressRowMenu;
using mainwindow::RowMenuRow;

namespace {

constexpr const char* kDefault = "False,False,False,True,True,0";

// The ids of the shown items, in id order.
QList<int> Shown(const RowMenuRow& row) {
    QList<int> ids;
    for (const auto& [id, item] : DressRowMenu(row)) {
        if (item.visible) ids << id;
    }
    return ids;
}

QString Caption(const RowMenuRow& row, int id) {
    return DressRowMenu(row).at(id).caption.value_or(QString());
}

}  // namespace

TEST(RowMenuDress, ItemsShownFollowTheKindOfRow) {
    // Single rows: no move items. 1107 remove and 1135 note are always shown.
    struct Case {
        const char* name;
        QString text;
        bool note;
        QList<int> shown;
        QString remove;
        QString points;
    };
    // Formulas show every option. A declare(...) domain adds 1162 and drops 1132, 1172 and 1173.
    // Point lists keep only 1162, 1169 and points. View commands and notes show only remove and
    // note. The remove caption names a note or a point, and the points caption depends on whether
    // the row is a list, empty or a formula.
    const Case cases[] = {
        {"empty", "", false, {1107, 1135, 1174}, "Remove This Function", "Add Points"},
        {"formula",
         "y=x^2",
         false,
         {1107, 1130, 1132, 1133, 1135, 1169, 1172, 1173, 1174},
         "Remove This Function",
         "Evaluate Points"},
        {"domain",
         "y=x;declare(x>0)",
         false,
         {1107, 1130, 1133, 1135, 1162, 1169, 1174},
         "Remove This Function",
         "Evaluate Points"},
        {"point list",
         "[x,y;1,2]",
         false,
         {1107, 1135, 1162, 1169, 1174},
         "Remove This Point",
         "Change Points"},
        {"view command", "command==>[grid]", false, {1107, 1135}, "Remove This Function", "Evaluate Points"},
        {"note", "y=x", true, {1107, 1135}, "Remove This Note", "Evaluate Points"},
        {"empty note", "", true, {1107, 1135}, "Remove This Note", "Add Points"},
        // Only the first seven characters make a view command.
        {"commando",
         "xcommand",
         false,
         {1107, 1130, 1132, 1133, 1135, 1169, 1172, 1173, 1174},
         "Remove This Function",
         "Evaluate Points"},
    };
    for (const Case& c : cases) {
        // Index 0 of 1 hides every move item, so only the kind of row decides what is shown.
        const RowMenuRow row{c.text, c.note, kDefault, 0, 1};
        EXPECT_EQ(Shown(row), c.shown) << c.name;
        EXPECT_EQ(Caption(row, 1107), c.remove) << c.name;
        EXPECT_EQ(Caption(row, 1174), c.points) << c.name;
        EXPECT_EQ(DressRowMenu(row).at(1135).checked, c.note) << c.name;
    }
    // 1162's caption differs between a point list and a domain formula.
    EXPECT_EQ(Caption({"[x,y;1,2]", false, kDefault, 0, 1}, 1162), "Point(s) is solution.");
    EXPECT_EQ(Caption({"y=x;declare(x>0)", false, kDefault, 0, 1}, 1162), "Show Point(s).");
}

TEST(RowMenuDress, MoveItemsFollowThePosition) {
    struct Case {
        int index;
        int count;
        bool up, down, to, downStartsGroup;
    };
    // Up shows when index > 0, down when index < count - 1, and move-to whenever count > 1. Down
    // begins the group only at index 0, where up is hidden.
    const Case cases[] = {
        {0, 1, false, false, false, true},
        {0, 3, false, true, true, true},
        {1, 3, true, true, true, false},
        {2, 3, true, false, true, false},
    };
    for (const Case& c : cases) {
        const auto items = DressRowMenu({"", false, kDefault, c.index, c.count});
        EXPECT_EQ(items.at(1108).visible, c.up) << c.index << '/' << c.count;
        EXPECT_EQ(items.at(1109).visible, c.down) << c.index << '/' << c.count;
        EXPECT_EQ(items.at(1134).visible, c.to) << c.index << '/' << c.count;
        EXPECT_EQ(items.at(1109).beginGroup, c.downStartsGroup) << c.index << '/' << c.count;
    }
}

TEST(RowMenuDress, MarksComeFromTheTagWithDefaultsForMissingOrUnreadableFields) {
    const auto marks = [](const QString& tag) {
        QList<int> checked;
        for (const auto& [id, item] : DressRowMenu({"y=x", false, tag, 0, 1})) {
            if (item.checked) checked << id;
        }
        return checked;
    };
    // True in field 1 marks 1130, in field 3 marks 1133 and in field 5 marks 1169; 2 in field 6
    // marks 1173, 1 marks 1172 and 0 marks neither.
    EXPECT_EQ(marks("True,False,True,False,True,2"), (QList<int>{1130, 1133, 1169, 1173}));
    EXPECT_EQ(marks("False,True,False,True,False,1"), (QList<int>{1132, 1162, 1172}));
    // A short tag: the missing fields take their defaults (points and plotted on), whatever the
    // previous row had.
    EXPECT_EQ(marks("True"), (QList<int>{1130, 1162, 1169}));
    // An unreadable maybe in field 1 reads as off, while junk in the points field takes its
    // default of on.
    EXPECT_EQ(marks("maybe,False,False,junk,True,0"), (QList<int>{1162, 1169}));
}

TEST(RowOptions, TagsAreRebuiltWithTheOptionsThatExcludeEachOther) {
    struct Step {
        int id;
        bool on;
        QString tag;
    };
    // One row switched in turn: each of derivative, integral, asymptote and the evaluations clears
    // the others; points and plotted are kept.
    const Step steps[] = {
        {1130, true, "True,False,False,True,True,0"},     {1132, true, "False,True,False,True,True,0"},
        {1173, true, "False,False,False,True,True,2"},    {1162, false, "False,False,False,False,True,2"},
        {1169, false, "False,False,False,False,False,2"}, {1172, true, "False,False,False,False,False,1"},
        {1133, true, "False,False,True,False,False,0"},   {1133, false, "False,False,False,False,False,0"},
    };
    QString tag = kDefault;
    // The tag carries over from step to step, so each expectation shows what the previous switch
    // left: 1173 sets field 6 to 2, 1172 sets it to 1, and switching 1133 on resets it to 0.
    for (const Step& s : steps) {
        tag = mainwindow::RebuildRowTag(s.id, tag, s.on);
        EXPECT_EQ(tag, s.tag) << s.id;
    }
    // Switching 1173 off resets field 6 to 0.
    EXPECT_EQ(mainwindow::RebuildRowTag(1173, "False,False,False,True,True,2", false), kDefault);
    // Short and long tags.
    EXPECT_EQ(mainwindow::RebuildRowTag(1169, "True,False", false), "True,False,False,True,False,0");
    // Missing fields are padded with defaults, so an empty tag becomes the default tag with the
    // switched option applied.
    EXPECT_EQ(mainwindow::RebuildRowTag(1162, "", true), "False,False,False,True,True,0");
    // A seventh field is dropped, and unreadable fields are kept unless the option rewrites them;
    // switching 1130 on rewrites fields 2, 3 and 6.
    EXPECT_EQ(mainwindow::RebuildRowTag(1169, "a,b,c,d,e,f,g", true), "a,b,c,d,True,f");
    EXPECT_EQ(mainwindow::RebuildRowTag(1130, "a,b,c,d,e,f,g", true), "True,False,False,d,e,0");
}
