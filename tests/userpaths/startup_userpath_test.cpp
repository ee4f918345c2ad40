#include "tests/userpaths/userpath.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// A project whose drawing takes a long while: many implicit curves.
QByteArray HeavyProject() {
    QByteArray text = "[Tab]=0\r\n";
    for (int row = 0; row < 110; ++row) {
        text += "[Function](" + QByteArray::number(row) + ")=[255:sin(x*y)+cos(" +
                QByteArray::number(row + 3) + "*x*y)=sin(x)*cos(y):False,False,False,True,True,0:False]\r\n";
    }
    return text;
}

}  // namespace

// The program is started on a project as a user starts it, and its window is closed while start-up
// still draws the project: the process ends.
TEST(StartupPath, ClosingTheWindowWhileTheProjectIsDrawnEndsTheProcess) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("heavy.kwad"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(HeavyProject());
    }
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), dir.path());  // the user's settings stay untouched
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    program.setProcessEnvironment(environment);
    program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/curvetta"), {path});
    ASSERT_TRUE(program.waitForStarted());

    const bool closed =
        userpath::WaitFor([&] { return userpath::CloseWindowsOfProcess(program.processId()); }, 60000);
    // A watchdog: a process left without a window would run for ever.
    const bool ended = closed && program.waitForFinished(60000);
    if (!ended) program.kill();
    program.waitForFinished();
    ASSERT_TRUE(closed) << "no window came";
    EXPECT_TRUE(ended) << "the process went on without its window";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
}
