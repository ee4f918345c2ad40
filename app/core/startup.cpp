/*
 * Runs the program's start-up against callbacks supplied by the caller, reading and writing the
 * settings store. Each step runs inside IgnoringErrors, so a throw from one step cannot stop the
 * steps after it. The order is counter, window, project, modified flag.
 */
#include "app/core/startup.h"

#include "app/core/appsettings.h"
#include "app/core/booleantext.h"

#include <QFileInfo>
#include <QSettings>

namespace core {

namespace {

// Catches every exception, of any type, and drops it.
template <typename Step>
void IgnoringErrors(Step&& step) {
    try {
        step();
    } catch (...) {
        // Start-up goes on with its next step whatever failed.
    }
}

}  // namespace

bool TakeStartMinimized() {
    const bool minimized = qEnvironmentVariableIsSet(kStartMinimizedVariable);
    qunsetenv(kStartMinimizedVariable);
    return minimized;
}

void RaiseStartCounter(QSettings& settings) {
    const auto admin =
        ReadBooleanText(settings.value(QStringLiteral("Options/Admin"), QStringLiteral("False")).toString());
    // Only a value equal to false returns here, so text that reads as no Boolean goes on to raise
    // the counter.
    if (admin == false) return;
    const auto revision = ReadNumberText(
        settings.value(QStringLiteral("Options/Revision"), QStringLiteral("12000")).toString());
    if (!revision) return;
    settings.setValue(QStringLiteral("Options/Revision"), NumberSettingText(*revision + 1));
    settings.sync();
}

QString ProjectPathFromCommandLine(const QString& commandLine) {
    // A path that already names a file keeps any quotes it has. Otherwise '"C:\a b.crv"' becomes
    // 'C:\a b.crv'.
    if (commandLine.isEmpty() || QFileInfo(commandLine).isFile()) return commandLine;
    QString path = commandLine;
    return path.remove(QLatin1Char('"'));
}

void RunStartup(QSettings& settings, const QString& commandLine, const StartupSteps& steps) {
    IgnoringErrors([&] { RaiseStartCounter(settings); });
    IgnoringErrors([&] { steps.showMainWindow(); });
    IgnoringErrors([&] {
        const QString path = ProjectPathFromCommandLine(commandLine);
        steps.setCurrentFilePath(path);
        if (path.isEmpty()) return;
        bool loaded = false;
        // The inner guard makes a throwing load count as a failure, so the existence check below
        // still runs.
        IgnoringErrors([&] { loaded = steps.loadProject(path); });
        if (!loaded && QFileInfo::exists(path)) steps.setCurrentFilePath(QString());
    });
    // Runs last, so nothing done while loading leaves the document marked as modified.
    IgnoringErrors([&] { steps.setFileModified(false); });
}

}  // namespace core
