/*
 * Drives the row context-menu commands of the function list through the dispatcher fixture.
 * RowMenuTest builds three rows: two formulas and a point list. On sets services.menuRow before
 * clicking, and that is how a command learns which row it acts on. Tests check the row tag, widget
 * visibility, the project's modified flag and the services calls. For notes, they also check the
 * formatting and clipboard effects on a selected word.
 */
#include "app/mainwindow/functionrow.h"
#include "dispatcher_fixture.h"
#include "platform/colorpicker/colorpicker.h"
#include "platform/mathedit/mathedit.h"
#include "platform/richtext/richtextbox.h"

#include <QClipboard>
#include <QFontInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>

using mainwindow::FunctionRow;
using platform::CommandControl;

namespace {

class RowMenuTest : public DispatcherTest {
  protected:
    void SetUp() override {
        DispatcherTest::SetUp();
        // The list starts with one row, and these two more make three, so indices 0 to 2 are
        // valid.
        rows->AddFunction(false);
        rows->AddFunction(false);
        rows->row(0)->writeFormula("y=x");
        rows->row(1)->writeFormula("y=x^2");
        rows->row(2)->writeFormula("[x,y;1,2;3,4]");
    }
    FunctionRow& Row(int i) { return *rows->row(i); }
    // Chooses the command on row.
    void On(int row, int id) {
        // Set before the click because the command reads the row at dispatch time.
        services.menuRow = row;
        Click(id);
    }
    // The note of row 0 shown with "hello world", "world" selected.
    platform::RichTextBox& SelectedNote() {
        platform::RichTextBox& note = *Row(0).note();
        note.show();
        note.setPlainText("hello world");
        QTextCursor cursor(note.document());
        // Anchoring at 6 and extending to 11 selects world, so formatting commands act on that
        // word only.
        cursor.setPosition(6);
        cursor.setPosition(11, QTextCursor::KeepAnchor);
        note.setTextCursor(cursor);
        services.menuRow = 0;
        return note;
    }
};

}  // namespace

TEST_F(RowMenuTest, OptionsRewriteTheTagClearTheOtherMarksRedrawAndMarkTheProject) {
    // 1132 and 1133 are checked beforehand to show that choosing 1130 clears them.
    Control(1132).setChecked(true);
    Control(1133).setChecked(true);
    On(1, 1130);
    EXPECT_TRUE(Control(1130).checked());
    EXPECT_FALSE(Control(1132).checked());
    EXPECT_FALSE(Control(1133).checked());
    // Only row 1's tag changes, with its first field set; row 0 keeps the default tag.
    EXPECT_EQ(Row(1).tag(), "True,False,False,True,True,0");
    EXPECT_EQ(Row(0).tag(), "False,False,False,True,True,0");
    // The change replots once and marks the project modified.
    EXPECT_EQ(services.calls, QStringList{"RunPlotAll 2D"});
    EXPECT_TRUE(document.FileModified());
}

TEST_F(RowMenuTest, SwitchingPlottedOffSwapsTheColourPickerForTheIcon) {
    // The bar flips the check on click, so a check that starts on reaches the command as off,
    // which writes False into the fifth field and hides the picker; the second click turns it back
    // on.
    Control(1169).setChecked(true);
    On(1, 1169);
    EXPECT_EQ(Row(1).tag(), "False,False,False,True,False,0");
    EXPECT_TRUE(Row(1).colorPicker()->isHidden());
    On(1, 1169);
    EXPECT_EQ(Row(1).tag(), "False,False,False,True,True,0");
    EXPECT_FALSE(Row(1).colorPicker()->isHidden());
}

TEST_F(RowMenuTest, ARowThatDoesNotExistChangesNothingAndSaysWhy) {
    for (const int id : {1130, 1107, 1135, 1174, 1165}) {
        const bool before = Control(id).checked();
        // Row 7 of 3 is out of range, so the command leaves the check as it was before the click,
        // calls nothing and does not mark the project.
        On(7, id);
        EXPECT_EQ(Control(id).checked(), before) << id;
    }
    EXPECT_TRUE(services.calls.isEmpty());
    EXPECT_FALSE(document.FileModified());
    ASSERT_EQ(prompt.messages.size(), 5u);
    EXPECT_EQ(prompt.messages[0].title, "Ribbon error - [Err-0015]");
    // The message counts rows from one, so index 7 is reported as Row 8.
    EXPECT_EQ(prompt.messages[0].text, "Row 8 does not exist: the list has 3 rows.");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Row(i).tag(), "False,False,False,True,True,0");
}

