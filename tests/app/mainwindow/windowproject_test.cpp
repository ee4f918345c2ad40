/*
 * Round-trips whole projects through a shown main window. A window is filled and saved with its
 * project commands, and the file is loaded into a window to check both the collected ProjectData
 * and what the controls show. Several tests write hand-made project files, as lines "[Key]=value"
 * ended by CR LF. They check what a load does with keys a file leaves out, choices not on a list,
 * more rows than the list can hold, rows without a note block, and a value that does not parse.
 * Every window a test opens is built on the fixture's one ProgramState, so they share the
 * document's path, its modified flag and the parameter values; the scripted prompt records each
 * box and answers it in turn.
 */
#include "app/core/programstate.h"
#include "app/mainwindow/commandids.h"
#include "app/mainwindow/functionrow.h"
#include "app/mainwindow/functionrowlist.h"
#include "app/mainwindow/mainwindow.h"
#include "platform/colorpicker/colorpicker.h"
#include "platform/commandbars/commandbars.h"
#include "platform/commandbars/statusbar.h"
#include "platform/commandbars/statuspane.h"
#include "platform/mathedit/mathedit.h"
#include "platform/richtext/richtextbox.h"
#include "platform/richtext/rtfreader.h"
#include "plot/plot.h"
#include "tests/app/core/settings_fixture.h"
#include "tests/app/mainwindow/window_fixture.h"
#include "tests/support/scripted_prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using mainwindow::MainWindow;

namespace {

class WindowProjectTest : public TempSettings {
  protected:
    // Each call makes a new window that shares the fixture's state with any earlier one.
    std::unique_ptr<MainWindow> Open() { return OpenShownWindow(state); }
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    core::ProgramState& State() { return state; }
    // Reads the text of a status-bar pane by its command id.
    static QString Pane(MainWindow& w, int id) { return Bars(w)->statusBar()->pane(id)->text(); }

    // A window with three rows, a formatted note, a hidden note of its own, an eight-field options
    // tag, a formula holding ":" and non-ASCII text, and every setting away from its default.
    static void Fill(MainWindow& w) {
        // Two added rows plus the one a new window starts with give three.
        w.AddFunction(false);
        w.AddFunction(false);
        mainwindow::FunctionRowList& rows = *Rows(w);
        rows.row(0)->writeFormula(QStringLiteral("y=x^2"));
        // The tag is written as eight comma-separated fields.
        rows.row(1)->setTag(QStringLiteral("False,True,False,True,True,0,x,y"));
        rows.row(1)->note()->setTextRTF(
            QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\r\n\\f0 plain \\b bold\\b0\\par\r\n\\i "
                           "second\\i0\\par\r\n}"));
        // Row 1's note is shown; row 2's note is filled but left hidden, so both states go into
        // the save.
        rows.row(1)->note()->show();
        // The formula holds ":" and non-ASCII characters, so the file's field separator and its
        // text encoding are both exercised.
        rows.row(2)->writeFormula(QStringLiteral("f(x)=a:\u03b8\u00b2"));
        rows.row(2)->colorPicker()->setColor(0x123456);
        rows.row(2)->note()->setTextRTF(QStringLiteral("kept while hidden"));
        Named<QLineEdit>(w, "mnu_Integral_min")->setText(QStringLiteral("-1"));
        Named<QLineEdit>(w, "mnu_Integral_max")->setText(QStringLiteral("\u03c0"));
        MainPlot(w)->setQuality(40);
        MainPlot(w)->setPlotThickness(5);
        MainPlot(w)->setXMin(-3.5);
        MainPlot(w)->setYMax(12);
        MainPlot(w)->setAxisColor(0x00FF00);
        // The checked lock button comes back as the loaded graph's PanEnabled being false.
        w.findChild<QToolButton*>(QStringLiteral("btnLock"))->setChecked(true);
        Tabs(w)->setCurrentIndex(1);

