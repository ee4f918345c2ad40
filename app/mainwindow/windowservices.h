#pragma once

#include "app/dialogs/rangedialogmode.h"
#include "plot/plotenums.h"

#include <QPoint>
#include <QString>
#include <QUrl>

namespace mainwindow {

// What the command dispatcher asks of the main window beyond the graph, the command bars and the
// settings: project commands, closing, the plot-everything driver, the row operations, programs
// and documents, the dialogs with their parameters and the 3D picture. The window implements it;
// tests record the calls. Failures are thrown as std::exception with a description for the user.
class WindowServices {
  public:
    virtual ~WindowServices() = default;

    // --- Project ---
    // Asks for a project file and loads it; reports its own failures.
    virtual void OpenThisFile() = 0;
    // Asks for a path and saves the project there; reports its own failures.
    virtual void SaveThisFile() = 0;
    // Save: rewrites the project's file when it has changes, asks for a path when it has none;
    // reports its own failures.
    virtual void SaveCurrentProject() = 0;
    // Closes the window; its close handling asks about unsaved changes.
    virtual void CloseWindow() = 0;

    // --- Drawing ---
    // The plot-everything driver on the window's graph, and on its 3D control when withSurface (whose
    // progress bar then shows on the 3D tab).
    virtual void RunPlotAll(bool withSurface) = 0;
    // The 3D input tab is the selected one.
    virtual bool SurfaceTabSelected() const = 0;
    // The 3D control writes its picture to path in the format.
    virtual void SaveSurfacePicture(const QString& path, ImageFormat format) = 0;

    // --- Rows ---
    // The index of the row whose row or note menu was opened last; 0 before any.
    virtual int menuRowIndex() const = 0;
    virtual void RemoveFunction(int index, bool replot) = 0;
    virtual void MoveFunctionTo(int from, int to) = 0;
    // The add-row button takes the keyboard focus (so that no formula editor opens its dialog).
    virtual void FocusAddButton() = 0;

    // --- Programs and documents ---
    // How a started program shows its window: the companions normal, the program's own second
    // instance (New) minimized.
    enum class ProgramWindow { Normal, Minimized };
    // Starts the program file at an absolute path with no arguments and waits for nothing.
    virtual void StartProgram(const QString& path, ProgramWindow window) = 0;
    // Opens a document or page with the desktop's viewer.
    virtual void OpenDocument(const QUrl& url) = 0;

    // --- Dialogs (modeless; screen positions in global pixels) ---
    virtual void ShowFullScreen() = 0;
    virtual void ShowRangeDialog(dialogs::RangeDialogMode mode, const QPoint& screenPos) = 0;
    virtual void ShowContact() = 0;
    virtual void ShowMoveTo(int row) = 0;
    // The point-list editor of a row (an empty row or a point list).
    virtual void ShowPointList(int row, const QPoint& screenPos) = 0;
    // The tabulation dialog of a formula row.
    virtual void ShowTabulation(int row, const QPoint& screenPos) = 0;
};

}  // namespace mainwindow
