#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace core {

// What the function tab holds beside its rows: the bounds of the definite integral, formula text.
struct IntegralInput {
    QString min;
    QString max;
};

// What the inequality tab holds: one relation, or two when the second is switched on.
struct InequalityInput {
    std::array<QString, 2> relation;  // ">", "<", ">=" or "<="
    std::array<QString, 2> markup;    // the right-hand sides, editor markup
    bool twoRelations = false;
    double lineColor = 0;
    double shadeColor = 0;
};

// What the parametric tab holds: a curve in t, Cartesian or polar.
struct ParametricInput {
    QString x;  // editor markup
    QString y;
    QString type;  // "Cartesian" or "Polar"
    QString tMin;  // formula text
    QString tMax;
    double color = 0;
};

// The 3D tab's grid sizes as its list shows them; SurfaceInput::gridIndex counts in this list.
inline const QStringList& SurfaceGridTexts() {
    static const QStringList texts{"Grid: 50x50",   "Grid: 75x75",   "Grid: 100x100",
                                   "Grid: 125x125", "Grid: 150x150", "Grid: 200x200"};
    return texts;
}

// What the 3D tab holds, on all three of its pages.
struct SurfaceInput {
    int page = 0;      // 0 function, 1 polar, 2 parametric
    QString function;  // editor markup
    QString polar;
    std::array<QString, 3> parametric;           // x, y and z in u and v
    int gridIndex = 2;                           // list position of the grid size
    QString thetaMin, thetaMax, phiMin, phiMax;  // formula text
    QString uMin, uMax, vMin, vMax;
    QString zoom;  // a plain number
};

}  // namespace core