        Named<QCheckBox>(w, "chkInequalityTwoEquation")->setChecked(true);
        Named<QComboBox>(w, "cmbInequality1")->setCurrentText(QStringLiteral("<="));
        Named<platform::MathEdit>(w, "mthInequality0")->setText(QStringLiteral("sin(x)"));
        Named<platform::MathEdit>(w, "mthInequality1")->setText(QStringLiteral("x:2"));
        Named<platform::ColorPicker>(w, "InequalityLineColor")->setColor(0x010203);
        Named<platform::ColorPicker>(w, "mnuInequalityColor")->setColor(0x040506);
        // "Polar" changes the parametric X label, which the load test reads back as "r=".
        Named<QComboBox>(w, "cmbParametricType")->setCurrentText(QStringLiteral("Polar"));
        Named<platform::MathEdit>(w, "mthParametricX")->setText(QStringLiteral("1+cos(t)"));
        Named<QLineEdit>(w, "txtThetaMax")->setText(QStringLiteral("2*pi"));
        Named<platform::ColorPicker>(w, "colrParametric")->setColor(0x070809);
        Named<QTabWidget>(w, "Tab_3D")->setCurrentIndex(2);
        Named<QComboBox>(w, "cmb3DGrid")->setCurrentIndex(4);
        Named<platform::MathEdit>(w, "mth_3D_Para_z")->setText(QStringLiteral("u-v"));
        Named<QLineEdit>(w, "txt_phiMin")->setText(QStringLiteral("0.5"));
        Named<QLineEdit>(w, "txt_3D_vMax")->setText(QStringLiteral("3"));
        Named<QLineEdit>(w, "txt3DZoom")->setText(QStringLiteral("1.5"));
    }

    core::ProgramState state;
    QTemporaryDir dir;
    ScriptedPrompt prompt;
};

TEST_F(WindowProjectTest, ASavedProjectOpensInAFreshWindowAsItWas) {
    core::ProjectData saved;
    {
        // The first window is destroyed at the end of this block, before the second one opens on
        // the same state.
        auto first = Open();
        Fill(*first);
        saved = first->project().CollectProject();
        ASSERT_TRUE(first->projectCommands().SaveProject(Path("three rows.cvp")));
    }

    auto second = Open();
    // The flag is set before the load, so the check below shows that loading clears it.
    State().document.SetFileModified(true);
    ASSERT_TRUE(second->LoadProject(Path("three rows.cvp")));
    EXPECT_TRUE(prompt.messages.empty());
    // Equality of the collected data covers every field Fill set, not only the controls checked
    // below.
    EXPECT_EQ(second->project().CollectProject(), saved);
    EXPECT_FALSE(State().document.FileModified());

    // The controls show what was loaded.
    mainwindow::FunctionRowList& rows = *Rows(*second);
    EXPECT_EQ(rows.count(), 3);
    // Row 1 loads with its note shown in place of its formula editor; row 2 the other way round.
    EXPECT_TRUE(rows.row(1)->editor()->isHidden());
    EXPECT_FALSE(rows.row(1)->note()->isHidden());
    EXPECT_EQ(rows.row(1)->note()->toPlainText(), QStringLiteral("plain bold\nsecond"));
    EXPECT_FALSE(rows.row(2)->editor()->isHidden());
    EXPECT_EQ(rows.row(2)->editor()->text(), QStringLiteral("f(x)=a:\u03b8\u00b2"));
    EXPECT_EQ(Pane(*second, mainwindow::cmd::PaneQuality), QStringLiteral("Quality: 40"));
    // Quality reaches both the pane's text and the slider's value.
    EXPECT_EQ(Bars(*second)->statusBar()->pane(mainwindow::cmd::PaneQualitySlider)->value(), 40);
    EXPECT_EQ(Pane(*second, mainwindow::cmd::PaneThickness), QStringLiteral("Thickness: 5"));
    EXPECT_FALSE(MainPlot(*second)->PanEnabled());
    EXPECT_EQ(Tabs(*second)->currentIndex(), 1);
    EXPECT_EQ(Named<QLineEdit>(*second, "mnu_Integral_max")->text(), QStringLiteral("\u03c0"));
    EXPECT_TRUE(Named<QCheckBox>(*second, "chkInequalityTwoEquation")->isChecked());
    EXPECT_TRUE(Named<platform::MathEdit>(*second, "mthInequality1")->isEnabled());
    EXPECT_EQ(Named<platform::MathEdit>(*second, "mthInequality1")->text(), QStringLiteral("x:2"));
    EXPECT_EQ(Named<QLabel>(*second, "lbl_Parametric_X")->text(), QStringLiteral("r="));
    EXPECT_EQ(Named<QTabWidget>(*second, "Tab_3D")->currentIndex(), 2);
    // Index 4 of the grid list, set by Fill, reads "Grid: 150x150".
    EXPECT_EQ(Named<QComboBox>(*second, "cmb3DGrid")->currentText(), QStringLiteral("Grid: 150x150"));
    EXPECT_EQ(Named<QLineEdit>(*second, "txt3DZoom")->text(), QStringLiteral("1.5"));
}

