#pragma once

#include "engine/colors.h"
#include "plot/plotenums.h"
#include "plot/render/viewswitches.h"
#include "surface3d/box3.h"
#include "surface3d/parameterranges.h"

#include <QString>

namespace core {

// The members of a graph that the plot-everything driver uses. The main window's adapter forwards
// them to its Plot widget; tests record them. Colours arrive as OLE colours, turned from the input
// tabs' doubles where the runs read them.
class PlotTarget {
  public:
    virtual ~PlotTarget() = default;

    virtual void ClearEquations(bool equations, bool inequality, bool parametric, bool points,
                                bool integral) = 0;
    virtual void SetShowIntegral(bool on) = 0;
    virtual void SetViewSwitch(plot::ViewSwitch which, bool on) = 0;
    virtual void SetTransparentBackground(bool on) = 0;
    virtual void AddEquation(int id, const QString& equation, engine::OleColor color, bool asymptote,
                             zSolvedFor solvedFor, bool plotDerivative, bool showPoint, bool evaluate,
                             EvaluateType evaluateType) = 0;
    virtual void AddPoint(int id, double x, double y, ParaType grid, engine::OleColor color, bool filled) = 0;
    virtual void AddIntegral(const QString& equation, double min, double max, engine::OleColor color,
                             bool twoEquation, const QString& equation2) = 0;
    virtual void AddInequalityEquation(const QString& equation, engine::OleColor colorLine,
                                       engine::OleColor colorInq, bool doubleEquation,
                                       const QString& equation2) = 0;
    virtual void AddParametric(const QString& x, const QString& y, double tMin, double tMax, ParaType mode,
                               engine::OleColor color) = 0;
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

    virtual void SetSpherical(const surface3d::SphericalRanges& ranges) = 0;
    virtual void SetParametric(const surface3d::ParametricRanges& ranges) = 0;

    // The axis box, which the range dialog reads and writes.
    virtual surface3d::Box3 Box() const = 0;
    virtual void SetBox(const surface3d::Box3& box) = 0;

    // Prepares the view once, before it is first shown.
    virtual void StartEngine() = 0;
    // Builds and draws the surface from the members set before.
    virtual void PlotSurface() = 0;
    // Draws the current surface again at the current size and zoom.
    virtual void RefreshView() = 0;
};

}  // namespace core
