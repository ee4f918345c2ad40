#pragma once

#include <QIcon>
#include <QString>

namespace platform {

// The icons we draw ourselves, SVG files in resources/icons beside the executables. An unknown
// name gives an empty icon.
class CommandIcons {
  public:
    static QIcon icon(const QString& name);
    static QString path(const QString& name);
    // The folder of the icons: <application dir>/resources/icons unless set otherwise.
    static void setDirectory(const QString& directory);
    static QString directory();
};

}  // namespace platform
