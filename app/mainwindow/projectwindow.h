#pragma once

#include "app/core/projectdata.h"

class QWidget;

namespace mainwindow {

// What the project commands need of the main window; tests fake it.
class ProjectWindow {
  public:
    virtual ~ProjectWindow() = default;

    // The window's inputs as a project: what a save writes, and what a load starts from.
    virtual core::ProjectData CollectProject() const = 0;
    // Puts a project into the window in one pass: rows rebuilt and laid out once, controls written
    // without their change handling, one redraw. Reports a failed redraw itself.
    virtual void ApplyProject(const core::ProjectData& project) = 0;
    // The window that the commands' dialogs and message boxes belong to.
    virtual QWidget* DialogParent() = 0;
};

}  // namespace mainwindow
