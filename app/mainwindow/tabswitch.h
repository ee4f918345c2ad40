#pragma once

namespace mainwindow {

// What switching the input tab does to the window.
class InputTabView {
  public:
    virtual ~InputTabView() = default;

    // Makes the formula editors of the selected page repaint.
    virtual void RepaintEditors() = 0;
    // Redraws the selected tab's input, the 3D view included; reports a failure.
    virtual void Replot() = 0;
    // Enables or disables the ribbon's commands that only apply to the 2D graph.
    virtual void Change3D(bool enable) = 0;
    // Switches the ribbon's navigation commands (pans, zooms, zoom axis, reset range) on or off.
    virtual void SetNavigationEnabled(bool on) = 0;
    // The 3D view in place of the graph and its lock button, or the other way round.
    virtual void Show3DView(bool on) = 0;
    virtual void ShowProgress(bool on) = 0;
    virtual void HideZoomOk() = 0;
    virtual void StartSurfaceEngine() = 0;
    // Black behind the graph buttons over the 3D view, white over the graph.
    virtual void SetGraphButtonsDark(bool dark) = 0;
    virtual void FocusZoom() = 0;
    virtual void Relayout() = 0;
};

// Shows the view of the newly selected tab (0 to 3) and, unless the program selected it (guarded,
// leaving the redraw to itself), draws that tab's input. The 3D view's engine is started at the
// first switch to the 3D tab; surfaceStarted remembers that. A step that fails is skipped and the
// rest of the switch still runs.
void SwitchInputTab(InputTabView& view, int tab, bool guarded, bool& surfaceStarted);

}  // namespace mainwindow
