/*
 * Fills the main window's command bars and keeps their controls in step with the graph.
 * BuildRibbon adds the four ribbon tabs. StartRibbon then adds the status bar's panes and the
 * quick-access buttons, and copies the graph's values, colours and switches onto the controls.
 * CreateFileMenu fills the backstage menu. MirrorGraphOnRibbon and ShowGraphValues find controls
 * and panes again by their cmd id and skip any id that finds nothing, so BuildRibbon has to run
 * before StartRibbon for the start values to reach the ribbon. The view switches come from
 * core::kViewSwitchCommands and the zoom captions from kZoomChoices, so building and mirroring
 * read the same tables.
 */
#include "app/mainwindow/ribboncontent.h"

#include "app/core/viewswitchcommands.h"
#include "app/mainwindow/backstagepages.h"
#include "app/mainwindow/commandids.h"
#include "platform/colorpicker/colorpicker.h"
#include "platform/commandbars/backstageview.h"
#include "platform/commandbars/commandbars.h"
#include "platform/commandbars/commandcontrol.h"
#include "platform/commandbars/quickaccessbar.h"
#include "platform/commandbars/ribbonbar.h"
#include "platform/commandbars/ribbongroup.h"
#include "platform/commandbars/ribbontab.h"
#include "platform/commandbars/statusbar.h"
#include "platform/commandbars/statuspane.h"
#include "plot/plot.h"

#include <QFont>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace mainwindow {

using platform::ControlKind;
using platform::ControlSize;

