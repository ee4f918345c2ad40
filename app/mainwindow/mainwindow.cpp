/*
 * Builds and runs the main window. It lays out the input tabs, the graph area and the command
 * bars, and serves as the host that the input panels report edits to. The constructor's order
 * matters: buildClientArea sets graphs_, plot_, panels_ and rows_ before the project, the settings
 * and the dialog adapters use them. Redraws come either at once through PlotAll or a short delay
 * later through the single-shot replotSoon_, which PlotAll stops so that one drawing covers every
 * change so far. The closed_ flag, set when a close is accepted and cleared when the window is
 * shown again, makes PlotAll draw nothing in between.
 */
#include "app/mainwindow/mainwindow.h"

#include "app/core/appsettings.h"
#include "app/core/programstate.h"
#include "app/core/startup.h"
#include "app/core/webaddresses.h"
#include "app/dialogs/contactwindow.h"
#include "app/dialogs/fullscreenwindow.h"
#include "app/dialogs/growth.h"
#include "app/dialogs/insertdialog.h"
#include "app/dialogs/movetodialog.h"
#include "app/dialogs/pictureexportpage.h"
#include "app/dialogs/popupcloser.h"
#include "app/dialogs/rangedialog.h"
#include "app/dialogs/screenplacement.h"
#include "app/dialogs/tabulationdialog.h"
#include "app/graphs/grapharea.h"
#include "app/graphs/plotadapter.h"
#include "app/graphs/terrainadapter.h"
#include "app/mainwindow/backstagepages.h"
#include "app/mainwindow/commanddispatcher.h"
#include "app/mainwindow/commandids.h"
#include "app/mainwindow/dialogadapters.h"
#include "app/mainwindow/errorreport.h"
#include "app/mainwindow/functionpanel.h"
#include "app/mainwindow/functionrow.h"
#include "app/mainwindow/functionrowlist.h"
#include "app/mainwindow/inequalitypanel.h"
#include "app/mainwindow/parametricpanel.h"
#include "app/mainwindow/ribboncommands.h"
#include "app/mainwindow/ribboncontent.h"
#include "app/mainwindow/rowmenudress.h"
#include "app/mainwindow/rowmenus.h"
#include "app/mainwindow/sliderstep.h"
#include "app/mainwindow/surfacepanel.h"
#include "app/mainwindow/windowdriverhost.h"
#include "app/mainwindow/windowlayout.h"
#include "app/mainwindow/windowsettings.h"
#include "platform/colorpicker/colorpicker.h"
#include "platform/commandbars/commandbars.h"
#include "platform/commandbars/commandcontrol.h"
#include "platform/commandbars/contextmenu.h"
#include "platform/commandbars/ribbonbar.h"
#include "platform/commandbars/statusbar.h"
#include "platform/commandbars/statuspane.h"
#include "platform/mathedit/mathedit.h"
#include "platform/richtext/richtextbox.h"
#include "platform/twips.h"
#include "plot/plot.h"
#include "surface3d/terrain.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <stdexcept>

