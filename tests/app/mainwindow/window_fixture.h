#pragma once

#include "app/core/programstate.h"
#include "app/dialogs/insertdialog.h"
#include "app/dialogs/pictureexportpage.h"
#include "app/mainwindow/functionrowlist.h"
#include "app/mainwindow/mainwindow.h"
#include "platform/commandbars/commandbars.h"
#include "plot/plot.h"
#include "surface3d/terrain.h"
#include "tests/app/core/settings_fixture.h"
#include "tests/app/mainwindow/named.h"
#include "tests/support/scripted_prompt.h"

#include <gtest/gtest.h>
#include <QTabWidget>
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

// The window's parts as the tests reach them: the function rows, the command bars, the input tabs,
// the insert dialog while it is open (not one that is closing) and the page "Save as picture".
inline mainwindow::FunctionRowList* Rows(const QWidget& window) {
    return Named<mainwindow::FunctionRowList>(window, "grpFunctions");
}
inline platform::CommandBars* Bars(const QWidget& window) {
    auto* bars = window.findChild<platform::CommandBars*>();
    EXPECT_NE(bars, nullptr);
    return bars;
}
inline QTabWidget* Tabs(const QWidget& window) {
    return Named<QTabWidget>(window, "tabInput");
}
inline dialogs::InsertDialog* OpenInsertDialog(const QWidget& window) {
    for (dialogs::InsertDialog* dialog : window.findChildren<dialogs::InsertDialog*>())
        if (!dialog->closing()) return dialog;
    return nullptr;
}
inline dialogs::PictureExportPage* PicturePage(const QWidget& window) {
    return window.findChild<dialogs::PictureExportPage*>();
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