namespace {

// Home tab with the project commands, the graph commands and the picture menu. Buttons given
// ControlSize::Small are the smaller ones of their group; the rest keep the default size. The Save
// Picture split button and each of its three format items carry their own command ids, so the
// command table handles each of them separately.
void BuildHomeTab(platform::RibbonBar& ribbon) {
    platform::RibbonTab* home = ribbon.addTab(QStringLiteral("Home"));

    platform::RibbonGroup* project = home->addGroup(QStringLiteral("Project"));
    project->addButton(cmd::New, QStringLiteral("New"), QStringLiteral("new"));
    project->addButton(cmd::Open, QStringLiteral("Open"), QStringLiteral("open"));
    project->addButton(cmd::Save, QStringLiteral("Save"), QStringLiteral("save"));
    project->addButton(cmd::SaveAs, QStringLiteral("Save As"), QStringLiteral("save-as"), ControlSize::Small);

    platform::RibbonGroup* graph = home->addGroup(QStringLiteral("Graph"));
    graph->addButton(cmd::Replot, QStringLiteral("Replot"), QStringLiteral("replot"));
    graph->addButton(cmd::FullScreen, QStringLiteral("Full Screen"), QStringLiteral("full-screen"));
    graph->addButton(cmd::Range, QStringLiteral("Range"), QStringLiteral("range"), ControlSize::Small);
    graph->addButton(cmd::DefaultRange, QStringLiteral("Default Range"), QStringLiteral("default-range"),
                     ControlSize::Small);

    platform::RibbonGroup* picture = home->addGroup(QStringLiteral("Picture"));
    platform::CommandControl* save =
        picture->addSplitButton(cmd::SavePicture, QStringLiteral("Save Picture"), QStringLiteral("picture"));
    save->addItem(cmd::SavePng, QStringLiteral("PNG File"))->setIconName(QStringLiteral("picture-png"));
    save->addItem(cmd::SaveJpg, QStringLiteral("JPG File"))->setIconName(QStringLiteral("picture-jpg"));
    save->addItem(cmd::SaveBmp, QStringLiteral("BMP File"))->setIconName(QStringLiteral("picture-bmp"));
}

// View tab. The Show group's check buttons come from the same core::kViewSwitchCommands table that
// ShowGraphSwitches walks, so an entry added there gets both a button and its check mark.
void BuildViewTab(platform::RibbonBar& ribbon) {
    platform::RibbonTab* view = ribbon.addTab(QStringLiteral("View"));

    platform::RibbonGroup* show = view->addGroup(QStringLiteral("Show"));
    for (const core::ViewSwitchCommand& entry : core::kViewSwitchCommands) {
        show->addCheckButton(entry.command, QLatin1String(entry.caption), QLatin1String(entry.icon),
                             ControlSize::Small);
    }
    show->addCheckButton(cmd::TransparentBackground, QStringLiteral("Transparent"),
                         QStringLiteral("transparent"), ControlSize::Small);

    platform::RibbonGroup* colors = view->addGroup(QStringLiteral("Colours"));
    colors->addColorButton(cmd::BackColor, QStringLiteral("Background"), QStringLiteral("background-color"));
    colors->addColorButton(cmd::AxisColor, QStringLiteral("Axis Colour"), QStringLiteral("axis-color"));

    platform::RibbonGroup* navigate = view->addGroup(QStringLiteral("Navigate"));
    navigate->addButton(cmd::ZoomIn, QStringLiteral("Zoom In"), QStringLiteral("zoom-in"));
    navigate->addButton(cmd::ZoomOut, QStringLiteral("Zoom Out"), QStringLiteral("zoom-out"));
    platform::CommandControl* axis =
        navigate->addPopupButton(cmd::ZoomAxis, QStringLiteral("Zoom: X and Y"), QStringLiteral("zoom-axis"));
    axis->addItem(cmd::ZoomX, QStringLiteral("X only"), ControlKind::CheckButton);
    axis->addItem(cmd::ZoomY, QStringLiteral("Y only"), ControlKind::CheckButton);
    // X and Y is checked from the start, which matches the popup's caption and the first entry of
    // kZoomChoices.
    axis->addItem(cmd::ZoomXY, QStringLiteral("X and Y"), ControlKind::CheckButton)->setChecked(true);
    navigate->addButton(cmd::ResetRange, QStringLiteral("Reset"), QStringLiteral("zoom-reset"),
                        ControlSize::Small);
    navigate->addButton(cmd::PanLeft, QStringLiteral("Left"), QStringLiteral("pan-left"), ControlSize::Small);
    navigate->addButton(cmd::PanRight, QStringLiteral("Right"), QStringLiteral("pan-right"),
                        ControlSize::Small);
    navigate->addButton(cmd::PanUp, QStringLiteral("Up"), QStringLiteral("pan-up"), ControlSize::Small);
    navigate->addButton(cmd::PanDown, QStringLiteral("Down"), QStringLiteral("pan-down"), ControlSize::Small);

    platform::RibbonGroup* drawing = view->addGroup(QStringLiteral("Drawing"));
    drawing->addText(cmd::QualityText, QStringLiteral("Quality:"));
    // The quality slider's range of 1 to 100 and the thickness slider's range of 1 to 7 match the
    // status bar's slider panes in StartRibbon, so a change of range belongs in both places.
    drawing->addSlider(cmd::QualitySlider, QString(), 1, 100);
    // Starts a new section in the group, which sets thickness apart from quality.
    drawing->addText(cmd::ThicknessText, QStringLiteral("Thickness:"))->setBeginGroup(true);
    drawing->addSlider(cmd::ThicknessSlider, QString(), 1, 7);
}

// Tools tab, with buttons for the companion programs in two groups.
void BuildToolsTab(platform::RibbonBar& ribbon) {
    platform::RibbonTab* tools = ribbon.addTab(QStringLiteral("Tools"));
    platform::RibbonGroup* analysis = tools->addGroup(QStringLiteral("Analysis"));
    analysis->addButton(cmd::Pointwell, QStringLiteral("Pointwell"), QStringLiteral("tool-pointwell"));
    analysis->addButton(cmd::Slopewise, QStringLiteral("Slopewise"), QStringLiteral("tool-slopewise"));
    platform::RibbonGroup* solvers = tools->addGroup(QStringLiteral("Solvers"));
    solvers->addButton(cmd::Vertexa, QStringLiteral("Vertexa"), QStringLiteral("tool-vertexa"));
    solvers->addButton(cmd::Nestwork, QStringLiteral("Nestwork"), QStringLiteral("tool-nestwork"));
    solvers->addButton(cmd::Areamark, QStringLiteral("Areamark"), QStringLiteral("tool-areamark"));
    solvers->addButton(cmd::Abacist, QStringLiteral("Abacist"), QStringLiteral("tool-abacist"));
}

// Help tab with the help, tutorial and contact commands.
void BuildHelpTab(platform::RibbonBar& ribbon) {
    platform::RibbonTab* help = ribbon.addTab(QStringLiteral("Help"));
    platform::RibbonGroup* support = help->addGroup(QStringLiteral("Support"));
    support->addButton(cmd::Help, QStringLiteral("Help"), QStringLiteral("help"));
    support->addButton(cmd::Tutorial, QStringLiteral("Tutorial"), QStringLiteral("tutorial"));
    support->addButton(cmd::Contact, QStringLiteral("Contact"), QStringLiteral("contact"));
}

// The zoom axis's caption and checked item per zoom of the graph.
struct ZoomChoice {
    // The graph's zoom this entry stands for; MirrorGraphOnRibbon compares it with plot.zoom().
    ZoomAxis zoom;
    const char* caption;
    // Command id of the popup's check item that is marked for this zoom.
    int item;
};
// One entry for each zoom the ribbon knows. A zoom missing here leaves the caption and the check
// marks as they are.
constexpr ZoomChoice kZoomChoices[] = {
    {ZoomAxis::ZoomXandY, "Zoom: X and Y", cmd::ZoomXY},
    {ZoomAxis::ZoomX, "Zoom: X", cmd::ZoomX},
    {ZoomAxis::ZoomY, "Zoom: Y", cmd::ZoomY},
};

// Sets a check mark by command id and does nothing when findControl gives no control, so callers
// may name ids the bars do not hold.
void SetChecked(platform::CommandBars& bars, int id, bool on) {
    if (platform::CommandControl* control = bars.findControl(id)) control->setChecked(on);
}

// The check marks of the graph's switches as the graph has them.
void ShowGraphSwitches(platform::CommandBars& bars, const Plot& plot) {
    // Sets one check mark for each entry of the switch table, checked or unchecked as plot.Shows
    // reports that entry's switch.
    for (const core::ViewSwitchCommand& entry : core::kViewSwitchCommands)
        SetChecked(bars, entry.command, plot.Shows(entry.which));
    SetChecked(bars, cmd::TransparentBackground, plot.TransparentBackground());
}

// A backstage page until its own content is built.
QWidget* Page(const QString& title) {
    // A page holding only a heading eight points larger than its default font, kept at the top by
    // the stretch below it. CreateFileMenu uses it when no Save-as-picture page is given.
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* heading = new QLabel(title, page);
    QFont font = heading->font();
    font.setPointSize(font.pointSize() + 8);
    heading->setFont(font);
    layout->addWidget(heading);
    layout->addStretch();
    return page;
}

}  // namespace

