#pragma once

#include "app/core/programstate.h"
#include "app/mainwindow/mainwindow.h"
#include "plot/plot.h"
#include "surface3d/terrain.h"
#include "tests/app/core/settings_fixture.h"
#include "tests/app/mainwindow/named.h"
#include "tests/support/scripted_prompt.h"

#include <gtest/gtest.h>
#include <QTest>

#include <memory>

// The window's own graph and 3D graph: the ones in its main area, not those of its full-screen
// window or picture page.
inline Plot* MainPlot(const QWidget& window) {
    return Named<Plot>(*Named<QWidget>(window, "rszControls"), "Plot");
}
inline Terrain* MainTerrain(const QWidget& window) {
    return Named<Terrain>(*Named<QWidget>(window, "rszControls"), "Terrain");
}

// A main window on the given program state, shown and exposed.
inline std::unique_ptr<mainwindow::MainWindow> OpenShownWindow(core::ProgramState& state) {
    auto window = std::make_unique<mainwindow::MainWindow>(state);
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    return window;
}

// A main window shown for the test, on its own program state, settings in a temporary folder and
// every box answered by the script.
class ShownWindowTest : public TempSettings {
  protected:
    void SetUp() override {
        TempSettings::SetUp();
        w = std::make_unique<mainwindow::MainWindow>(state);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }

    ScriptedPrompt prompt;
    core::ProgramState state;
    std::unique_ptr<mainwindow::MainWindow> w;
};
