#pragma once

#include <QString>

class QWidget;

namespace mainwindow {

// The backstage information pages, made once when the File menu is built; the
// backstage view takes them over.
struct BackstagePages {
    QWidget* info;
    QWidget* whatIsNew;
    QWidget* supportUs;
};

// Web pages open in the browser (a failure to start it is not reported); the documents and
// pictures are read from the resources folder.
BackstagePages MakeBackstagePages(const QString& resourcesFolder);

}  // namespace mainwindow
