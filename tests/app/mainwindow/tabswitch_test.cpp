/*
 * Checks SwitchInputTab against a view that records each call as a line of text, so the exact
 * order of steps for each input tab can be compared. Switching to tab 3 swaps in the 3D view, and
 * starts the surface engine only while the caller's started flag is false; other tabs bring the 2D
 * graph back. The third argument guards against the replot, and a step that throws is skipped
 * without stopping the rest.
 */
#include "app/mainwindow/tabswitch.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Each override appends one line; arguments go through arg, so a bool shows as 1 or 0.
class RecordingTabView : public mainwindow::InputTabView {
  public:
    QStringList calls;
    bool failEngine = false;

    void RepaintEditors() override { calls << "repaint"; }
    void Replot() override { calls << "replot"; }
    void Change3D(bool enable) override { calls << QStringLiteral("2D commands %1").arg(enable); }
    void SetNavigationEnabled(bool on) override { calls << QStringLiteral("navigation %1").arg(on); }
    void Show3DView(bool on) override { calls << QStringLiteral("3D view %1").arg(on); }
    void ShowProgress(bool on) override { calls << QStringLiteral("progress %1").arg(on); }
    void HideZoomOk() override { calls << "hide OK"; }
    void StartSurfaceEngine() override {
        calls << "start engine";
        // failEngine makes the engine start throw after it has been logged.
        if (failEngine) throw std::runtime_error("no engine");
    }
    void SetGraphButtonsDark(bool dark) override { calls << QStringLiteral("dark buttons %1").arg(dark); }
    void FocusZoom() override { calls << "focus zoom"; }
    void Relayout() override { calls << "relayout"; }
};

}  // namespace

TEST(InputTabSwitch, ThreeDTabSwapsTheViewsAndStartsTheEngineOnce) {
    RecordingTabView view;
    bool started = false;
    mainwindow::SwitchInputTab(view, 3, false, started);
    EXPECT_EQ(view.calls,
              (QStringList{"repaint", "replot", "hide OK", "2D commands 0", "start engine", "3D view 1",
                           "dark buttons 1", "navigation 0", "progress 1", "focus zoom", "relayout"}));
    // started belongs to the caller and is set by the switch, so the second switch below finds it
    // true and does not start the engine again.
    EXPECT_TRUE(started);

    view.calls.clear();
    mainwindow::SwitchInputTab(view, 3, false, started);
    EXPECT_FALSE(view.calls.contains("start engine"));
}

TEST(InputTabSwitch, OtherTabsBringTheGraphBackAndAGuardedSwitchDrawsNothing) {
    for (int tab : {0, 1, 2}) {
        RecordingTabView view;
        bool started = true;
        // Only tab 2 is guarded here, and its recorded calls lack "replot"; started is already
        // true, so no engine start is expected on any tab.
        mainwindow::SwitchInputTab(view, tab, tab == 2, started);
        const QStringList drawn = tab == 2 ? QStringList{"repaint"} : QStringList{"repaint", "replot"};
        EXPECT_EQ(view.calls, drawn + QStringList({"2D commands 1", "3D view 0", "progress 0", "navigation 1",
                                                   "dark buttons 0", "relayout"}))
            << tab;
    }
}

TEST(InputTabSwitch, AFailingStepIsSkippedAndTheEngineCountsAsStarted) {
    RecordingTabView view;
    view.failEngine = true;
    bool started = false;
    mainwindow::SwitchInputTab(view, 3, true, started);
    // The flag is set even though the start threw, so a later switch will not try again, and the
    // steps after it, down to relayout, still run.
    EXPECT_TRUE(started);
    EXPECT_EQ(view.calls.last(), "relayout");
    EXPECT_TRUE(view.calls.contains("3D view 1"));
}
