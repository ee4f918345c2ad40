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
    // without their change handling. Nothing is drawn yet.
    virtual void ApplyProject(const core::ProjectData& project) = 0;
    // Draws the project just put in, once, with the bars and the layout in line with it. The
    // drawing lets other events run; it reports a failed redraw itself.
    virtual void DrawProject() = 0;
    // The window that the commands' dialogs and message boxes belong to.
    virtual QWidget* DialogParent() = 0;
};

}  // namespace mainwindow
