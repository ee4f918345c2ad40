#include <QApplication>

#include "tools/solvers/areamark/areamarkwindow.h"
#include "tools/common/toolwindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tools::SetUpToolApplication(app);
    areamark::AreamarkWindow window;
    window.show();
    return QApplication::exec();
}