// The ribbon bar is dereferenced without a check, so the bars must already have one.
void BuildRibbon(platform::CommandBars& bars) {
    platform::RibbonBar& ribbon = *bars.ribbonBar();
    BuildHomeTab(ribbon);
    BuildViewTab(ribbon);
    BuildToolsTab(ribbon);
    BuildHelpTab(ribbon);
    // Index 0 is Home, the first tab added above.
    ribbon.setCurrentTab(0);
}

// Needs BuildRibbon to have run first: the closing calls reach ribbon controls only through
// findControl, and a control not yet built is simply skipped.
void StartRibbon(platform::CommandBars& bars, const Plot& plot) {
    platform::StatusBar& status = *bars.statusBar();
    const QFont paneFont(QStringLiteral("Times New Roman"), 12);
    // Adds a text pane with its tip and the shared font; only the Replot pane below passes stretch
    // as true.
    const auto textPane = [&](int id, const QString& text, const QString& tip, bool stretch = false) {
        platform::StatusPane* pane = status.addTextPane(id, text, stretch);
        pane->setToolTip(tip);
        pane->setFont(paneFont);
        return pane;
    };
    textPane(cmd::PaneStatus, QStringLiteral("Ready..."), QStringLiteral("Status"));
    // The Replot pane is marked as a button and is the only pane that stretches.
    textPane(cmd::PaneReplot, QStringLiteral("Replot"), QStringLiteral("Replot All Functions Again."), true)
        ->setButton(true);
    // The text and the slider start from the graph's values: a thickness of 3 gives the text
    // "Thickness: 3" and puts the slider at 3.
    textPane(cmd::PaneThickness, QStringLiteral("Thickness: ") + QString::number(plot.PlotThickness()),
             QStringLiteral("Plot Thickness"));
    platform::StatusPane* thickness =
        status.addSliderPane(cmd::PaneThicknessSlider, 1, 7, plot.PlotThickness());
    thickness->setToolTip(QStringLiteral("Plot Thickness"));
    thickness->setWidth(110);
    thickness->setStepToolTips(QStringLiteral("Tickness -"), QStringLiteral("Tickness +"));
    textPane(cmd::PaneQuality, QStringLiteral("Quality: ") + QString::number(plot.Quality()),
             QStringLiteral("Plot Quality"));
    platform::StatusPane* quality = status.addSliderPane(cmd::PaneQualitySlider, 1, 100, plot.Quality());
    quality->setToolTip(QStringLiteral("Plot Quality"));
    quality->setWidth(110);
    quality->setStepToolTips(QStringLiteral("Quality -"), QStringLiteral("Quality +"));

    platform::QuickAccessBar& quick = *bars.quickAccessBar();
    quick.addButton(cmd::New, QStringLiteral("New"), QStringLiteral("new"));
    quick.addButton(cmd::Open, QStringLiteral("open"), QStringLiteral("open"));
    quick.addButton(cmd::Save, QStringLiteral("Save"), QStringLiteral("save"));

    // Sets the colour buttons and the ribbon's quality and thickness text and sliders, and writes
    // the status panes' values a second time.
    ShowGraphValues(bars, plot);
    ShowGraphSwitches(bars, plot);
    // At start the caption is the default one, whatever zoom the graph holds.
    if (platform::CommandControl* zoom = bars.findControl(cmd::ZoomAxis))
        zoom->setCaption(QStringLiteral("Zoom: X and Y"));
}

