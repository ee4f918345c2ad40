/*
 * Switches the window between the 2D graph and the 3D view when the input tab changes, running
 * each step through Step so that a throwing step is skipped and the rest still run.
 */
#include "app/mainwindow/tabswitch.h"

namespace mainwindow {

namespace {

// Index of the 3D tab; every other index gets the 2D setup.
constexpr int kSurfaceTab = 3;

template <typename Work>
void Step(Work&& work) {
    try {
        work();
    } catch (...) {
        // A failing step is skipped; the switch goes on.
    }
}

}  // namespace

void SwitchInputTab(InputTabView& view, int tab, bool guarded, bool& surfaceStarted) {
    Step([&] { view.RepaintEditors(); });
    if (!guarded) Step([&] { view.Replot(); });
    if (tab != kSurfaceTab) {
        Step([&] { view.Change3D(true); });
        Step([&] { view.Show3DView(false); });
        Step([&] { view.ShowProgress(false); });
        Step([&] { view.SetNavigationEnabled(true); });
        Step([&] { view.SetGraphButtonsDark(false); });
    } else {
        Step([&] { view.HideZoomOk(); });
        Step([&] { view.Change3D(false); });
        // The engine is started only once; the caller keeps the flag across switches.
        if (!surfaceStarted) Step([&] { view.StartSurfaceEngine(); });
        surfaceStarted = true;
        Step([&] { view.Show3DView(true); });
        Step([&] { view.SetGraphButtonsDark(true); });
        Step([&] { view.SetNavigationEnabled(false); });
        Step([&] { view.ShowProgress(true); });
        Step([&] { view.FocusZoom(); });
    }
    // Runs last, after every visibility change on either branch.
    Step([&] { view.Relayout(); });
}

}  // namespace mainwindow
