/*
 * Carries out the input tab switch for the main window. The constructor hooks the tab control's
 * currentChanged signal to SwitchInputTab, which gets this object, the selecting_ flag and the
 * surfaceStarted_ state. The private overrides turn each request of the switch into calls on the
 * graph area, the input panels, the ribbon's command controls or the two callbacks. select raises
 * selecting_ only while it changes the index, so the switch can tell a selection made by the
 * program from one made by the user.
 */
#include "app/mainwindow/windowtabview.h"

#include "app/core/viewswitchcommands.h"
#include "app/graphs/grapharea.h"
#include "app/mainwindow/commandids.h"
#include "app/mainwindow/inputpanels.h"
#include "app/mainwindow/surfacepanel.h"
#include "platform/commandbars/commandbars.h"
#include "platform/commandbars/commandcontrol.h"

#include <QTabWidget>

namespace mainwindow {

namespace {

// The ribbon's commands that only act on the 2D graph besides the view switches; ids the ribbon lacks
// are skipped.
constexpr int kGraphOnlyCommands[] = {cmd::TransparentBackground, 1043, cmd::DefaultRange};
// The ribbon's navigation commands that leave the 2D graph alone on the 3D tab. Zoom Out is not
// among them: it zooms the hidden graph whatever the tab.
constexpr int kNavigationCommands[] = {cmd::ZoomIn,   cmd::ZoomAxis, cmd::ResetRange, cmd::PanLeft,
                                       cmd::PanRight, cmd::PanUp,    cmd::PanDown};

}  // namespace

// The tab control is the QObject parent, so this object is deleted with the tabs and its
// connection ends with them.
WindowTabView::WindowTabView(QTabWidget& tabs, InputPanels& panels, graphs::GraphArea& graphs,
                             platform::CommandBars& bars, std::function<void()> replot,
                             std::function<void()> relayout)
    : QObject(&tabs),
      tabs_(tabs),
      panels_(panels),
      graphs_(graphs),
      bars_(bars),
      replot_(std::move(replot)),
      relayout_(std::move(relayout)) {
    // Runs on every index change, whether the user clicked or select changed the index.
    connect(&tabs_, &QTabWidget::currentChanged, this,
            [this](int index) { SwitchInputTab(*this, index, selecting_, surfaceStarted_); });
}

// Setting the index that is already current emits no currentChanged, so the switch does not run
// again.
void WindowTabView::select(int index) {
    if (index < 0 || index >= tabs_.count()) return;
    // The signal is delivered directly inside setCurrentIndex, so the switch sees the flag raised.
    // Dropping it right after means a later click counts as the user's.
    selecting_ = true;
    tabs_.setCurrentIndex(index);
    selecting_ = false;
}

// The view switches and the graph-only commands are turned on or off together; an id with no
// control in the ribbon returns null and is skipped.
void WindowTabView::Change3D(bool enable) {
    const auto setEnabled = [&](int id) {
        if (platform::CommandControl* control = bars_.findControl(id)) control->setEnabled(enable);
    };
    for (const core::ViewSwitchCommand& entry : core::kViewSwitchCommands)
        setEnabled(entry.command);
    for (int id : kGraphOnlyCommands)
        setEnabled(id);
}

// Only the current tab's editors are repainted.
void WindowTabView::RepaintEditors() {
    panels_.repaintEditors(tabs_.currentIndex());
}

void WindowTabView::Replot() {
    replot_();
}

// Zoom Out is not in the list, so it keeps its state whatever the tab.
void WindowTabView::SetNavigationEnabled(bool on) {
    for (int id : kNavigationCommands) {
        if (platform::CommandControl* control = bars_.findControl(id)) control->setEnabled(on);
    }
}

void WindowTabView::Show3DView(bool on) {
    graphs_.show3D(on);
}

void WindowTabView::ShowProgress(bool on) {
    graphs_.showProgress(on);
}

void WindowTabView::HideZoomOk() {
    panels_.surface().hideZoomOk();
}

void WindowTabView::StartSurfaceEngine() {
    graphs_.surfaceView().StartEngine();
}

void WindowTabView::SetGraphButtonsDark(bool dark) {
    graphs_.setButtonsDark(dark);
}

void WindowTabView::FocusZoom() {
    panels_.surface().focusZoom();
}

void WindowTabView::Relayout() {
    relayout_();
}

}  // namespace mainwindow
