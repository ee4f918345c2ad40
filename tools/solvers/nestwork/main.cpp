/*
 * Themes the application, shows the composite-function window and runs the Qt event loop.
 */
#include <QApplication>

#include "tools/common/toolwindow.h"
#include "tools/solvers/nestwork/nestworkwindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tools::SetUpToolApplication(app);
    nestwork::NestworkWindow window;
    window.show();
    return QApplication::exec();
}
