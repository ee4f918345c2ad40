#pragma once

#include "engine/colors.h"
#include "plot/plotenums.h"

#include <QString>

namespace plot {

// What each kind of curve is drawn from, as a Plot widget stores it. Colours are OLE colours, turned
// from the hosts' doubles where the widget takes them; texts are kept exactly as given.

struct EquationRecord {
    QString EqText;  // empty: the slot is unused
    engine::OleColor EqColor = 0;
    bool EqAsymptote = false;
    zSolvedFor EqSolvedFor = zSolvedFor{0};
    bool EqDerivative = false;
    bool EqShowPoint = false;
    bool EqEvaluate = false;
    EvaluateType EqEvaluateType = EvaluateType{0};
    double EqEvaluateTolerance = 0;  // derivative values within it colour as 0
};

struct PointRecord {
    double PointX = 0;
    double PointY = 0;
    engine::OleColor PointColor = 255;
    bool PointFilled = false;
    bool PointUsed = false;
};

struct InequalityRecord {
    QString InqEquation;
    QString InqEquation2;
    engine::OleColor InqColorLine = 0;
    engine::OleColor InqColorInq = 0;
    bool InqDouble = false;
};

struct ParametricRecord {
    QString ParaX;
    QString ParaY;
    double ParaTMin = 0;
    double ParaTMax = 0;
    engine::OleColor ParaColor = 0;
    ParaType ParaMode = ParaType::Cartesian;
};

struct IntegralRecord {
    QString IntegEquation;
    QString IntegEquation2;
    double IntegMin = 0;
    double IntegMax = 0;
    engine::OleColor IntegColor = 255;
    bool IntegTwo = false;
};

}  // namespace plot
