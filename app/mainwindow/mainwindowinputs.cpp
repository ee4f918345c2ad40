// What the main window does for its input panels, for the buttons over the graph and at a switch
// between the input tabs.
#include "app/core/plottarget.h"
#include "app/core/programstate.h"
#include "app/graphs/grapharea.h"
#include "app/mainwindow/commandids.h"
#include "app/mainwindow/errorreport.h"
#include "app/mainwindow/functionrow.h"
#include "app/mainwindow/functionrowlist.h"
#include "app/mainwindow/mainwindow.h"
#include "app/mainwindow/surfacepanel.h"
#include "app/mainwindow/windowtabview.h"
#include "platform/commandbars/commandbars.h"
#include "platform/commandbars/commandcontrol.h"
#include "platform/mathedit/mathedit.h"
#include "platform/prompt/prompt.h"
#include "platform/twips.h"
#include "plot/plot.h"

#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace mainwindow {

namespace {

constexpr int kSurfaceTab = 3;
// The width the range dialog grows to: placed this far left of the range button, it ends beside it.
constexpr double kRangeDialogWidth = 3210;

}  // namespace

void MainWindow::buildInputs() {
    tabView_ = new WindowTabView(
        *tabInput_, *panels_, *graphs_, *bars_, [this] { ReplotAll(); }, [this] { Form_Resize(); });
    connect(rows_, &FunctionRowList::editorEntered, this, &MainWindow::onRowEditorEntered);
    // The tab shown is kept in the project; the program selecting one (a project opened) is no edit.
    connect(tabInput_, &QTabWidget::currentChanged, this, [this] {
        if (!tabView_->selecting()) MarkModified();
    });
}

void MainWindow::SelectInputTab(int index) {
    tabView_->select(index);
}

// --- What the panels ask of the window ---

void MainWindow::MarkModified() {
    state_.document.SetFileModified(true);
}

void MainWindow::ReplotGraph() {
    RunReporting(this, [this] { PlotAll(); });
}

void MainWindow::ReplotGraphSoon() {
    replotSoon_->start();
}

void MainWindow::ReplotAll() {
    RunReporting(this, [this] { RunPlotAll(true); });
}

bool MainWindow::CanEvaluate(const QString& text) {
    return state_.evaluator.CanEvaluate(text.toStdString());
}

void MainWindow::FormulaFieldEntered(int kind, int index) {
    inputFocus_ = {kind, index};
    OpenInsertDialog();
}

// Entering a row editor opens the insert dialog; the program writing it opens nothing.
void MainWindow::onRowEditorEntered(int index) {
    const FunctionRow* row = rows_->row(index);
    if (!row || row->editor()->tag() == QLatin1String(kProgramChangeTag)) return;
    FormulaFieldEntered(kFunctionRowInput, index);
}

// --- Buttons beside the graph ---

void MainWindow::onLock() {
    MarkModified();
    if (tabInput_->currentIndex() == 0) FocusAddButton();
}

void MainWindow::onRangeButton(QPoint buttonCorner) {
    const dialogs::RangeDialogMode mode = tabInput_->currentIndex() == kSurfaceTab
                                              ? dialogs::RangeDialogMode::SurfaceRange
                                              : dialogs::RangeDialogMode::PlotRange;
    RunReporting(this, [&] {
        ShowRangeDialog(mode, buttonCorner - QPoint(platform::PixelsFromTwips(kRangeDialogWidth), 0));
    });
}

// Every row goes, the last first, until one empty row is left; one redraw at the end.
void MainWindow::onClearAll() {
    const platform::PromptAnswer answer =
        platform::prompt().message(this, QStringLiteral("Delete All Function - [Msg-0001]"),
                                   QStringLiteral("Are you sure you want to clear all functions?"),
                                   platform::PromptIcon::Question, platform::PromptButtons::YesNo);
    if (answer != platform::PromptAnswer::Yes) return;
    RunReporting(this, [this] {
        for (int i = rows_->count() - 1; i >= 0; --i)
            RemoveFunction(i, false);
        MarkModified();
        PlotAll();
        rows_->scrollBar()->setValue(0);
    });
}

}  // namespace mainwindow
