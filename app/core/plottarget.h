#pragma once

#include "plot/plotenums.h"

#include <QString>

namespace core {

// The members of a graph that the plot-everything driver uses. The main window's adapter forwards
// them to its Plot widget; tests record them.
class PlotTarget {
  public:
    virtual ~PlotTarget() = default;

    virtual void ClearEquations(bool equations, bool inequality, bool parametric, bool points,
                                bool integral) = 0;
    virtual void SetShowIntegral(bool on) = 0;
    virtual void SetShowAxis(bool on) = 0;
    virtual void SetShowGrid(bool on) = 0;
    virtual void SetShowNumbers(bool on) = 0;
    virtual void SetShowOuterFrame(bool on) = 0;
    virtual void SetShowTips(bool on) = 0;
    virtual void SetTransparentBackground(bool on) = 0;
    virtual void AddEquation(int id, const QString& equation, double color, bool asymptote,
                             zSolvedFor solvedFor, bool plotDerivative, bool showPoint, bool evaluate,
                             EvaluateType evaluateType) = 0;
    virtual void AddPoint(int id, double x, double y, ParaType grid, double color, bool filled) = 0;
    virtual void AddIntegral(const QString& equation, double min, double max, double color, bool twoEquation,
                             const QString& equation2) = 0;
    virtual void SetPlotType(LastType plotType) = 0;
    virtual void RePlot() = 0;
};

}  // namespace core
