#include "app/core/programstate.h"
#include "app/mainwindow/commandids.h"
#include "app/mainwindow/functionrow.h"
#include "app/mainwindow/functionrowlist.h"
#include "app/mainwindow/inputpanels.h"
#include "app/mainwindow/mainwindow.h"
#include "platform/colorpicker/colorpicker.h"
#include "platform/commandbars/commandbars.h"
#include "platform/commandbars/statusbar.h"
#include "platform/commandbars/statuspane.h"
#include "platform/mathedit/mathedit.h"
#include "platform/richtext/richtextbox.h"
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
    std::unique_ptr<MainWindow> Open() { return OpenShownWindow(state); }
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    core::ProgramState& State() { return state; }
    static QString Pane(MainWindow& w, int id) { return w.commandBars()->statusBar()->pane(id)->text(); }

    // A window with three rows, a formatted note, an eight-field options tag, a formula holding
    // ":" and non-ASCII text, and every setting away from its default.
    static void Fill(MainWindow& w) {
        w.AddFunction(false);
        w.AddFunction(false);
        mainwindow::FunctionRowList& rows = *w.rows();
        rows.row(0)->writeFormula(QStringLiteral("y=x^2"));
        rows.row(1)->setTag(QStringLiteral("False,True,False,True,True,0,x,y"));
        rows.row(1)->note()->setTextRTF(
            QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\r\n\\f0 plain \\b bold\\b0\\par\r\n\\i "
                           "second\\i0\\par\r\n}"));
        rows.row(1)->note()->show();
        rows.row(2)->writeFormula(QStringLiteral("f(x)=a:\u03b8\u00b2"));
        rows.row(2)->colorPicker()->setColor(0x123456);
        w.integralMin()->setText(QStringLiteral("-1"));
        w.integralMax()->setText(QStringLiteral("\u03c0"));
        w.plot()->setQuality(40);
        w.plot()->setPlotThickness(5);
        w.plot()->setXMin(-3.5);
        w.plot()->setYMax(12);
        w.plot()->setAxisColor(0x00FF00);
        w.findChild<QToolButton*>(QStringLiteral("btnLock"))->setChecked(true);
        w.tabInput()->setCurrentIndex(1);

        mainwindow::InputPanels& p = *w.inputPanels();
        p.chkInequalityTwoEquation->setChecked(true);
        p.cmbInequality[1]->setCurrentText(QStringLiteral("<="));
        p.mthInequality[0]->setText(QStringLiteral("sin(x)"));
        p.mthInequality[1]->setText(QStringLiteral("x:2"));
        p.InequalityLineColor->setColor(0x010203);
        p.mnuInequalityColor->setColor(0x040506);
        p.cmbParametricType->setCurrentText(QStringLiteral("Polar"));
        p.mthParametricX->setText(QStringLiteral("1+cos(t)"));
        p.txtThetaMax->setText(QStringLiteral("2*pi"));
        p.colrParametric->setColor(0x070809);
        p.Tab_3D->setCurrentIndex(2);
        p.cmb3DGrid->setCurrentIndex(4);
        p.mth_3D_Para_z->setText(QStringLiteral("u-v"));
        p.txt_phiMin->setText(QStringLiteral("0.5"));
        p.txt_3D_vMax->setText(QStringLiteral("3"));
        p.txt3DZoom->setText(QStringLiteral("1.5"));
    }

    core::ProgramState state;
    QTemporaryDir dir;
    ScriptedPrompt prompt;
};

TEST_F(WindowProjectTest, ASavedProjectOpensInAFreshWindowAsItWas) {
    core::ProjectData saved;
    {
        auto first = Open();
        Fill(*first);
        saved = first->CollectProject();
        ASSERT_TRUE(first->projectCommands().SaveProject(Path("three rows.cvp")));
    }

    auto second = Open();
    State().document.SetFileModified(true);
    ASSERT_TRUE(second->LoadProject(Path("three rows.cvp")));
    EXPECT_TRUE(prompt.messages.empty());
    EXPECT_EQ(second->CollectProject(), saved);
    EXPECT_FALSE(State().document.FileModified());

    // The controls show what was loaded.
    mainwindow::FunctionRowList& rows = *second->rows();
    EXPECT_EQ(rows.count(), 3);
    EXPECT_TRUE(rows.row(1)->editor()->isHidden());
    EXPECT_FALSE(rows.row(1)->note()->isHidden());
    EXPECT_EQ(rows.row(1)->note()->toPlainText(), QStringLiteral("plain bold\nsecond"));
    EXPECT_FALSE(rows.row(2)->editor()->isHidden());
    EXPECT_EQ(rows.row(2)->editor()->text(), QStringLiteral("f(x)=a:\u03b8\u00b2"));
    EXPECT_EQ(Pane(*second, mainwindow::cmd::PaneQuality), QStringLiteral("Quality: 40"));
    EXPECT_EQ(second->commandBars()->statusBar()->pane(mainwindow::cmd::PaneQualitySlider)->value(), 40);
    EXPECT_EQ(Pane(*second, mainwindow::cmd::PaneThickness), QStringLiteral("Thickness: 5"));
    EXPECT_FALSE(second->plot()->PanEnabled());
    EXPECT_EQ(second->tabInput()->currentIndex(), 1);
    EXPECT_EQ(second->integralMax()->text(), QStringLiteral("\u03c0"));
    const mainwindow::InputPanels& p = *second->inputPanels();
    EXPECT_TRUE(p.chkInequalityTwoEquation->isChecked());
    EXPECT_TRUE(p.mthInequality[1]->isEnabled());
    EXPECT_EQ(p.mthInequality[1]->text(), QStringLiteral("x:2"));
    EXPECT_EQ(p.lbl_Parametric_X->text(), QStringLiteral("r="));
    EXPECT_EQ(p.Tab_3D->currentIndex(), 2);
    EXPECT_EQ(p.cmb3DGrid->currentText(), QStringLiteral("Grid: 150x150"));
    EXPECT_EQ(p.txt3DZoom->text(), QStringLiteral("1.5"));
}