// The inputs of the other tabs as a hand-written file gives them: the second relation greyed
// again, choices that are not on a list keeping the current one, the 3D box kept for the next save.
TEST_F(WindowProjectTest, LoadedInputsShowInTheirControls) {
    auto window = Open();
    Named<QCheckBox>(*window, "chkInequalityTwoEquation")->setChecked(true);
    Named<QComboBox>(*window, "cmbParametricType")->setCurrentText(QStringLiteral("Polar"));
    // Index 0 is chosen so that an unchanged index after the load shows the file's unknown grid
    // text was not applied.
    Named<QComboBox>(*window, "cmb3DGrid")->setCurrentIndex(0);
    {
        QFile file(Path("inputs.cvp"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(
            "[Tab]=3\r\n[Inq][Two]=0\r\n[Inq][Op][1]=<\r\n[Inq][Op][2]=!=\r\n[Para][Type]=Cartesian\r\n"
            "[Para][Y]=sin(t)\r\n[3D][Tab]=1\r\n[3D][Grid]=Grid: 10x10\r\n[3D][Polar]=2\r\n"
            "[3D][xMin]=-4\r\n[3D][zMax]=7.5\r\n");
    }
    ASSERT_TRUE(window->LoadProject(Path("inputs.cvp")));
    EXPECT_FALSE(Named<QCheckBox>(*window, "chkInequalityTwoEquation")->isChecked());
    EXPECT_FALSE(Named<platform::MathEdit>(*window, "mthInequality1")->isEnabled());
    EXPECT_EQ(Named<QComboBox>(*window, "cmbInequality0")->currentText(), QStringLiteral("<"));
    // "!=" is not an entry of the second operator's list, so that box keeps ">".
    EXPECT_EQ(Named<QComboBox>(*window, "cmbInequality1")->currentText(), QStringLiteral(">"));
    EXPECT_EQ(Named<QLabel>(*window, "lbl_Parametric_X")->text(), QStringLiteral("x="));
    EXPECT_EQ(Named<platform::MathEdit>(*window, "mthParametricY")->text(), QStringLiteral("sin(t)"));
    EXPECT_EQ(Tabs(*window)->currentIndex(), 3);
    EXPECT_EQ(Named<QTabWidget>(*window, "Tab_3D")->currentIndex(), 1);
    EXPECT_EQ(Named<platform::MathEdit>(*window, "mth_3D_Polar")->text(), QStringLiteral("2"));
    EXPECT_EQ(Named<QComboBox>(*window, "cmb3DGrid")->currentIndex(), 0);
    const core::ProjectData collected = window->project().CollectProject();
    EXPECT_EQ(collected.surface.box.low[0], -4);
    EXPECT_EQ(collected.surface.box.high[2], 7.5);
    // The collected grid is the text at index 0, "Grid: 50x50", not the file's value, while the
    // box limits from the file are kept.
    EXPECT_EQ(collected.surface.grid, QStringLiteral("Grid: 50x50"));
    EXPECT_FALSE(State().document.FileModified());
}

TEST_F(WindowProjectTest, LoadingClearsParametersAndFewerRowsReplaceMore) {
    auto window = Open();
    Fill(*window);
    {
        QFile file(Path("one row.cvp"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Tab]=2\r\n[Function](0)=[255:a=5:False,False,False,True,True,0:False]\r\n");
    }
    // A parameter stored before the load must be gone after it.
    State().parameters.Store("a", "3");
    ASSERT_TRUE(window->LoadProject(Path("one row.cvp")));
    EXPECT_EQ(Rows(*window)->count(), 1);
    EXPECT_EQ(Rows(*window)->row(0)->editor()->text(), QStringLiteral("a=5"));
    EXPECT_EQ(Tabs(*window)->currentIndex(), 2);
    // The load cleared the parameters, and with tab 2 showing nothing drew the rows that would set
    // them again.
    EXPECT_EQ(State().parameters.Value(0), "");  // the rows were not drawn on this tab
    // Keys the file does not hold keep the window's values.
    EXPECT_EQ(MainPlot(*window)->Quality(), 40);
    EXPECT_EQ(Named<QLineEdit>(*window, "mnu_Integral_min")->text(), QStringLiteral("-1"));
}

// A file cut to the list's limit is a load like any other: what it does not hold keeps the window's
// values, in the graph and in the bars.
TEST_F(WindowProjectTest, AFileCutToTheRowLimitKeepsWhatItDoesNotHold) {
    auto window = Open();
    Fill(*window);
    {
        QFile file(Path("long.cvp"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The loop runs to kMaxRows inclusive, writing one row more than the list holds.
        for (int i = 0; i <= mainwindow::FunctionRowList::kMaxRows; ++i)
            file.write("[Function](" + QByteArray::number(i) +
                       ")=[255:y=x:False,False,False,True,True,0:False]\r\n");
    }
    ASSERT_TRUE(window->LoadProject(Path("long.cvp")));
    // The extra row is dropped and the load still succeeds.
    EXPECT_EQ(Rows(*window)->count(), mainwindow::FunctionRowList::kMaxRows);
    EXPECT_EQ(MainPlot(*window)->Quality(), 40);
    EXPECT_EQ(Pane(*window, mainwindow::cmd::PaneQuality), QStringLiteral("Quality: 40"));
    EXPECT_EQ(Bars(*window)->statusBar()->pane(mainwindow::cmd::PaneQualitySlider)->value(), 40);
    EXPECT_EQ(MainPlot(*window)->PlotThickness(), 5);
    EXPECT_EQ(Named<QLineEdit>(*window, "mnu_Integral_min")->text(), QStringLiteral("-1"));
}

// A row that the file gives no note block has the reset note, also where the row had another
// before; the next save writes it.
TEST_F(WindowProjectTest, ARowWithoutANoteBlockKeepsTheResetNote) {
    auto window = Open();
    Fill(*window);  // row 1 has a note of its own
    {
        QFile file(Path("no notes.cvp"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(
            "[Function](0)=[255:y=x:False,False,False,True,True,0:False]\r\n"
            "[Function](1)=[255::False,False,False,True,True,0:True]\r\n");
    }
    // Neither row in the file has a note block; row 1's last field differs from row 0's.
    ASSERT_TRUE(window->LoadProject(Path("no notes.cvp")));
    // Both rows get the reset note text, row 1's own note from Fill included.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Rows(*window)->row(i)->note()->toPlainText(), QStringLiteral("Your note here.")) << i;
    EXPECT_FALSE(Rows(*window)->row(1)->note()->isHidden());

    ASSERT_TRUE(window->projectCommands().SaveProject(Path("saved.cvp")));
    QFile saved(Path("saved.cvp"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The next save writes the reset note, once per row.
    EXPECT_EQ(saved.readAll().count("Your note here."), 2);
}

// Every row's note block holds rich text, also for rows whose note was never shown: the same RTF
// that the row's note box gives once it is shown.
TEST_F(WindowProjectTest, EveryRowsNoteIsSavedAsRtfShownOrNot) {
    auto window = Open();
    window->AddFunction(false);
    window->AddFunction(false);
    // Only row 2's note is ever shown, so rows 0 and 1 are saved from notes that were never shown.
    Rows(*window)->row(2)->note()->show();
    ASSERT_TRUE(window->projectCommands().SaveProject(Path("notes.cvp")));
    QFile saved(Path("notes.cvp"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(saved.readAll());
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QString begin = QStringLiteral("[Note](%1)\r\n").arg(i);
        // indexOf gives -1 for a missing marker, so from becomes begin.size() - 1 and fails the
        // check below.
        const qsizetype from = text.indexOf(begin) + begin.size();
        const qsizetype to = text.indexOf(QStringLiteral("\r\n[EndNote](%1)").arg(i));
        ASSERT_TRUE(from >= begin.size() && to >= from) << text.toStdString();
        const QString note = text.mid(from, to - from);
        EXPECT_TRUE(note.startsWith(QLatin1String("{\\rtf1"))) << note.toStdString();
        const platform::RtfContent content = platform::readRtf(note);
        EXPECT_EQ(content.plainText(), QStringLiteral("Your note here."));
        ASSERT_FALSE(content.paragraphs.empty() || content.paragraphs[0].runs.empty());
        // The reset note is in Times New Roman at 12 points.
        EXPECT_EQ(content.paragraphs[0].runs[0].format.fontName, QStringLiteral("Times New Roman"));
        EXPECT_EQ(content.paragraphs[0].runs[0].format.pointSize, 12.0);
        // The saved block is the same text the note box gives as RTF.
        EXPECT_EQ(note, Rows(*window)->row(i)->note()->textRTF());
    }
}

TEST_F(WindowProjectTest, AMalformedFileLeavesTheWindowAsItWas) {
    auto window = Open();
    Fill(*window);
    State().parameters.Store("b", "7");
    State().document.SetCurrentFilePath(Path("current.cvp").toStdString());
    State().document.SetFileModified(true);
    const core::ProjectData before = window->project().CollectProject();
    {
        QFile file(Path("bad.cvp"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(
            "[Quality]=99\r\n[Function](0)=[1:y=1:False,False,False,True,True,0:False]\r\n[3D][zMin]="
            "low\r\n");
    }
    EXPECT_FALSE(window->LoadProject(Path("bad.cvp")));
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages.front().title, QStringLiteral("Err-[0014]"));
    EXPECT_EQ(prompt.messages.front().text,
              QStringLiteral("Could not open \"%1\": Line 3: [3D][zMin] \"low\" is not a number.")
                  .arg(Path("bad.cvp")));
    // The window, the stored parameter, the path and the modified flag all stay as they were
    // before the load.
    EXPECT_EQ(window->project().CollectProject(), before);
    EXPECT_EQ(State().parameters.Value(1), "7");
    EXPECT_EQ(State().document.CurrentFilePath(), Path("current.cvp").toStdString());
    EXPECT_TRUE(State().document.FileModified());
}

TEST_F(WindowProjectTest, ClosingAModifiedProjectAsksAndCanStay) {
    auto window = Open();
    State().document.SetCurrentFilePath(std::string());
    State().document.SetFileModified(true);
    // Each answer is used by the next box; Cancel keeps the window open.
    prompt.answers = {platform::PromptAnswer::Cancel};
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    // Yes on an untitled project asks for a path; cancelling that keeps the window too.
    prompt.answers = {platform::PromptAnswer::Yes};
    // Yes on an untitled project opens the save dialog; with no path chosen the close fails and
    // the flag stays set.
    EXPECT_FALSE(window->close());
    EXPECT_EQ(prompt.fileDialogTitles, QStringList{QStringLiteral("Save Project...")});
    EXPECT_TRUE(State().document.FileModified());
    prompt.answers = {platform::PromptAnswer::No};
    EXPECT_TRUE(window->close());
    // One question per close attempt, three in all.
    EXPECT_EQ(prompt.messages.size(), 3u);
    for (const auto& message : prompt.messages)
        EXPECT_EQ(message.title, QStringLiteral("Unsaved file - [Msg-0006]"));
    // Clears the flag once the window has closed.
    State().document.SetFileModified(false);
}

}  // namespace
