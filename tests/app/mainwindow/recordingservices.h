/*
 * Implements mainwindow::WindowServices for tests by recording each call as its name, followed by
 * a space and its arguments when there are any. Queries answer from the public fields surfaceTab
 * and menuRow. Calls that place a dialog leave its position in lastScreenPos. Setting failingCall
 * to a call's name makes that call throw std::runtime_error carrying failure, after the call has
 * been recorded.
 */
#pragma once

#include "app/mainwindow/windowservices.h"

#include <QStringList>

#include <stdexcept>

// Window services that write down every call, one line each; a call named in failWith throws.
class RecordingServices : public mainwindow::WindowServices {
  public:
    QStringList calls;
    bool surfaceTab = false;
    int menuRow = 0;
    QString failingCall;  // the first word of a call that throws
    QString failure = QStringLiteral("It failed.");
    QPoint lastScreenPos;  // where the last dialog was placed

    void OpenThisFile() override { Record("OpenThisFile"); }
    void SaveThisFile() override { Record("SaveThisFile"); }
    void SaveCurrentProject() override { Record("SaveCurrentProject"); }
    void CloseWindow() override { Record("CloseWindow"); }
    // Arguments are rendered as text: RunPlotAll(true) becomes "RunPlotAll 3D".
    void RunPlotAll(bool withSurface) override { Record("RunPlotAll", withSurface ? "3D" : "2D"); }
    bool SurfaceTabSelected() const override { return surfaceTab; }
    void SaveSurfacePicture(const QString& path, ImageFormat format) override {
        Record("SaveSurfacePicture", path + ' ' + QString::number(static_cast<int>(format)));
    }
    int menuRowIndex() const override { return menuRow; }
    void RemoveFunction(int index, bool replot) override {
        Record("RemoveFunction", QString::number(index) + (replot ? " replot" : ""));
    }
    void MoveFunctionTo(int from, int to) override {
        Record("MoveFunctionTo", QString::number(from) + ' ' + QString::number(to));
    }
    void FocusAddButton() override { Record("FocusAddButton"); }
    void StartProgram(const QString& path, ProgramWindow window) override {
        // Only the minimized window style is marked; any other style appears as the bare path.
        Record("StartProgram", window == ProgramWindow::Minimized ? path + " minimized" : path);
    }
    void OpenDocument(const QUrl& url) override { Record("OpenDocument", url.toString()); }
    void ShowFullScreen() override { Record("ShowFullScreen"); }
    void ShowRangeDialog(dialogs::RangeDialogMode mode, const QPoint& pos) override {
        // The position is stored before Record, so it is kept even when this call is set to throw.
        lastScreenPos = pos;
        Record("ShowRangeDialog", dialogs::RangeDialogCaption(mode));
    }
    void ShowContact() override { Record("ShowContact"); }
    void ShowMoveTo(int row) override { Record("ShowMoveTo", QString::number(row)); }
    void ShowPointList(int row, const QPoint& pos) override {
        lastScreenPos = pos;
        Record("ShowPointList", QString::number(row));
    }
    void ShowTabulation(int row, const QPoint& pos) override {
        lastScreenPos = pos;
        Record("ShowTabulation", QString::number(row));
    }

  private:
    void Record(const char* name, const QString& args = {}) {
        // With no arguments the line is the name alone, with no trailing space.
        calls << (args.isEmpty() ? QString::fromLatin1(name) : QString::fromLatin1(name) + ' ' + args);
        // The call is recorded before the throw, so a failing call still appears in calls; only
        // the name is compared, not the arguments.
        if (failingCall == QLatin1String(name)) throw std::runtime_error(failure.toStdString());
    }
};
