#include <QApplication>

#include "platform/commandbars/theme.h"
#include "tools/analysis/pointwellwindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Curvetta"));
    platform::Theme::apply(app);
    analysis::PointwellWindow window;
    window.showMaximized();
    return QApplication::exec();
}
