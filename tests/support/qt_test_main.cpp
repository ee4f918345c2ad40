#include "tests/support/modalwatchdog.h"

#include <QApplication>
#include <QStandardPaths>
#include <QThreadPool>

#include <gtest/gtest.h>

// Widget tests share one application object on the offscreen platform, and never touch the
// user's real settings: QStandardPaths' test mode sends them to a throw-away location.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setApplicationName("Curvetta");
    // Message boxes go to the scripted prompt: a real one is a fault, never a wait.
    testsupport::WatchForModalWindows();
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // Qt paints large pictures on its pool's threads; they are let go before the leak check at
    // exit, which cannot stop threads that are still ending.
    QThreadPool::globalInstance()->waitForDone();
    return result;
}
