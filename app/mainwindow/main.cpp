#include "app/core/appsettings.h"
#include "app/core/programstate.h"
#include "app/core/startup.h"
#include "app/mainwindow/mainwindow.h"
#include "platform/commandbars/theme.h"

#include <QApplication>
#include <QStringList>

#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Curvetta"));
    platform::Theme::apply(app);

    core::ProgramState state;
    std::unique_ptr<mainwindow::MainWindow> window;
    core::DocumentState& document = state.document;
    const auto settings = core::OpenAppSettings();
    // The whole command line is one path, blanks and all.
    const QString commandLine = QApplication::arguments().mid(1).join(QLatin1Char(' '));
    // Started by New: the window comes up minimized.
    const bool minimized = core::TakeStartMinimized();
    core::RunStartup(*settings, commandLine,
                     {
                         [&] {
                             window = std::make_unique<mainwindow::MainWindow>(state);
                             if (minimized) {
                                 window->showMinimized();
                             } else {
                                 window->show();
                             }
                         },
                         [&](const QString& path) { return window && window->LoadProject(path); },
                         [&](const QString& path) { document.SetCurrentFilePath(path.toStdString()); },
                         [&](bool modified) { document.SetFileModified(modified); },
                     });
    // Closed while start-up drew the project: the last window went before the event loop ran, so
    // nothing would ever end it.
    if (!window || window->isHidden()) return 0;
    return QApplication::exec();
}
