#pragma once

#include <QString>

namespace core {

// What a page that replaces the open project, such as the sample gallery, asks of the window.
class ProjectSession {
  public:
    virtual ~ProjectSession() = default;

    // "Do you want to save changes you made?" when the project is modified: true when the work
    // may be dropped (saved, or the user said No), false when the user cancelled or the save failed.
    virtual bool MayDiscardChanges() = 0;
    // Reads the project at path into the window. False when it cannot be read or is malformed:
    // the reason has been shown and nothing changed.
    virtual bool LoadProject(const QString& path) = 0;
};

}  // namespace core
