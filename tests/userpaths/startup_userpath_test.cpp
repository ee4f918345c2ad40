#include "tests/userpaths/userpath.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// A project whose drawing takes a long while: many implicit curves, after `keys`.
QByteArray HeavyProject(const QByteArray& keys = {}) {
    QByteArray text = "[Tab]=0\r\n" + keys;
    for (int row = 0; row < 110; ++row) {
        text += "[Function](" + QByteArray::number(row) + ")=[255:sin(x*y)+cos(" +
                QByteArray::number(row + 3) + "*x*y)=sin(x)*cos(y):False,False,False,True,True,0:False]\r\n";
    }
    return text;
}

}  // namespace

// The program is started on a project as a user starts it, and its window is closed while start-up
// still draws the project: the process ends without a question, nothing having been edited.
TEST(StartupPath, ClosingTheWindowWhileTheProjectIsDrawnEndsTheProcess) {
    const std::pair<const char*, QByteArray> projects[] = {
        {"rows only", HeavyProject()},
        // The inequality's and the parametric curve's editors mark whatever writes them as a change.
        {"with an inequality and a curve", HeavyProject("[Inq][Equ][1]=y=x^3\r\n[Para][X]=cos(3*t)\r\n")},
    };
    for (const auto& [what, contents] : projects) {
        SCOPED_TRACE(what);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("heavy.kwad"));
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(contents);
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
        // A watchdog: a process left without a window, or waiting on a question, would run for ever.
        QStringList asked;
        const bool ended = closed &&
                           userpath::WaitFor(
                               [&] {
                                   asked = userpath::WindowTitlesOfProcess(program.processId());
                                   asked.removeAll(QStringLiteral("Curvetta Plus"));
                                   return program.state() == QProcess::NotRunning || !asked.isEmpty();
                               },
                               60000) &&
                           asked.isEmpty();
        if (program.state() != QProcess::NotRunning) program.kill();
        program.waitForFinished();
        ASSERT_TRUE(closed) << "no window came";
        EXPECT_TRUE(ended) << "the process went on without its window, asking: "
                           << asked.join(QStringLiteral(", ")).toStdString();
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    }
}
