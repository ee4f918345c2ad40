#include <QApplication>

#include "tools/solvers/common/toolwindow.h"
#include "tools/solvers/slopewise/slopewisewindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    solvers::SetUpToolApplication(app);
    slopewise::SlopewiseWindow window;
    window.show();
    return QApplication::exec();
}