TEST_F(RowMenuTest, TheMenuActsOnTheRowItWasOpenedFor) {
    for (const int row : {2, 0, 1}) {
        services.calls.clear();
        // The rows come in a non-sequential order, showing that the index is read from menuRow at
        // each click.
        On(row, 1134);
        EXPECT_EQ(services.calls, QStringList{QStringLiteral("ShowMoveTo %1").arg(row)}) << row;
    }
}

TEST_F(RowMenuTest, RemoveAndMovesReachTheWindowAndMarkTheProject) {
    struct Case {
        int row;
        int id;
        QStringList calls;
        bool modified;
    };
    // Up on the first row and down on the last one do nothing and leave the project unmodified;
    // other moves pass their from and to indices. Remove sends RemoveFunction with replot and is
    // then followed by RunPlotAll 2D.
    const Case cases[] = {
        {1, 1107, {"RemoveFunction 1 replot", "RunPlotAll 2D"}, true},
        {0, 1108, {}, false},
        {2, 1108, {"MoveFunctionTo 2 1"}, true},
        {2, 1109, {}, false},
        {0, 1109, {"MoveFunctionTo 0 1"}, true},
    };
    for (const Case& c : cases) {
        services.calls.clear();
        document.SetFileModified(false);
        On(c.row, c.id);
        EXPECT_EQ(services.calls, c.calls) << c.row << ' ' << c.id;
        EXPECT_EQ(document.FileModified(), c.modified) << c.row << ' ' << c.id;
    }
}

TEST_F(RowMenuTest, PointsOpenTheEditorForListsAndEmptyRowsAndTabulationForFormulas) {
    rows->AddFunction(false);
    On(2, 1174);
    On(3, 1174);
    On(1, 1174);
    // Point-list row 2 and the new empty row 3 open the point editor, while formula row 1 opens
    // tabulation.
    EXPECT_EQ(services.calls, (QStringList{"ShowPointList 2", "ShowPointList 3", "ShowTabulation 1"}));
}

TEST_F(RowMenuTest, PointsDialogsArePlacedBesideTheRowOnScreen) {
    rowHost.move(300, 200);
    rowHost.show();
    // Waiting for exposure makes mapToGlobal return real screen coordinates.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&rowHost));
    // Dialogs are placed 16 pixels right of and 4 pixels below the row's more button on screen.
    const int left = Row(0).moreButton()->mapToGlobal(QPoint(0, 0)).x() + 16;
    for (const int row : {0, 2}) {
        On(row, 1174);
        EXPECT_EQ(services.lastScreenPos,
                  QPoint(left, Row(row).moreButton()->mapToGlobal(QPoint(0, 0)).y() + 4));
    }
    // A y below the host's top at 200 confirms screen coordinates rather than widget coordinates.
    EXPECT_GT(services.lastScreenPos.y(), 200);
}

TEST_F(RowMenuTest, TheNoteSwitchTurnsAFormulaRowIntoANoteAndBack) {
    On(1, 1135);
    // Turning row 1 into a note shows the note and hides the editor and the picker.
    EXPECT_FALSE(Row(1).note()->isHidden());
    EXPECT_TRUE(Row(1).editor()->isHidden());
    EXPECT_TRUE(Row(1).colorPicker()->isHidden());
    EXPECT_TRUE(document.FileModified());
    // The graph drops the row at once, not at the next redraw.
    EXPECT_EQ(services.calls, QStringList{"RunPlotAll 2D"});

    services.calls.clear();
    document.SetFileModified(false);
    On(1, 1135);
    EXPECT_TRUE(Row(1).note()->isHidden());
    EXPECT_FALSE(Row(1).editor()->isHidden());
    EXPECT_FALSE(Row(1).colorPicker()->isHidden());
    EXPECT_EQ(Row(1).editor()->tag(), "");
    // Switching back first focuses the add button and then replots; the editor's tag is cleared
    // and its formula kept.
    EXPECT_EQ(services.calls, (QStringList{"FocusAddButton", "RunPlotAll 2D"}));
    EXPECT_TRUE(document.FileModified());
    EXPECT_EQ(Row(1).editor()->text(), "y=x^2");
}