// The inputs of the other tabs as a hand-written file gives them: the second relation greyed
// again, choices that are not on a list keeping the current one, the 3D box kept for the next save.
TEST_F(WindowProjectTest, LoadedInputsShowInTheirControls) {
    auto window = Open();
    mainwindow::InputPanels& p = *window->inputPanels();
    p.chkInequalityTwoEquation->setChecked(true);
    p.cmbParametricType->setCurrentText(QStringLiteral("Polar"));
    p.cmb3DGrid->setCurrentIndex(0);
    {
        QFile file(Path("inputs.cvp"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(
            "[Tab]=3\r\n[Inq][Two]=0\r\n[Inq][Op][1]=<\r\n[Inq][Op][2]=!=\r\n[Para][Type]=Cartesian\r\n"
            "[Para][Y]=sin(t)\r\n[3D][Tab]=1\r\n[3D][Grid]=Grid: 10x10\r\n[3D][Polar]=2\r\n"
            "[3D][xMin]=-4\r\n[3D][zMax]=7.5\r\n");
    }
    ASSERT_TRUE(window->LoadProject(Path("inputs.cvp")));
    EXPECT_FALSE(p.chkInequalityTwoEquation->isChecked());
    EXPECT_FALSE(p.mthInequality[1]->isEnabled());
    EXPECT_EQ(p.cmbInequality[0]->currentText(), QStringLiteral("<"));
    EXPECT_EQ(p.cmbInequality[1]->currentText(), QStringLiteral(">"));
    EXPECT_EQ(p.lbl_Parametric_X->text(), QStringLiteral("x="));
    EXPECT_EQ(p.mthParametricY->text(), QStringLiteral("sin(t)"));
    EXPECT_EQ(window->tabInput()->currentIndex(), 3);
    EXPECT_EQ(p.Tab_3D->currentIndex(), 1);
    EXPECT_EQ(p.mth_3D_Polar->text(), QStringLiteral("2"));
    EXPECT_EQ(p.cmb3DGrid->currentIndex(), 0);
    const core::ProjectData collected = window->CollectProject();
    EXPECT_EQ(collected.surface.xMin, -4);
    EXPECT_EQ(collected.surface.zMax, 7.5);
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
    State().parameters.Store("a", "3");
    ASSERT_TRUE(window->LoadProject(Path("one row.cvp")));
    EXPECT_EQ(window->rows()->count(), 1);
    EXPECT_EQ(window->rows()->row(0)->editor()->text(), QStringLiteral("a=5"));
    EXPECT_EQ(window->tabInput()->currentIndex(), 2);
    EXPECT_EQ(State().parameters.Value(0), "");  // the rows were not drawn on this tab
    // Keys the file does not hold keep the window's values.
    EXPECT_EQ(window->plot()->Quality(), 40);
    EXPECT_EQ(window->integralMin()->text(), QStringLiteral("-1"));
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
    ASSERT_TRUE(window->LoadProject(Path("no notes.cvp")));
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(window->rows()->row(i)->note()->toPlainText(), QStringLiteral("Your note here.")) << i;
    EXPECT_FALSE(window->rows()->row(1)->note()->isHidden());

    ASSERT_TRUE(window->projectCommands().SaveProject(Path("saved.cvp")));
    QFile saved(Path("saved.cvp"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll().count("Your note here."), 2);
}

TEST_F(WindowProjectTest, AMalformedFileLeavesTheWindowAsItWas) {
    auto window = Open();
    Fill(*window);
    State().parameters.Store("b", "7");
    State().document.SetCurrentFilePath(Path("current.cvp").toStdString());
    State().document.SetFileModified(true);
    const core::ProjectData before = window->CollectProject();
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
    EXPECT_EQ(window->CollectProject(), before);
    EXPECT_EQ(State().parameters.Value(1), "7");
    EXPECT_EQ(State().document.CurrentFilePath(), Path("current.cvp").toStdString());
    EXPECT_TRUE(State().document.FileModified());
}

TEST_F(WindowProjectTest, ClosingAModifiedProjectAsksAndCanStay) {
    auto window = Open();
    State().document.SetCurrentFilePath(std::string());
    State().document.SetFileModified(true);
    prompt.answers = {platform::PromptAnswer::Cancel};
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    // Yes on an untitled project asks for a path; cancelling that keeps the window too.
    prompt.answers = {platform::PromptAnswer::Yes};
    EXPECT_FALSE(window->close());
    EXPECT_EQ(prompt.fileDialogTitles, QStringList{QStringLiteral("Save Project...")});
    EXPECT_TRUE(State().document.FileModified());
    prompt.answers = {platform::PromptAnswer::No};
    EXPECT_TRUE(window->close());
    EXPECT_EQ(prompt.messages.size(), 3u);
    for (const auto& message : prompt.messages)
        EXPECT_EQ(message.title, QStringLiteral("Unsaved file - [Msg-0006]"));
    State().document.SetFileModified(false);
}

}  // namespace
