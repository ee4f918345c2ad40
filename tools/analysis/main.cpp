/*
 * Starts the Qt application with the shared tool setup, then shows one maximized analysis window
 * until its event loop ends.
 */
#include <QApplication>

#include "tools/analysis/pointwellwindow.h"
#include "tools/common/toolwindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Curvetta"));
    tools::SetUpToolApplication(app);
    analysis::PointwellWindow window;
    window.showMaximized();
    return QApplication::exec();
}
