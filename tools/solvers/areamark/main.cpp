/*
 * Starts the Areamark tool: the themed application, its window shown, and Qt's event loop.
 */
#include <QApplication>

#include "tools/common/toolwindow.h"
#include "tools/solvers/areamark/areamarkwindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tools::SetUpToolApplication(app);
    areamark::AreamarkWindow window;
    window.show();
    return QApplication::exec();
}
