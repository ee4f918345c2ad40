#pragma once

#include <QString>

#include <functional>

class QSettings;

namespace core {

// What start-up asks of the rest of the program, in the order it asks.
struct StartupSteps {
    std::function<void()> showMainWindow;
    // Opens the project and redraws; false when the file could not be read.
    std::function<bool(const QString& path)> loadProject;
    std::function<void(const QString& path)> setCurrentFilePath;
    std::function<void(bool modified)> setFileModified;
};

// The environment value by which New tells the program's second instance to show its window
// minimized.
inline constexpr char kStartMinimizedVariable[] = "CURVETTA_START_MINIMIZED";

// Whether this instance is to show its window minimized. The value is taken out of the
// environment, so that the programs this one starts do not inherit it.
bool TakeStartMinimized();

// Raises the start counter "Options/Revision" (default 12000) when "Options/Admin" says so. A stored
// "Admin" that is no Boolean raises it too; a "Revision" that is no number is left alone.
void RaiseStartCounter(QSettings& settings);

// The project path that the command line names: the whole line as one path; a line that names an
// existing file is taken as it stands, otherwise every double quote is removed from it.
QString ProjectPathFromCommandLine(const QString& commandLine);

// The program's start: counter, main window, the project named on the command line,
// an unmodified document. A step that throws is skipped. After a failed load the path is kept only
// when the file does not exist yet, so a later save cannot overwrite a file that could not be read.
void RunStartup(QSettings& settings, const QString& commandLine, const StartupSteps& steps);

}  // namespace core