namespace mainwindow {

namespace {

// How long after the last of a run of changes the graph is redrawn: short enough to seem at once,
// long enough that typing a bound or stepping through colours draws once.
constexpr int kReplotDelayMs = 150;

// The client size a dialog ends with: the size it grows to, or the one it has.
QSize FinalClientSize(const QWidget& dialog) {
    // A dialog that is still growing reports its target size in twips, which is converted to
    // pixels so placement uses the final size rather than the current, smaller one.
    if (const auto* growth = dialog.findChild<dialogs::GrowAnimation*>()) {
        const dialogs::TwipsSize size = growth->target();
        return {platform::PixelsFromTwips(size.width), platform::PixelsFromTwips(size.height)};
    }
    return dialog.size();
}

}  // namespace

MainWindow::MainWindow(core::ProgramState& state, QWidget* parent)
    : QMainWindow(parent), state_(state), bars_(std::make_unique<platform::CommandBars>(this)) {
    setWindowTitle(QStringLiteral("Curvetta Plus"));
    setObjectName(QStringLiteral("frmMain"));
    // Each timeout runs ReplotGraph once. PlotAll stops the timer, so a pending delayed redraw is
    // dropped once a full drawing has happened.
    replotSoon_ = new QTimer(this);
    replotSoon_->setSingleShot(true);
    replotSoon_->setInterval(kReplotDelayMs);
    connect(replotSoon_, &QTimer::timeout, this, &MainWindow::ReplotGraph);
    // Must come first: everything created below reads widgets that this call creates.
    buildClientArea();
    project_ = std::make_unique<WindowProject>(
        *this, *graphs_, *tabInput_, *panels_,
        WindowProject::Steps{[this](int tab) { SelectInputTab(tab); },
                             [this] {
                                 // This step refreshes the graph values on the bars, lays the
                                 // window out again and then draws everything, the 3D view
                                 // included, with failures going through RunReporting.
                                 ShowGraphValues(*bars_, *plot_);
                                 Form_Resize();
                                 RunReporting(this, [this] { PlotAll(&graphs_->surfaceView()); });
                             }});
    projectCommands_ = std::make_unique<ProjectCommands>(*project_, state.document, state.parameters);
    // Runs after buildClientArea because it writes straight into plot_.
    applySettings();
    plotRange_ = std::make_unique<PlotRangeAdapter>(*plot_, *this, state_.document);
    rowMover_ = std::make_unique<RowMoverAdapter>(*rows_, *this);
    inputFields_ = std::make_unique<InputFieldsAdapter>(*panels_, *plot_, *this);

    // The dispatcher receives the window both as the widget parent and as a further context
    // object, along with the program's folder and file path.
    dispatcher_ = std::make_unique<CommandDispatcher>(
        CommandContext{this, *plot_, *bars_, *rows_, state_.document, *this,
                       QCoreApplication::applicationDirPath(), QCoreApplication::applicationFilePath()});
    bars_->setErrorHandler([this](const QString& description) { ReportRibbonError(this, description); });
    bars_->setExecuteHandler([this](platform::CommandControl& control) { onExecute(control); });
    bars_->setPaneClickHandler([this](platform::StatusPane& pane) { onPaneClick(pane); });
    bars_->setSliderPaneHandler([this](platform::StatusPane& pane, platform::ScrollCode code, int pos) {
        onSliderPane(pane, code, pos);
    });
    connect(bars_.get(), &platform::CommandBars::layoutChanged, this, &MainWindow::Form_Resize);

    BuildRibbon(*bars_);
    BuildRowMenus(*bars_);
    // The focus goes back to the add button whenever the row menu closes.
    connect(bars_->contextMenu(0)->menu(), &QMenu::aboutToHide, this, [this] { FocusAddButton(); });
    StartRibbon(*bars_, *plot_);
    pictureHost_ = std::make_unique<PicturePageAdapter>(*this);
    picturePage_ = new dialogs::PictureExportPage(*plot_, *pictureHost_);
    BackstagePages pages =
        MakeBackstagePages(*projectCommands_, state_.document,
                           QCoreApplication::applicationDirPath() + QStringLiteral("/resources"));
    pages.savePicture = picturePage_;
    CreateFileMenu(*bars_, pages);
    // The picture export page is started only when its own backstage tab is shown.
    bars_->setPageShownHandler([this](platform::CommandControl& tab) {
        if (tab.id() == cmd::TabSavePicture && picturePage_) picturePage_->StartUp();
    });
    // Lays the rows out once now that the window exists. The document then starts out unmodified,
    // whatever the set-up above did.
    rows_->Refresh_mth_Height(false);
    resize(1240, 780);
    state_.document.SetFileModified(false);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildClientArea() {
    rszControls_ = new QWidget(this);
    rszControls_->setObjectName(QStringLiteral("rszControls"));
    setCentralWidget(rszControls_);

    tabInput_ = new QTabWidget(rszControls_);
    tabInput_->setObjectName(QStringLiteral("tabInput"));
    for (const char* caption : {"Function", "Inequality", "Parametric", "3D"})
        tabInput_->addTab(new QWidget, QLatin1String(caption));
    // The window itself is the panels' host, so their edits come back through MarkModified and the
    // Replot methods.
    panels_ = std::make_unique<InputPanels>(*tabInput_, static_cast<InputPanelsHost&>(*this));
    FunctionPanel& functionPanel = panels_->function();
    rows_ = &functionPanel.rows();
    connect(rows_, &FunctionRowList::formulaEdited, this, &MainWindow::onFormulaEdited);
    connect(rows_, &FunctionRowList::noteEdited, this, [this] { state_.document.SetFileModified(true); });
    // A colour change, whether from the user or the program, only schedules a delayed redraw;
    // marking the project modified is left to rowColorChosen, which only the user's choice raises.
    connect(rows_, &FunctionRowList::rowColorChanged, this, &MainWindow::ReplotGraphSoon);
    connect(rows_, &FunctionRowList::rowColorChosen, this, &MainWindow::MarkModified);
    connect(rows_, &FunctionRowList::rowMenuRequested, this,
            [this](int row) { openRowMenu(0, row, QCursor::pos()); });
    connect(rows_, &FunctionRowList::noteMenuRequested, this,
            [this](int row, const QPoint& pos) { openRowMenu(1, row, pos); });

    // A new row changes what the insert dialog would edit, so the dialog is closed.
    connect(&functionPanel, &FunctionPanel::addRowClicked, this, [this] {
        AddFunction(false);
        CloseInsertDialog();
    });
    connect(&functionPanel, &FunctionPanel::clearAllClicked, this, &MainWindow::onClearAll);

    graphs_ = new graphs::GraphArea(*rszControls_);
    graphs_->followInTabOrder(functionPanel.clearAllButton());
    plot_ = &graphs_->plot();
    driverHost_ =
        std::make_unique<WindowDriverHost>(*tabInput_, *panels_, *bars_, [this] { ShowFullScreen(); });
    // The input tabs are enabled again when the plot reports that drawing has finished.
    connect(plot_, &Plot::FinishPloting, this, [this] { driverHost_->SetInputTabsEnabled(true); });
    surfaceRange_ = std::make_unique<SurfaceRangeAdapter>(&graphs_->terrain(), *this, state_.document);
    connect(graphs_, &graphs::GraphArea::contextCommand, this,
            [this] { MirrorGraphOnRibbon(*bars_, *plot_); });
    connect(graphs_, &graphs::GraphArea::rangeClicked, this, &MainWindow::onRangeButton);
    connect(graphs_, &graphs::GraphArea::fullScreenClicked, this, [this] { ShowFullScreen(); });
    connect(graphs_, &graphs::GraphArea::lockClicked, this, &MainWindow::onLock);
    buildInputs();
}

// Each setting is applied only if it is present; an absent one leaves the plot's current value
// alone.
void MainWindow::applySettings() {
    const auto settings = core::OpenAppSettings();
    const WindowSettings values = ReadWindowSettings(*settings);
    if (values.backColor) plot_->setBackgroundColor(static_cast<engine::OleColor>(*values.backColor));
    if (values.axisColor) plot_->setAxisColor(static_cast<engine::OleColor>(*values.axisColor));
    if (values.thickness) plot_->setPlotThickness(*values.thickness);
    if (values.quality) plot_->setQuality(*values.quality);
}

// The new row is the one the user types next: its formula field (or its note) takes the focus (as the
// program's move, so the insert dialog waits for the user's own click).
void MainWindow::AddFunction(bool noteVisible) {
    // At the row limit, AddFunction adds nothing and the count stays the same; the focus then goes
    // back to the add button.
    const int before = rows_->count();
    rows_->AddFunction(noteVisible);
    if (rows_->count() == before) {
        FocusAddButton();
        return;
    }
    // The appended row sits at the old count; for example, with 3 rows before, the new one is row
    // 3.
    FunctionRow* added = rows_->row(before);
    QWidget* field = noteVisible ? static_cast<QWidget*>(added->note()) : added->editor();
    field->setFocus(Qt::OtherFocusReason);
}

void MainWindow::PlotAll(core::SurfaceTarget* surface) {
    if (closed_) return;  // nobody sees it: a project loading as the window closed draws nothing
    // This drawing shows every change so far.
    replotSoon_->stop();
    graphs::PlotAdapter adapter(*plot_);
    core::PlotAll(state_, *driverHost_, adapter, surface);
}

void MainWindow::RemoveFunction(int index, bool replot) {
    // Only a real removal redraws, and with the 3D view. Clearing the only row, or a negative
    // index, draws nothing here.
    if (rows_->RemoveFunction(index) == FunctionRowList::Removal::Removed && replot) RunPlotAll(true);
}

void MainWindow::MoveFunctionTo(int from, int to) {
    // If either index names no row, nothing moves, so nothing is closed or redrawn.
    if (!rows_->MoveFunctionTo(from, to)) return;
    // The insert dialog's field may hold other content now.
    CloseInsertDialog();
    RunPlotAll(false);
}

void MainWindow::FocusAddButton() {
    panels_->function().focusAddButton();
}

void MainWindow::CloseWindow() {
    close();
}

// On the 3D tab the 3D view's bar follows the drawing that the run queues.
void MainWindow::RunPlotAll(bool withSurface) {
    // A null target draws without the 3D view.
    PlotAll(withSurface ? &graphs_->surfaceView() : nullptr);
    if (withSurface && SurfaceTabSelected()) graphs_->showProgress(true);
}

bool MainWindow::SurfaceTabSelected() const {
    // Index 3 is the "3D" tab added in buildClientArea.
    return tabInput_->currentIndex() == 3;
}

void MainWindow::SaveSurfacePicture(const QString& path, ImageFormat format) {
    graphs_->saveSurfacePicture(path, format);
}

// Started directly, no shell between; the program's own instance learns from its environment that
// it starts minimized.
void MainWindow::StartProgram(const QString& path, ProgramWindow window) {
    // The QProcess object may be local because startDetached leaves the new program running
    // independently of it.
    QProcess program;
    program.setProgram(path);
    if (window == ProgramWindow::Minimized) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Only the minimized case adds the variable; otherwise the child receives the default
        // environment.
        environment.insert(QLatin1String(core::kStartMinimizedVariable), QStringLiteral("1"));
        program.setProcessEnvironment(environment);
    }
    // A failed start becomes a std::runtime_error for the caller to report.
    if (!program.startDetached())
        throw std::runtime_error(
            QStringLiteral("The program %1 could not be started.").arg(path).toStdString());
}

// One contact window at a time; it closes itself when another window of ours becomes active.
void MainWindow::ShowContact() {
    // If the window still holds a contact window, that one is brought forward instead of opening a
    // second.
    if (contact_) {
        contact_->raise();
        return;
    }
    const std::unique_ptr<QSettings> settings = core::OpenAppSettings();
    contact_ = new dialogs::ContactWindow(
        core::WebPageAddress(*settings, core::WebPage::WebSite),
        core::WebPageAddress(*settings, core::WebPage::Social),
        QCoreApplication::applicationDirPath() + QStringLiteral("/resources/pictures/contact.jpg"),
        [](const QUrl& url) { QDesktopServices::openUrl(url); }, this);
    contact_->show();
    contact_->activateWindow();
}

void MainWindow::OpenDocument(const QUrl& url) {
    if (!QDesktopServices::openUrl(url)) {
        throw std::runtime_error(QStringLiteral("%1 could not be opened.")
                                     .arg(url.toDisplayString(QUrl::PreferLocalFile))
                                     .toStdString());
    }
}

// The 3D view is shown as the user sees it here: in its box, at its zoom, turned as it is.
void MainWindow::ReplayInto(Plot& plot, Terrain& terrain) {
    // Draws the same state into the given plot and terrain, then copies the main terrain's view so
    // the 3D picture matches.
    RunReporting(this, [this, &plot, &terrain] {
        graphs::PlotAdapter adapter(plot);
        graphs::TerrainAdapter surface(&terrain);
        core::PlotAll(state_, *driverHost_, adapter, &surface);
    });
    terrain.TakeViewOf(graphs_->terrain());
}

// One window at a time: a request while it is open, such as its own replay meeting the view
// command "enterfullscreen", leaves it as it is.
void MainWindow::ShowFullScreen() {
    // A window that is already closing does not count, so a new one is opened in its place.
    if (fullScreen_ && !fullScreen_->closer().closing()) return;
    fullScreen_ = new dialogs::FullScreenWindow(
        *plot_, SurfaceTabSelected(), [this](Plot& plot, Terrain& terrain) { ReplayInto(plot, terrain); },
        this);
    fullScreen_->show();
}

void MainWindow::ShowRangeDialog(dialogs::RangeDialogMode mode, const QPoint& screenPos) {
    // The surface adapter may be null and is passed as a pointer so the dialog can handle that
    // case.
    auto* dialog = new dialogs::RangeDialog(mode, *plotRange_, surfaceRange_.get(), state_.evaluator, this);
    dialogs::ShowOnScreen(*dialog, screenPos, FinalClientSize(*dialog));
}

// Beside the row's options button, as the row's other dialogs.
void MainWindow::ShowMoveTo(int row) {
    // The dialog is placed at the top-right corner of the row's options button; if the row does
    // not exist, it falls back to the window's top-left.
    auto* dialog = new dialogs::MoveToDialog(row, *rowMover_, state_.document, this);
    const FunctionRow* moved = rows_->row(row);
    const QPoint wanted = moved ? moved->moreButton()->mapToGlobal(QPoint(moved->moreButton()->width(), 0))
                                : mapToGlobal(QPoint(0, 0));
    dialogs::ShowOnScreen(*dialog, wanted, FinalClientSize(*dialog));
}

void MainWindow::OpenInsertDialog() {
    // With no field recorded, or an index that names no widget, nothing opens. Otherwise any open
    // dialog is closed before the new one is made.
    QWidget* field = panels_->field(inputFocus_);
    if (!field) return;
    CloseInsertDialog();
    insert_ = new dialogs::InsertDialog(inputFocus_.ActiveInputKind, inputFocus_.ActiveInputIndex,
                                        *inputFields_, this);
    // Below the field, or above it where the screen ends below: the formula being edited stays in view.
    dialogs::ShowBeside(*insert_, QRect(field->mapToGlobal(QPoint(0, 0)), field->size()),
                        FinalClientSize(*insert_));
}

void MainWindow::CloseInsertDialog() {
    if (insert_) insert_->Close();
}

void MainWindow::ShowPointList(int row, const QPoint& screenPos) {
    OpenPointList(row, screenPos);
}

// The editor the dialog opens takes its place.
void MainWindow::ShowTabulation(int row, const QPoint& screenPos) {
    auto* dialog = new dialogs::TabulationDialog(
        row, *inputFields_, state_.evaluator,
        [this, screenPos](const dialogs::PointListParameter& parameter) {
            OpenPointList(parameter, screenPos);
        },
        this);
    dialogs::ShowOnScreen(*dialog, screenPos, FinalClientSize(*dialog));
}

// A new editor goes to the place asked for; one already open stays where the user left it.
void MainWindow::OpenPointList(const dialogs::PointListParameter& parameter, const QPoint& screenPos) {
    // An editor that is already open and not closing is reused; a closing one is replaced by a new
    // editor.
    const bool opened = pointList_ && !pointList_->closing();
    if (!opened) pointList_ = new dialogs::PointListEditor(*inputFields_, state_.evaluator, this);
    pointList_->Open(parameter);
    // Open can end with the editor closing, in which case it is not placed or shown.
    if (pointList_->closing()) return;
    dialogs::ShowOnScreen(*pointList_, opened ? pointList_->pos() : screenPos, FinalClientSize(*pointList_));
}

void MainWindow::onFormulaEdited(int) {
    state_.document.SetFileModified(true);
    // Every user edit of a formula redraws at once, without the 3D view.
    RunReporting(this, [this] { PlotAll(); });
}

// The row menu is the bars' first context menu, dressed for the row; the note menu their second.
void MainWindow::openRowMenu(int menuIndex, int row, const QPoint& globalPos) {
    // The row is recorded before the checks below, so even a row index that finds no row is
    // remembered.
    menuRowIndex_ = row;
    platform::ContextMenu* menu = bars_->contextMenu(menuIndex);
    const FunctionRow* clicked = rows_->row(row);
    if (!menu || !clicked) return;
    // Only the row menu is dressed to fit the row's formula, note, tag and position among the
    // count of rows; the note menu pops up as it is.
    if (menuIndex == 0) {
        ApplyRowMenuDress(*menu, DressRowMenu({clicked->editor()->text(), clicked->noteShown(),
                                               clicked->tag(), row, rows_->count()}));
    }
    menu->popup(globalPos);
}

void MainWindow::onExecute(platform::CommandControl& control) {
    dispatcher_->Execute(control);
}

// The Replot pane redraws the selected tab's input, the 3D view included.
void MainWindow::onPaneClick(platform::StatusPane& pane) {
    if (pane.id() != cmd::PaneReplot) return;
    ReplotAll();
}

// Other panes are ignored. Only a value that differs from the current one marks the project
// modified; for example, a step at the end of the range that returns the same value changes
// nothing.
void MainWindow::onSliderPane(platform::StatusPane& pane, platform::ScrollCode code, int pos) {
    const bool quality = pane.id() == cmd::PaneQualitySlider;
    const bool thickness = pane.id() == cmd::PaneThicknessSlider;
    if (!quality && !thickness) return;
    const int value = quality ? plot_->Quality() : plot_->PlotThickness();
    const int next = NextSliderValue(quality ? kQualitySlider : kThicknessSlider, code, value, pos);
    if (next == value) return;
    MarkModified();
    // Like the quality, the status bar's thickness is for this session: it writes no setting.
    if (quality) {
        // NextSliderValue returns an int, which is narrowed to the 16-bit type the plot stores.
        plot_->setQuality(static_cast<std::int16_t>(next));
        ShowPlotQuality(*bars_, *plot_);
    } else {
        plot_->setPlotThickness(static_cast<std::int16_t>(next));
        ShowPlotThickness(*bars_, *plot_);
    }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

// Called on every window resize and on every change to the bars' layout.
void MainWindow::Form_Resize() {
    // Nothing can be placed before buildClientArea has created the client area.
    if (!rszControls_) return;
    // The layout is worked out in twips from the client size in pixels, and every rectangle is
    // converted back to pixels when placed.
    const WindowLayout l = LayOutWindow(platform::TwipsFromPixels(rszControls_->width()),
                                        platform::TwipsFromPixels(rszControls_->height()));
    tabInput_->setGeometry(platform::PixelRect(l.tabInput));
    // The groups of the Function page are placed relative to the tab control, its captions included.
    panels_->function().place(l, QPoint(2, tabInput_->tabBar()->sizeHint().height() + 1));

    using platform::PixelRect;
    graphs_->place({PixelRect(l.graph), PixelRect(l.terrain), PixelRect(l.pb3D), PixelRect(l.btnSetting),
                    PixelRect(l.btnFullScreen), PixelRect(l.btnReset), PixelRect(l.btnLock)},
                   SurfaceTabSelected());
}

bool MainWindow::LoadProject(const QString& path) {
    // Used at start-up through main's callback; the result tells whether the project was loaded.
    return projectCommands_->LoadProject(path);
}

void MainWindow::OpenThisFile() {
    projectCommands_->OpenThisFile();
}

void MainWindow::SaveThisFile() {
    projectCommands_->SaveThisFile();
}

void MainWindow::SaveCurrentProject() {
    projectCommands_->Save();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A close goes ahead only if the unsaved changes may be discarded. Setting closed_ makes a
    // project that is still loading draw nothing.
    if (projectCommands_->MayDiscardChanges()) {
        closed_ = true;
        event->accept();
    } else {
        event->ignore();
    }
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Showing the window again allows drawing once more.
    closed_ = false;
}

}  // namespace mainwindow
