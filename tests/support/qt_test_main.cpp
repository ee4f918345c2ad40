#include "tests/support/modalwatchdog.h"
#include "tests/support/threadsend.h"

#include <QApplication>
#include <QStandardPaths>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <chrono>

// Widget tests share one application object on the offscreen platform, and never touch the
// user's real settings: QStandardPaths' test mode sends them to a throw-away location.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    int result = 0;
    {
        QApplication app(argc, argv);
        QApplication::setApplicationName("Curvetta");
        // Message boxes go to the scripted prompt: a real one is a fault, never a wait.
        testsupport::WatchForModalWindows();
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
        // Qt paints large pictures on its pools' threads: the global pool here, Qt's own pool
        // with the application.
        QThreadPool::globalInstance()->waitForDone();
    }
    testsupport::WaitUntilOnlyThisThreadRuns(std::chrono::seconds(10));
    return result;
}
