#include "app/mainwindow/mainwindow.h"

#include "app/core/appsettings.h"
#include "app/core/programstate.h"
#include "app/mainwindow/commandids.h"
#include "app/mainwindow/errorreport.h"
#include "app/mainwindow/functionrow.h"
#include "app/mainwindow/functionrowlist.h"
#include "app/mainwindow/plotadapter.h"
#include "app/mainwindow/ribboncontent.h"
#include "app/mainwindow/sliderstep.h"
#include "app/mainwindow/twips.h"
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
#include "plot/plot.h"

#include <QCursor>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace mainwindow {

namespace {

QRect ToPixels(const TwipsRect& r) {
    return {PixelsFromTwips(r.left), PixelsFromTwips(r.top), PixelsFromTwips(r.width),
            PixelsFromTwips(r.height)};
}

QToolButton* GraphButton(QWidget* parent, const char* name, const QIcon& icon, const QString& tip) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(icon);
    button->setToolTip(tip);
    // Flat: only the icon stands over the graph, so the numbers at its edge stay readable.
    button->setAutoRaise(true);
    return button;
}

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), bars_(std::make_unique<platform::CommandBars>(this)) {
    setWindowTitle(QStringLiteral("Curvetta Plus"));
    setObjectName(QStringLiteral("frmMain"));
    buildClientArea();
    applySettings();

    bars_->setErrorHandler([this](const QString& description) { ReportRibbonError(this, description); });
    bars_->setExecuteHandler([this](platform::CommandControl& control) { onExecute(control); });
    bars_->setPaneClickHandler([this](platform::StatusPane& pane) { onPaneClick(pane); });
    bars_->setSliderPaneHandler([this](platform::StatusPane& pane, platform::ScrollCode code, int pos) {
        onSliderPane(pane, code, pos);
    });
    connect(bars_.get(), &platform::CommandBars::layoutChanged, this, &MainWindow::Form_Resize);

    BuildRibbon(*bars_);
    StartRibbon(*bars_, *plot_);
    CreateFileMenu(*bars_);
    rows_->Refresh_mth_Height(false);
    resize(1240, 780);
    core::Program().document.SetFileModified(false);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildClientArea() {
    rszControls_ = new QWidget(this);
    rszControls_->setObjectName(QStringLiteral("rszControls"));
    setCentralWidget(rszControls_);

    tabInput_ = new QTabWidget(rszControls_);
    tabInput_->setObjectName(QStringLiteral("tabInput"));
    auto* functionPage = new QWidget;
    tabInput_->addTab(functionPage, QStringLiteral("Function"));
    tabInput_->addTab(new QWidget, QStringLiteral("Inequality"));
    tabInput_->addTab(new QWidget, QStringLiteral("Parametric"));
    tabInput_->addTab(new QWidget, QStringLiteral("3D"));

    rows_ = new FunctionRowList(functionPage);
    connect(rows_, &FunctionRowList::formulaEdited, this, &MainWindow::onFormulaEdited);
    connect(rows_, &FunctionRowList::noteEdited, this,
            [] { core::Program().document.SetFileModified(true); });
    connect(rows_, &FunctionRowList::rowMenuRequested, this,
            [this](int row) { openRowMenu(0, row, QCursor::pos()); });
    connect(rows_, &FunctionRowList::noteMenuRequested, this,
            [this](int row, const QPoint& pos) { openRowMenu(1, row, pos); });

    grpControlFunctions_ = new QGroupBox(functionPage);
    grpControlFunctions_->setObjectName(QStringLiteral("grp_Control_Functions"));
    auto* controlsLayout = new QHBoxLayout(grpControlFunctions_);
    controlsLayout->setContentsMargins(4, 4, 4, 4);
    cmdAddFunction_ = new QPushButton(QStringLiteral("+"), grpControlFunctions_);
    cmdAddFunction_->setObjectName(QStringLiteral("cmdAddFunction"));
    cmdAddFunction_->setToolTip(QStringLiteral("Add a function"));
    cmdClearAllFunction_ = new QPushButton(QStringLiteral("\u00D7"), grpControlFunctions_);
    cmdClearAllFunction_->setObjectName(QStringLiteral("cmdClearAllFunction"));
    cmdClearAllFunction_->setToolTip(QStringLiteral("Clear all functions"));
    for (QPushButton* button : {cmdAddFunction_, cmdClearAllFunction_}) {
        QFont font = button->font();
        font.setPointSize(font.pointSize() + 4);
        font.setBold(true);
        button->setFont(font);
        controlsLayout->addWidget(button);
    }
    connect(cmdAddFunction_, &QPushButton::clicked, this, [this] { AddFunction(false); });

    grpIntegralRange_ = new QGroupBox(QStringLiteral("Integral"), functionPage);
    grpIntegralRange_->setObjectName(QStringLiteral("grp_IntegralRange"));
    auto* integralLayout = new QHBoxLayout(grpIntegralRange_);
    integralLayout->setContentsMargins(6, 2, 6, 4);
    integralMin_ = new QLineEdit(grpIntegralRange_);
    integralMin_->setObjectName(QStringLiteral("mnu_Integral_min"));
    integralMax_ = new QLineEdit(grpIntegralRange_);
    integralMax_->setObjectName(QStringLiteral("mnu_Integral_max"));
    integralLayout->addWidget(new QLabel(QStringLiteral("from"), grpIntegralRange_));
    integralLayout->addWidget(integralMin_);
    integralLayout->addWidget(new QLabel(QStringLiteral("to"), grpIntegralRange_));
    integralLayout->addWidget(integralMax_);

    plot_ = new Plot(rszControls_);
    plot_->setObjectName(QStringLiteral("Plot"));
    connect(plot_, &Plot::FinishPloting, this, [this] { SetInputTabsEnabled(true); });
    connect(plot_, &Plot::PlotMouseMove, this, &MainWindow::onPlotMouseMove);

    btnSetting_ =
        GraphButton(rszControls_, "btnSetting", style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                    QStringLiteral("Range"));
    btnFullScreen_ =
        GraphButton(rszControls_, "btnFullScreen", style()->standardIcon(QStyle::SP_TitleBarMaxButton),
                    QStringLiteral("Full screen"));
    btnReset_ = GraphButton(rszControls_, "btnReset", style()->standardIcon(QStyle::SP_BrowserReload),
                            QStringLiteral("Back to the default range"));
    btnReset_->hide();
    connect(btnReset_, &QToolButton::clicked, this, [this] {
        plot_->ResetRangeToDefault();
        btnReset_->hide();
    });
    btnLock_ = GraphButton(rszControls_, "btnLock", style()->standardIcon(QStyle::SP_DialogNoButton),
                           QStringLiteral("Lock panning and zooming"));
    btnLock_->setCheckable(true);
}

void MainWindow::applySettings() {
    const auto settings = core::OpenAppSettings();
    const WindowSettings values = ReadWindowSettings(*settings);
    if (values.backColor) plot_->setBackgroundColor(static_cast<OleColor>(*values.backColor));
    if (values.axisColor) plot_->setAxisColor(static_cast<OleColor>(*values.axisColor));
    if (values.thickness) plot_->setPlotThickness(*values.thickness);
    if (values.quality) plot_->setQuality(*values.quality);
}

platform::RibbonBar* MainWindow::RibbonBar() const {
    return bars_->ribbonBar();
}

void MainWindow::AddFunction(bool noteVisible) {
    rows_->AddFunction(noteVisible);
    cmdAddFunction_->setFocus();
}

void MainWindow::PlotAll() {
    PlotAdapter adapter(*plot_);
    core::PlotAll(*this, adapter);
}

int MainWindow::SelectedInputTab() const {
    return tabInput_->currentIndex();
}

std::vector<core::DriverRow> MainWindow::FunctionRows() const {
    std::vector<core::DriverRow> result;
    result.reserve(static_cast<size_t>(rows_->count()));
    for (int i = 0; i < rows_->count(); ++i) {
        const FunctionRow* row = rows_->row(i);
        result.push_back({row->editor()->text(), row->tag(), static_cast<double>(row->colorPicker()->color()),
                          !row->note()->isHidden()});
    }
    return result;
}

QString MainWindow::IntegralMinText() const {
    return integralMin_->text();
}
QString MainWindow::IntegralMaxText() const {
    return integralMax_->text();
}

// The inequality, parametric and 3D panels come next; until then their tabs hold nothing.
core::InequalityInput MainWindow::Inequality() const {
    return {};
}
core::ParametricInput MainWindow::Parametric() const {
    return {};
}
core::SurfaceInput MainWindow::Surface() const {
    return {};
}

bool MainWindow::ViewSwitchChecked(int commandId) const {
    const platform::CommandControl* control = RibbonBar()->findControl(commandId);
    return control && control->checked();
}

void MainWindow::SetStatusText(const QString& text) {
    if (platform::StatusPane* pane = bars_->statusBar()->pane(cmd::PaneStatus)) pane->setText(text);
}

// The tab bar alone: disabling the whole tab widget would take the focus from the editor in use.
void MainWindow::SetInputTabsEnabled(bool enabled) {
    tabInput_->tabBar()->setEnabled(enabled);
}

void MainWindow::ShowFullScreen() {
    // The full-screen window comes with the dialogs; until then the request shows nothing.
}

void MainWindow::onFormulaEdited(int) {
    core::Program().document.SetFileModified(true);
    RunReporting(this, [this] { PlotAll(); });
}

void MainWindow::onPlotMouseMove() {
    if (plot_->xMin() != plot_->xMin_Default() || plot_->xMax() != plot_->xMax_Default() ||
        plot_->yMin() != plot_->yMin_Default() || plot_->yMax() != plot_->yMax_Default()) {
        btnReset_->show();
    }
}

// The row menu is the bars' first context menu, the note menu their second.
void MainWindow::openRowMenu(int menuIndex, int row, const QPoint& globalPos) {
    menuFunctionTag_ = QString::number(row);
    if (platform::ContextMenu* menu = bars_->contextMenu(menuIndex)) menu->popup(globalPos);
}

void MainWindow::onExecute(platform::CommandControl& control) {
    using Setter = void (Plot::*)(bool);
    const auto toggle = [&](Setter setter) {
        (plot_->*setter)(control.checked());
        PlotAdapter(*plot_).RePlot();
    };
    switch (control.id()) {
        case cmd::Replot:
            PlotAll();
            break;
        case cmd::Exit:
            close();
            break;
        case cmd::TransparentBackground:
            toggle(&Plot::setTransparentBackground);
            break;
        case cmd::ShowAxis:
            toggle(&Plot::setShowAxis);
            break;
        case cmd::ShowGrid:
            toggle(&Plot::setShowGrid);
            break;
        case cmd::ShowOuterFrame:
            toggle(&Plot::setShowOuterFrame);
            break;
        case cmd::ShowNumbers:
            toggle(&Plot::setShowNumbers);
            break;
        case cmd::ShowTips:
            toggle(&Plot::setShowTips);
            break;
        case cmd::ShowMouseCoordinates:
            plot_->setShowMouseCordinate(control.checked());
            break;
        default:
            // The other commands arrive with the dispatcher's own work.
            break;
    }
}

void MainWindow::onPaneClick(platform::StatusPane& pane) {
    if (pane.text() != QLatin1String("Replot")) return;
    PlotAll();
}

void MainWindow::onSliderPane(platform::StatusPane& pane, platform::ScrollCode code, int pos) {
    const bool quality = pane.toolTip() == QLatin1String("Plot Quality");
    const bool thickness = pane.toolTip() == QLatin1String("Plot Thickness");
    if (!quality && !thickness) return;
    const int value = quality ? plot_->Quality() : plot_->PlotThickness();
    const int next = NextSliderValue(quality ? kQualitySlider : kThicknessSlider, code, value, pos);
    if (next == value) return;
    if (quality) {
        plot_->setQuality(static_cast<std::int16_t>(next));
    } else {
        plot_->setPlotThickness(static_cast<std::int16_t>(next));
    }
    pane.setValue(next);
    const int shown = quality ? plot_->Quality() : plot_->PlotThickness();
    if (platform::StatusPane* text =
            bars_->statusBar()->pane(quality ? cmd::PaneQuality : cmd::PaneThickness)) {
        text->setText((quality ? QStringLiteral("Quality: ") : QStringLiteral("Thickness: ")) +
                      QString::number(shown));
    }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void MainWindow::Form_Resize() {
    if (!rszControls_) return;
    const WindowLayout l =
        LayOutWindow(TwipsFromPixels(rszControls_->width()), TwipsFromPixels(rszControls_->height()));
    tabInput_->setGeometry(ToPixels(l.tabInput));
    // The groups of the Function page are placed relative to the tab control, its captions included.
    const QPoint page(2, tabInput_->tabBar()->sizeHint().height() + 1);
    const auto onPage = [&](const TwipsRect& r) { return ToPixels(r).translated(-page); };
    rows_->setGeometry(onPage(l.grpFunctions));
    grpControlFunctions_->setGeometry(onPage(l.grpControlFunctions));
    grpIntegralRange_->setGeometry(onPage(l.grpIntegralRange));

    // The graph redraws at its size change; a quick, coarse picture while the window is resized.
    const QRect graph = ToPixels(l.graph);
    if (plot_->geometry() != graph) {
        const std::int16_t quality = plot_->Quality();
        plot_->setQuality(20);
        plot_->setGeometry(graph);
        plot_->setQuality(quality);
    }
    btnSetting_->setGeometry(ToPixels(l.btnSetting));
    btnFullScreen_->setGeometry(ToPixels(l.btnFullScreen));
    btnReset_->setGeometry(ToPixels(l.btnReset));
    btnLock_->setGeometry(ToPixels(l.btnLock));
    for (QWidget* button : {btnSetting_, btnFullScreen_, btnReset_, btnLock_})
        button->raise();
}

}  // namespace mainwindow
