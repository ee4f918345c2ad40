#pragma once

#include "app/core/programstate.h"
#include "app/mainwindow/mainwindow.h"
#include "tests/app/core/settings_fixture.h"
#include "tests/support/scripted_prompt.h"

#include <QTest>

#include <memory>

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