// Leaves quality and thickness alone, unlike ShowGraphValues. The colours come from the graph as
// integers and go through platform::oleToColor after a cast to qint32.
void MirrorGraphOnRibbon(platform::CommandBars& bars, const Plot& plot) {
    ShowGraphSwitches(bars, plot);
    if (platform::CommandControl* axis = bars.findControl(cmd::AxisColor))
        axis->setColor(platform::oleToColor(static_cast<qint32>(plot.AxisColor())));
    if (platform::CommandControl* back = bars.findControl(cmd::BackColor))
        back->setColor(platform::oleToColor(static_cast<qint32>(plot.BackgroundColor())));
    const auto choice = std::find_if(std::begin(kZoomChoices), std::end(kZoomChoices),
                                     [&](const ZoomChoice& c) { return c.zoom == plot.zoom(); });
    // An unknown zoom returns here, after the switches and the colours have already been updated.
    if (choice == std::end(kZoomChoices)) return;
    if (platform::CommandControl* zoom = bars.findControl(cmd::ZoomAxis))
        zoom->setCaption(QLatin1String(choice->caption));
    // Checks only the matched item and clears the other two. For example, a graph zoomed on X
    // gives the caption "Zoom: X", with X only checked and both Y only and X and Y unchecked.
    for (const ZoomChoice& c : kZoomChoices)
        SetChecked(bars, c.item, c.item == choice->item);
}

