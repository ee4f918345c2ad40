/*
 * Loads named SVG icons from one folder and caches them by name, misses included, so each name is
 * probed on disk only once until the folder changes. Each icon is rendered into transparent
 * pixmaps at six sizes from 16 to 64 pixels.
 */
#include "platform/commandbars/commandicons.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace platform {
namespace {

QString& customDirectory() {
    static QString directory;
    return directory;
}

QHash<QString, QIcon>& cache() {
    static QHash<QString, QIcon> icons;
    return icons;
}

QIcon render(const QString& file) {
    QSvgRenderer renderer(file);
    // A file that is not valid SVG gives an empty icon, which is cached like a missing file.
    if (!renderer.isValid()) return {};
    QIcon icon;
    for (const int size : {16, 20, 24, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace

QIcon CommandIcons::icon(const QString& name) {
    auto found = cache().constFind(name);
    if (found != cache().constEnd()) return *found;
    const QString file = path(name);
    const QIcon icon = QFileInfo::exists(file) ? render(file) : QIcon();
    cache().insert(name, icon);
    return icon;
}

QString CommandIcons::path(const QString& name) {
    return directory() + QLatin1Char('/') + name + ".svg";
}

void CommandIcons::setDirectory(const QString& directory) {
    customDirectory() = directory;
    // Cached icons came from the old folder, so the cache is emptied.
    cache().clear();
}

QString CommandIcons::directory() {
    if (!customDirectory().isEmpty()) return customDirectory();
    return QCoreApplication::applicationDirPath() + "/resources/icons";
}

}  // namespace platform
