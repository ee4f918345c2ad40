/*
 * Starts the Qt application with the shared tool setup, then shows the triangle window until the
 * event loop ends.
 */
#include <QApplication>

#include "tools/common/toolwindow.h"
#include "tools/solvers/vertexa/vertexawindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tools::SetUpToolApplication(app);
    vertexa::VertexaWindow window;
    window.show();
    return QApplication::exec();
}
