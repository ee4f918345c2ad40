#pragma once

#include "app/core/projectdata.h"
#include "app/dialogs/pointlisteditor.h"
#include "app/mainwindow/inputpanels.h"
#include "app/mainwindow/projectcommands.h"
#include "app/mainwindow/windowproject.h"
#include "app/mainwindow/windowservices.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

class Plot;
class QTabWidget;
class QTimer;
class Terrain;

namespace dialogs {
class FullScreenWindow;
class ContactWindow;
class InsertDialog;
class PictureExportPage;
}  // namespace dialogs

namespace platform {
class CommandBars;
class CommandControl;
class StatusPane;
enum class ScrollCode;
}  // namespace platform

namespace core {
struct ProgramState;
class SurfaceTarget;
}  // namespace core

namespace mainwindow {

class CommandDispatcher;
class FunctionRowList;
class InputFieldsAdapter;
class PicturePageAdapter;
class PlotRangeAdapter;
class RowMoverAdapter;
class SurfaceRangeAdapter;
class WindowDriverHost;
class WindowTabView;
}  // namespace mainwindow

namespace graphs {
class GraphArea;
}

namespace mainwindow {

// The main program's window: the ribbon with its backstage File menu and quick-access bar, the
// input tabs with the function rows, the graph and the status bar. Every edit of a row's formula
// marks the project modified and redraws the graph through the plot-everything driver. Every
// command of the bars goes through one dispatcher, which reaches the window through its services.
class MainWindow : public QMainWindow, public WindowServices, private InputPanelsHost {
    Q_OBJECT

  public:
    // Creates and loads the window: settings applied to the graph, ribbon, status bar, backstage
    // menu, one empty row.
    explicit MainWindow(core::ProgramState& state, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The formula field that had the focus last: the field the insert dialog edits.
    const InputFocus& inputFocus() const { return inputFocus_; }
    // The row whose row menu or note menu was opened last, as decimal text (the tag of the hidden
    // row menu that the menu commands and the move dialog read).
    int menuRowIndex() const override { return menuRowIndex_; }

    // Appends a row (at most 110) and gives the focus to the add button.
    void AddFunction(bool noteVisible);
    // Runs the plot-everything driver on the window's graph, and on the 3D view when one is given.
    // Throws what the engine throws.
    void PlotAll(core::SurfaceTarget* surface = nullptr);
    // Replays the window's input into another graph and 3D view (full screen, picture page); reports
    // a failure.
    void ReplayInto(Plot& plot, Terrain& terrain);
    // Selects an input tab as the program does (a project being opened): the view follows and
    // nothing is drawn. An index outside the tabs is ignored.
    void SelectInputTab(int index);
    // Removes a row (or clears the only one); with replot the graph is redrawn when a row went.
    void RemoveFunction(int index, bool replot) override;
    // Exchanges two rows, closes the insert dialog and redraws; a target outside the rows does
    // nothing. The modified flag is the caller's.
    void MoveFunctionTo(int from, int to) override;
    void FocusAddButton() override;
    void MoveFunctionUp(int index) { MoveFunctionTo(index, index - 1); }
    void MoveFunctionDown(int index) { MoveFunctionTo(index, index + 1); }

    // Opens the project at path as start-up does for the command line; false, and nothing
    // changed, when it cannot be read.
    bool LoadProject(const QString& path);
    ProjectCommands& projectCommands() { return *projectCommands_; }
    // The project part: the window's inputs collected into a project, a project put into them.
    WindowProject& project() { return *project_; }

    // The services the command dispatcher calls.
    void OpenThisFile() override;
    void SaveThisFile() override;
    void SaveCurrentProject() override;
    void CloseWindow() override;
    void RunPlotAll(bool withSurface) override;
    bool SurfaceTabSelected() const override;
    void SaveSurfacePicture(const QString& path, ImageFormat format) override;
    void StartProgram(const QString& path, ProgramWindow window) override;
    void OpenDocument(const QUrl& url) override;
    void ShowRangeDialog(dialogs::RangeDialogMode mode, const QPoint& screenPos) override;
    void ShowContact() override;
    void ShowMoveTo(int row) override;
    void ShowPointList(int row, const QPoint& screenPos) override;
    void ShowTabulation(int row, const QPoint& screenPos) override;

    void ShowFullScreen() override;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    // Asks about unsaved changes; a cancel, or a save that failed, keeps the window open.
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    core::ProgramState& state_;
    void buildClientArea();
    void applySettings();
    void Form_Resize();
    void onExecute(platform::CommandControl& control);
    void onPaneClick(platform::StatusPane& pane);
    void onSliderPane(platform::StatusPane& pane, platform::ScrollCode code, int pos);
    void onFormulaEdited(int index);
    void openRowMenu(int menuIndex, int row, const QPoint& globalPos);
    void CloseInsertDialog();
    // The one point list editor, loaded afresh for the parameter when it is open already.
    void OpenPointList(const dialogs::PointListParameter& parameter, const QPoint& screenPos);

    // The input panels, the buttons over the graph and tab switching (mainwindowinputs.cpp).
    void buildInputs();
    void onRowEditorEntered(int index);
    void onLock();
    void onRangeButton(QPoint buttonCorner);
    void onClearAll();
    // Opens the insert dialog for the field recorded last, below that field; a dialog still open
    // closes first.
    void OpenInsertDialog();
    void MarkModified() override;
    void ReplotGraph() override;
    void ReplotGraphSoon() override;
    void ReplotAll() override;
    bool CanEvaluate(const QString& text) override;
    void FormulaFieldEntered(int kind, int index) override;

    std::unique_ptr<platform::CommandBars> bars_;
    std::unique_ptr<CommandDispatcher> dispatcher_;
    std::unique_ptr<PlotRangeAdapter> plotRange_;
    std::unique_ptr<RowMoverAdapter> rowMover_;
    std::unique_ptr<InputFieldsAdapter> inputFields_;
    std::unique_ptr<PicturePageAdapter> pictureHost_;
    QPointer<dialogs::PictureExportPage> picturePage_;
    QPointer<dialogs::FullScreenWindow> fullScreen_;
    QPointer<dialogs::PointListEditor> pointList_;
    QPointer<dialogs::ContactWindow> contact_;
    QPointer<dialogs::InsertDialog> insert_;
    QWidget* rszControls_ = nullptr;
    QTabWidget* tabInput_ = nullptr;
    FunctionRowList* rows_ = nullptr;
    graphs::GraphArea* graphs_ = nullptr;  // a child of the main area, as its widgets
    Plot* plot_ = nullptr;                 // the graph area's graph
    // The 3D view as the range dialog sets its box.
    std::unique_ptr<SurfaceRangeAdapter> surfaceRange_;
    int menuRowIndex_ = 0;
    std::unique_ptr<WindowProject> project_;
    std::unique_ptr<ProjectCommands> projectCommands_;
    std::unique_ptr<InputPanels> panels_;
    std::unique_ptr<WindowDriverHost> driverHost_;
    WindowTabView* tabView_ = nullptr;  // a child of the tab control
    InputFocus inputFocus_;
    bool closed_ = false;           // from an accepted close until the window shows again
    QTimer* replotSoon_ = nullptr;  // the redraw that a run of changes asked for; any redraw takes it
};

}  // namespace mainwindow
