#pragma once

#include <QString>

class QWidget;

namespace core {
class DocumentState;
class ProjectSession;
}  // namespace core

namespace mainwindow {

// The backstage information and sample pages, made once when the File menu is built; the
// backstage view takes them over.
struct BackstagePages {
    QWidget* info;
    QWidget* whatIsNew;
    QWidget* samples;
    QWidget* supportUs;
    QWidget* savePicture = nullptr;  // made by the window; a placeholder without it
};

// Web pages open in the browser (a failure to start it is not reported); the documents,
// pictures and samples are read from the resources folder.
BackstagePages MakeBackstagePages(core::ProjectSession& session, core::DocumentState& document,
                                  const QString& resourcesFolder);

}  // namespace mainwindow
