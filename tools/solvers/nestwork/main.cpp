#include <QApplication>

#include "tools/solvers/common/toolwindow.h"
#include "tools/solvers/nestwork/nestworkwindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    solvers::SetUpToolApplication(app);
    nestwork::NestworkWindow window;
    window.show();
    return QApplication::exec();
}
