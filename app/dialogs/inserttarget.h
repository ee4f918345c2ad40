#pragma once

#include "app/dialogs/functionrows.h"

#include <QString>

#include <optional>

namespace dialogs {

// The controls of the main window that take the focus when the insert dialog writes back or closes.
enum class InsertFocus { AddButton, FirstInequalityOperator, InequalityLineColor, ThetaMin, SurfaceZoom };

// The main window's formula fields as the insert dialog loads and writes them: the function rows,
// the two inequality relations (0 and 1) with their operators, the parametric x and y formulas and
// the 3D fields 1 to 5 (function, polar, parametric x, y and z). Writing a field runs the window's
// own change handling. The window implements it; tests record.
class InsertTarget : public FunctionRows {
  public:
    virtual QString InequalityOperator(int relation) const = 0;
    virtual QString InequalityText(int relation) const = 0;
    virtual void WriteInequality(int relation, const QString& op, const QString& markup) = 0;
    virtual QString ParametricText(bool x) const = 0;
    virtual void WriteParametric(bool x, const QString& markup) = 0;
    virtual QString SurfaceText(int field) const = 0;
    virtual void WriteSurface(int field, const QString& markup) = 0;
    virtual void Focus(InsertFocus control) = 0;
    // The derivative of a formula by the window's graph; nothing when it cannot be formed.
    virtual std::optional<QString> GetDerivative(const QString& equation) = 0;
};

}  // namespace dialogs
