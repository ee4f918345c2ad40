#pragma once

#include "plot/plotenums.h"
#include "plot/render/viewswitches.h"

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
    virtual void SetViewSwitch(plot::ViewSwitch which, bool on) = 0;
    virtual void SetTransparentBackground(bool on) = 0;
    virtual void AddEquation(int id, const QString& equation, double color, bool asymptote,
                             zSolvedFor solvedFor, bool plotDerivative, bool showPoint, bool evaluate,
                             EvaluateType evaluateType) = 0;
    virtual void AddPoint(int id, double x, double y, ParaType grid, double color, bool filled) = 0;
    virtual void AddIntegral(const QString& equation, double min, double max, double color, bool twoEquation,
                             const QString& equation2) = 0;
    virtual void AddInequalityEquation(const QString& equation, double colorLine, double colorInq,
                                       bool doubleEquation, const QString& equation2) = 0;
    virtual void AddParametric(const QString& x, const QString& y, double tMin, double tMax, ParaType mode,
                               double color) = 0;
    virtual void SetPlotType(LastType plotType) = 0;
    virtual void RePlot() = 0;
};

// The members of a 3D view that the driver and the window's 3D controls use. Formulas arrive as
// editor markup. The main window's adapter forwards them to its 3D widget; tests record them.
class SurfaceTarget {
  public:
    virtual ~SurfaceTarget() = default;

    virtual void SetEquation(const QString& equation) = 0;
    // 1 z=, 2 y=, 3 x=, 4 an implicit equation, 5 spherical r(theta, phi), 6 parametric "x:y:z" in u, v.
    virtual void SetSurfaceKind(int kind) = 0;
    // 1..6: 50, 75, 100, 125, 150 or 200 samples a side.
    virtual void SetGridSize(int size) = 0;
    virtual void SetZoom(double zoom) = 0;

    virtual void SetThetaMin(double value) = 0;
    virtual void SetThetaMax(double value) = 0;
    virtual void SetPhiMin(double value) = 0;
    virtual void SetPhiMax(double value) = 0;
    virtual void SetUMin(double value) = 0;
    virtual void SetUMax(double value) = 0;
    virtual void SetVMin(double value) = 0;
    virtual void SetVMax(double value) = 0;

    // The axis box, which the range dialog reads and writes.
    virtual double xMin() const = 0;
    virtual double xMax() const = 0;
    virtual double yMin() const = 0;
    virtual double yMax() const = 0;
    virtual double zMin() const = 0;
    virtual double zMax() const = 0;
    virtual void SetXMin(double value) = 0;
    virtual void SetXMax(double value) = 0;
    virtual void SetYMin(double value) = 0;
    virtual void SetYMax(double value) = 0;
    virtual void SetZMin(double value) = 0;
    virtual void SetZMax(double value) = 0;

    // Prepares the view once, before it is first shown.
    virtual void StartEngine() = 0;
    // Builds and draws the surface from the members set before.
    virtual void PlotSurface() = 0;
    // Draws the current surface again at the current size and zoom.
    virtual void RefreshView() = 0;
};

}  // namespace core
