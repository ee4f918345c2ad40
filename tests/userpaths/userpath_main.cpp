#include "platform/commandbars/theme.h"
#include "tests/support/modalwatchdog.h"
#include "tests/support/threadsend.h"
#include "tests/userpaths/userpath.h"

#include <QApplication>
#include <QStandardPaths>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

// The user-path tests run on a real X server (scripts/test.sh starts a virtual one), with the
// look the programs give themselves, and never touch the user's settings.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fputs("The user-path tests need an X display: scripts/test.sh starts one.\n", stderr);
        return 1;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
    QStandardPaths::setTestModeEnabled(true);
    int result = 0;
    {
        QApplication app(argc, argv);
        QApplication::setApplicationName("Curvetta");
        // A case closes the windows it opened; the application outlives them.
        QApplication::setQuitOnLastWindowClosed(false);
        platform::Theme::apply(app);
        // A box the case announced is answered with keys; any other fails the case and goes.
        testsupport::WatchForModalWindows(userpath::AnswerAnnouncedBox);
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
        QThreadPool::globalInstance()->waitForDone();
    }
    testsupport::WaitUntilOnlyThisThreadRuns(std::chrono::seconds(10));
    return result;
}
