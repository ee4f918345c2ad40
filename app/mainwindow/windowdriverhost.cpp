/*
 * Implements PlotAllHost over the main window. The getters read the selected input tab, the
 * panels' current inputs and a ribbon control's check state. The setters write the status pane,
 * enable the tab bar, mark a row's problem and call the full-screen callback given at
 * construction. Every getter reads the widgets at the time of the call, so the driver sees edits
 * made since its last run.
 */
#include "app/mainwindow/windowdriverhost.h"

#include "app/mainwindow/commandids.h"
#include "app/mainwindow/functionpanel.h"
#include "app/mainwindow/functionrow.h"
#include "app/mainwindow/functionrowlist.h"
#include "app/mainwindow/inequalitypanel.h"
#include "app/mainwindow/inputpanels.h"
#include "app/mainwindow/parametricpanel.h"
#include "app/mainwindow/surfacepanel.h"
#include "platform/colorpicker/colorpicker.h"
#include "platform/commandbars/commandbars.h"
#include "platform/commandbars/commandcontrol.h"
#include "platform/commandbars/ribbonbar.h"
#include "platform/commandbars/statusbar.h"
#include "platform/commandbars/statuspane.h"
#include "platform/mathedit/mathedit.h"
#include "platform/richtext/richtextbox.h"

#include <QTabBar>
#include <QTabWidget>

namespace mainwindow {

WindowDriverHost::WindowDriverHost(QTabWidget& tabs, const InputPanels& panels, platform::CommandBars& bars,
                                   std::function<void()> showFullScreen)
    : tabs_(tabs), panels_(panels), bars_(bars), showFullScreen_(std::move(showFullScreen)) {}

int WindowDriverHost::SelectedInputTab() const {
    return tabs_.currentIndex();
}

// The notes' texts stay as a new row has them: the driver does not read them, and writing every
// note as RTF on each run would cost for nothing.
std::vector<core::ProjectRow> WindowDriverHost::FunctionRows() const {
    // Each row's colour, formula text, option tag and note flag are read in list order, so index i
    // of the result matches row i of the list and the row index SetRowProblem takes.
    const FunctionRowList& rows = panels_.function().rows();
    std::vector<core::ProjectRow> result;
    result.reserve(static_cast<size_t>(rows.count()));
    for (int i = 0; i < rows.count(); ++i) {
        const FunctionRow* shown = rows.row(i);
        core::ProjectRow& row = result.emplace_back();
        row.color = shown->colorPicker()->color();
        row.markup = shown->editor()->text();
        row.options = shown->tag();
        row.noteShown = shown->noteShown();
    }
    return result;
}

QString WindowDriverHost::IntegralMinText() const {
    // Reads the whole function panel and keeps only the integral's lower bound; IntegralMaxText
    // does the same for the upper bound.
    return panels_.function().read().min;
}
QString WindowDriverHost::IntegralMaxText() const {
    return panels_.function().read().max;
}

core::ProjectInequality WindowDriverHost::Inequality() const {
    return panels_.inequality().read();
}
core::ProjectParametric WindowDriverHost::Parametric() const {
    return panels_.parametric().read();
}
core::ProjectSurface WindowDriverHost::Surface() const {
    return panels_.surface().read();
}

bool WindowDriverHost::ViewSwitchChecked(int commandId) const {
    // A command id the ribbon has no control for counts as unchecked.
    const platform::CommandControl* control = bars_.ribbonBar()->findControl(commandId);
    return control && control->checked();
}

void WindowDriverHost::SetStatusText(const QString& text) {
    // Does nothing when the status bar has no PaneStatus pane.
    if (platform::StatusPane* pane = bars_.statusBar()->pane(cmd::PaneStatus)) pane->setText(text);
}

// The tab bar alone: disabling the whole tab widget would take the focus from the editor in use.
void WindowDriverHost::SetInputTabsEnabled(bool enabled) {
    tabs_.tabBar()->setEnabled(enabled);
}

void WindowDriverHost::SetRowProblem(int row, const QString& problem) {
    // An index for which the list gives no row is ignored.
    if (FunctionRow* shown = panels_.function().rows().row(row)) shown->setProblem(problem);
}

void WindowDriverHost::ShowFullScreen() {
    showFullScreen_();
}

}  // namespace mainwindow
