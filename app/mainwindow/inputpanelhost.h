#pragma once

#include <QString>

namespace mainwindow {

// Kinds of formula field that the insert dialog edits (with the field's index).
enum InputKind { kFunctionRowInput = 0, kInequalityInput = 1, kParametricInput = 2, kSurfaceInput = 3 };

// The formula field that had the focus last, which the insert dialog edits: its kind and its index
// (a row, the relation 0 or 1, or 1 to 5 as the panels number their fields); -1 until the first.
struct InputFocus {
    int ActiveInputKind = -1;
    int ActiveInputIndex = -1;
};

// What the input panels need of the window.
class InputPanelsHost {
  public:
    virtual ~InputPanelsHost() = default;

    virtual void MarkModified() = 0;
    // Redraws the graph from the selected tab's input, without the 3D view; reports a failure.
    virtual void ReplotGraph() = 0;
    // The same a moment after the last of a run of calls, so that typing or a quick series of
    // choices draws once.
    virtual void ReplotGraphSoon() = 0;
    // The same with the 3D view.
    virtual void ReplotAll() = 0;
    virtual bool CanEvaluate(const QString& text) = 0;
    // The user entered a formula field: record it and open the insert dialog for it.
    virtual void FormulaFieldEntered(int kind, int index) = 0;
};

}  // namespace mainwindow
