#pragma once

#include "app/core/projectsession.h"

#include <QString>

namespace core {
class DocumentState;
class ParameterValues;
}  // namespace core

namespace mainwindow {

class ProjectWindow;

// Saving and opening projects, and the question before unsaved work is closed or replaced. Every
// failure is told to the user here; the results only say whether the work was done. Pages that
// replace the project (the sample gallery) reach it as a core::ProjectSession.
class ProjectCommands : public core::ProjectSession {
  public:
    ProjectCommands(ProjectWindow& window, core::DocumentState& document, core::ParameterValues& parameters);

    // Writes the window's project to path; clears the modified flag once the file is in place.
    // A failure leaves the file that was there, the flag and the path as they were.
    bool SaveProject(const QString& path);
    // Reads the project at path into the window: parameter values cleared, modified flag cleared
    // once the project is in and before it is drawn (once). A file that cannot be read or is
    // malformed changes nothing.
    bool LoadProject(const QString& path) override;

    // Save As: asks for a path (and before replacing a file), saves, and keeps the path.
    bool SaveThisFile();
    // Open: asks about unsaved changes, then for a path, loads it and keeps the path.
    bool OpenThisFile();
    // Save: rewrites the project's file when it has changes, asks for a path when it has none.
    bool Save();
    // "Do you want to save changes you made?" when the project is modified: true when the work
    // may be dropped (saved, or the user said No), false when the user cancelled or the save failed.
    bool MayDiscardChanges() override;

  private:
    ProjectWindow& window_;
    core::DocumentState& document_;
    core::ParameterValues& parameters_;
};

// The path Save As writes: a chosen name without an extension gets the one of the selected filter
// (of its first pattern, such as "*.cvp"), as a save dialog gives it; a name with an extension, or a
// filter of all files, keeps the name as typed.
QString ProjectFileName(const QString& chosen, const QString& selectedFilter);

// The Qt form of a file dialog filter given as "name|patterns|name|patterns": the same names,
// and each pattern in lower, capitalised and upper case, since file names here are case-sensitive.
QString QtFileFilter(const QString& filter);

}  // namespace mainwindow