TEST_F(RowMenuTest, NoteSizesAndColourFormatTheSelection) {
    platform::RichTextBox& note = SelectedNote();
    for (const auto& [id, points] :
         {std::pair{1145, 8}, std::pair{1150, 14}, std::pair{1159, 48}, std::pair{1160, 72}}) {
        Click(id);
        EXPECT_EQ(note.selectionFontSize(), points) << id;
    }
    prompt.colors.push_back(QColor(0x12, 0x34, 0x56));
    Click(1144);
    EXPECT_EQ(note.selectionColor(), QColor(0x12, 0x34, 0x56));
    // Formatting leaves the text itself unchanged.
    EXPECT_EQ(note.toPlainText(), "hello world");
}

TEST_F(RowMenuTest, TheFontDialogTakesAndGivesTheSixValuesAndCancelKeepsThem) {
    platform::RichTextBox& note = SelectedNote();
    Click(1160);
    // A nullopt in prompt.fonts stands for a cancelled dialog, which must keep the 72 pt size and
    // the non-bold style.
    prompt.fonts.push_back(std::nullopt);
    Click(1137);
    EXPECT_EQ(note.selectionFontSize(), 72);
    EXPECT_FALSE(note.selectionBold());

    QFont chosen(QStringLiteral("Courier New"), 20);
    chosen.setBold(true);
    chosen.setItalic(true);
    chosen.setStrikeOut(true);
    chosen.setUnderline(true);
    prompt.fonts.push_back(chosen);
    // 1161 also opens the font dialog, and all six returned values reach the selection.
    Click(1161);
    EXPECT_EQ(note.selectionFontName(), "Courier New");
    EXPECT_EQ(note.selectionFontSize(), 20);
    EXPECT_TRUE(note.selectionBold());
    EXPECT_TRUE(note.selectionItalic());
    EXPECT_TRUE(note.selectionStrikethrough());
    EXPECT_TRUE(note.selectionUnderline());
}

// The note's family is not installed here: the dialog opens on the family the note is drawn in,
// and a change of style alone keeps the note's own family name and size.
TEST_F(RowMenuTest, TheFontDialogOpensOnTheNotesFontAndChangesOnlyWhatTheUserChanged) {
    platform::RichTextBox& note = SelectedNote();
    Click(1154);  // 22 pt
    // QFontInfo gives the family Qt resolves for the note's font name, and the dialog must open on
    // that family.
    const QString drawn = QFontInfo(QFont(note.selectionFontName())).family();
    QFont bold(drawn);
    bold.setPointSizeF(22);
    bold.setBold(true);
    prompt.fonts.push_back(bold);
    Click(1137);
    ASSERT_EQ(prompt.fontsShown.size(), 1u);
    EXPECT_EQ(prompt.fontsShown[0].family(), drawn);
    EXPECT_EQ(prompt.fontsShown[0].pointSizeF(), 22);
    EXPECT_FALSE(prompt.fontsShown[0].bold());
    // The same family and size coming back from the dialog count as unchanged, so the note keeps
    // its own family name and only bold is applied.
    EXPECT_EQ(note.selectionFontName(), "Times New Roman");
    EXPECT_EQ(note.selectionFontSize(), 22);
    EXPECT_TRUE(note.selectionBold());
    EXPECT_FALSE(note.selectionItalic());
}

TEST_F(RowMenuTest, ClipboardCommandsUsePlainTextAndOnlyAVisibleNote) {
    QClipboard& clipboard = *QGuiApplication::clipboard();
    platform::RichTextBox& note = SelectedNote();
    clipboard.setText("before");
    note.hide();
    // Copy, cut and paste on a hidden note change neither the clipboard nor the text.
    for (const int id : {1164, 1166, 1165})
        Click(id);
    EXPECT_EQ(clipboard.text(), "before");
    EXPECT_EQ(note.toPlainText(), "hello world");

    note.show();
    Click(1164);
    EXPECT_EQ(clipboard.text(), "world");
    // Copy puts plain text only, with no HTML form.
    EXPECT_FALSE(clipboard.mimeData()->hasHtml());
    Click(1166);
    // Cut removes the selected world and leaves the trailing space.
    EXPECT_EQ(note.toPlainText(), "hello ");

    // Paste replaces the selection; an empty clipboard keeps it.
    note.setPlainText("one two");
    QTextCursor cursor(note.document());
    cursor.setPosition(0);
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    note.setTextCursor(cursor);
    clipboard.clear();
    // With the clipboard empty, paste leaves the selected one in place.
    Click(1165);
    EXPECT_EQ(note.toPlainText(), "one two");
    clipboard.setText("six");
    Click(1165);
    EXPECT_EQ(note.toPlainText(), "six two");
}