// Ribbon controls are found with findControl and status panes with the status bar's pane lookup.
// Each result is checked, so a missing control or pane is skipped.
void ShowGraphValues(platform::CommandBars& bars, const Plot& plot) {
    if (platform::CommandControl* back = bars.findControl(cmd::BackColor)) {
        back->setColor(platform::oleToColor(static_cast<qint32>(plot.BackgroundColor())));
    }
    if (platform::CommandControl* axis = bars.findControl(cmd::AxisColor)) {
        axis->setColor(platform::oleToColor(static_cast<qint32>(plot.AxisColor())));
    }
    // The ribbon's text takes the bare number, and its slider takes the same value.
    const auto setValue = [&](int textId, int sliderId, int value) {
        if (platform::CommandControl* text = bars.findControl(textId)) text->setText(QString::number(value));
        if (platform::CommandControl* slider = bars.findControl(sliderId)) slider->setPos(value);
    };
    setValue(cmd::QualityText, cmd::QualitySlider, plot.Quality());
    setValue(cmd::ThicknessText, cmd::ThicknessSlider, plot.PlotThickness());
    const platform::StatusBar& status = *bars.statusBar();
    // The status pane's text puts the caption before the number: a quality of 40 gives "Quality:
    // 40", and the slider pane takes 40.
    const auto setPane = [&](int textId, const QString& caption, int sliderId, int value) {
        if (platform::StatusPane* text = status.pane(textId)) text->setText(caption + QString::number(value));
        if (platform::StatusPane* slider = status.pane(sliderId)) slider->setValue(value);
    };
    setPane(cmd::PaneThickness, QStringLiteral("Thickness: "), cmd::PaneThicknessSlider,
            plot.PlotThickness());
    setPane(cmd::PaneQuality, QStringLiteral("Quality: "), cmd::PaneQualitySlider, plot.Quality());
}

// The ampersands in the captions mark the keyboard mnemonic letters.
void CreateFileMenu(platform::CommandBars& bars, const BackstagePages& pages) {
    bars.ribbonBar()->setFileCaption(QStringLiteral("&File"));
    platform::BackstageView& backstage = *bars.backstage();
    backstage.addCommand(cmd::New, QStringLiteral("&New"), QStringLiteral("new"));
    backstage.addCommand(cmd::Save, QStringLiteral("&Save"), QStringLiteral("save"));
    backstage.addCommand(cmd::SaveAs, QStringLiteral("Save &As"), QStringLiteral("save-as"));
    backstage.addCommand(cmd::Open, QStringLiteral("&Open"), QStringLiteral("open"));
    backstage.addCommand(cmd::Exit, QStringLiteral("&Exit"), QStringLiteral("exit"));
    // Only the Save-as-picture page falls back to a placeholder when it is null; the other pages
    // are passed as given.
    backstage.addTab(cmd::TabSavePicture, QStringLiteral("Save as &picture"),
                     pages.savePicture ? pages.savePicture : Page(QStringLiteral("Save as picture")));
    backstage.addTab(cmd::TabWhatIsNew, QStringLiteral("What is new?"), pages.whatIsNew);
    backstage.addTab(cmd::TabInfo, QStringLiteral("&Info"), pages.info);
    // Info becomes the default tab, even though Samples and Support Us are added after it.
    backstage.setDefaultTab(cmd::TabInfo);
    backstage.addTab(cmd::TabSamples, QStringLiteral("&Samples"), pages.samples);
    backstage.addTab(cmd::TabSupportUs, QStringLiteral("Support Us"), pages.supportUs);
}

}  // namespace mainwindow
