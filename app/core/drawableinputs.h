#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace core {

// Whether a formula reads with the given variables: its brackets close, every name in it is one of
// the variables, pi, e or a known function followed by its bracket (any letter case), and it is not
// empty. Square brackets are the integer part ([x] as fix(x)). Markup's Greek letters ("q..symb") are no
// names and do not read.
bool FormulaReads(const QString& formula, const QStringList& variables);

// An inequality as the insert dialog hands it to the inequality panel: the relation and the formula
// in x it compares y with.
struct DrawableInequality {
    QString op;
    QString right;
};

// The inequality typed (editor markup): "y", a relation (">", "<", ">=", "<=", also "=>" and "=<"),
// a formula in x; a text without a relation is the formula alone and keeps `currentOp`. Nothing
// when the graph cannot draw it: the left side is not y, the right side holds y or another relation,
// or does not read as a formula in x.
std::optional<DrawableInequality> ReadDrawableInequality(const QString& typed, const QString& currentOp);

// What the inequality panel accepts, for the user told that a text was refused.
QString InequalityRefusal(const QString& typed);

// Whether the 3D panel's field (1 the function, 2 the polar formula, 3 to 5 the parametric x, y and
// z) can draw the markup: a function "z=", "y=" or "x=" and a formula of the other two coordinates,
// or an equation in x, y and z; a polar "r=" (or not) formula in theta and phi; a parametric
// formula in u and v.
bool SurfaceFormulaReads(int field, const QString& markup);

// What the 3D panel's field accepts, for the user told that a text was refused.
QString SurfaceRefusal(int field, const QString& typed);

}  // namespace core
