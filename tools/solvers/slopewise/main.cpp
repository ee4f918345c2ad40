/*
 * Themes the application, shows the Slopewise window and runs the Qt event loop until it closes.
 */
#include <QApplication>

#include "tools/common/toolwindow.h"
#include "tools/solvers/slopewise/slopewisewindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tools::SetUpToolApplication(app);
    slopewise::SlopewiseWindow window;
    window.show();
    return QApplication::exec();
}
