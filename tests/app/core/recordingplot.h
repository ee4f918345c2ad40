/*
 * Gives test doubles for the 2D plot target and the 3D surface target that carry out nothing and
 * only record each call, in order, as one line of text. A line is the member name, a space, then
 * the arguments joined by "|", with booleans as 1 or 0 and numbers printed with up to 15
 * significant digits. Tests compare these lines to check which calls a component makes, in what
 * order and with what values. The surface double also keeps the last box it was given, so a caller
 * that reads the box back sees its own change.
 */
#pragma once

#include "app/core/plottarget.h"

#include <QStringList>

#include <initializer_list>

// A graph that writes down every call, one line each, numbers in their shortest form.
class RecordingPlot : public core::PlotTarget {
  public:
    // Appended to on every call, in the order the calls arrive.
    QStringList calls;

    // The calls whose line starts with the given member name.
    QStringList Only(const QString& member) const {
        // The member name must be followed by a space, so asking for "AddEquation" does not also
        // return "AddInequalityEquation" lines.
        QStringList result;
        for (const QString& call : calls) {
            if (call.startsWith(member + ' ')) result << call;
        }
        return result;
    }

    void ClearEquations(bool equations, bool inequality, bool parametric, bool points,
                        bool integral) override {
        calls << Line("ClearEquations", {B(equations), B(inequality), B(parametric), B(points), B(integral)});
    }
    void SetShowIntegral(bool on) override { calls << Line("ShowIntegral", {B(on)}); }
    // Under the switch's property key: "ShowAxis 1".
    void SetViewSwitch(plot::ViewSwitch which, bool on) override {
        calls << Line(plot::EntryOf(which).propertyKey, {B(on)});
    }
    void SetTransparentBackground(bool on) override { calls << Line("TransparentBackground", {B(on)}); }
    void AddEquation(int id, const QString& equation, engine::OleColor color, bool asymptote,
                     zSolvedFor solvedFor, bool plotDerivative, bool showPoint, bool evaluate,
                     EvaluateType evaluateType) override {
        // The enum arguments are printed as their integer values.
        calls << Line("AddEquation",
                      {N(id), equation, N(color), B(asymptote), N(static_cast<int>(solvedFor)),
                       B(plotDerivative), B(showPoint), B(evaluate), N(static_cast<int>(evaluateType))});
    }
    void AddPoint(int id, double x, double y, ParaType grid, engine::OleColor color, bool filled) override {
        calls << Line("AddPoint", {N(id), N(x), N(y), N(static_cast<int>(grid)), N(color), B(filled)});
    }
    void AddIntegral(const QString& equation, double min, double max, engine::OleColor color,
                     bool twoEquation, const QString& equation2) override {
        calls << Line("AddIntegral", {equation, N(min), N(max), N(color), B(twoEquation), equation2});
    }
    void AddInequalityEquation(const QString& equation, engine::OleColor colorLine, engine::OleColor colorInq,
                               bool doubleEquation, const QString& equation2) override {
        calls << Line("AddInequalityEquation",
                      {equation, N(colorLine), N(colorInq), B(doubleEquation), equation2});
    }
    void AddParametric(const QString& x, const QString& y, double tMin, double tMax, ParaType mode,
                       engine::OleColor color) override {
        calls << Line("AddParametric", {x, y, N(tMin), N(tMax), N(static_cast<int>(mode)), N(color)});
    }
    void SetPlotType(LastType plotType) override {
        calls << Line("PlotType", {N(static_cast<int>(plotType))});
    }
    void RePlot() override { calls << "RePlot"; }

  private:
    // Booleans print as "1" and "0", so a recorded line never depends on how true and false would
    // print.
    static QString B(bool on) { return on ? "1" : "0"; }
    // The 'g' format with 15 digits prints 0.5 as "0.5" and 1e20 as "1e+20", with no trailing
    // zeros.
    static QString N(double value) { return QString::number(value, 'g', 15); }
    // Booleans, numbers and text all end up as plain strings joined by "|"; text that holds "|"
    // itself would run together with its neighbours.
    static QString Line(const char* member, const QStringList& args) {
        return QString::fromLatin1(member) + ' ' + args.join('|');
    }
};

// A 3D view that writes down every call the same way.
class RecordingSurface : public core::SurfaceTarget {
  public:
    QStringList calls;

    void SetEquation(const QString& equation) override { calls << "Equation " + equation; }
    void SetSurfaceKind(int kind) override { Put("SurfaceKind", kind); }
    void SetGridSize(int size) override { Put("GridSize", size); }
    void SetZoom(double zoom) override { Put("Zoom", zoom); }
    void SetSpherical(const surface3d::SphericalRanges& r) override {
        Put("Spherical", {r.thetaMin, r.thetaMax, r.phiMin, r.phiMax});
    }
    void SetParametric(const surface3d::ParametricRanges& r) override {
        Put("Parametric", {r.uMin, r.uMax, r.vMin, r.vMax});
    }
    // Returns the last box passed to SetBox, or the starting box if SetBox has not been called.
    surface3d::Box3 Box() const override { return box; }
    void SetBox(const surface3d::Box3& value) override {
        // The box is stored before it is recorded, so a Box() call that comes after it returns the
        // new value.
        box = value;
        Put("Box", {box.low[0], box.high[0], box.low[1], box.high[1], box.low[2], box.high[2]});
    }
    void StartEngine() override { calls << "StartEngine"; }
    void PlotSurface() override { calls << "PlotSurface"; }
    void RefreshView() override { calls << "RefreshView"; }

    // Starts as the cube from -2 to 2 on every axis.
    surface3d::Box3 box{{-2, -2, -2}, {2, 2, 2}};

  private:
    void Put(const char* member, double value) {
        // Printed as in RecordingPlot, up to 15 significant digits.
        calls << QString::fromLatin1(member) + ' ' + QString::number(value, 'g', 15);
    }
    // The values in their order, joined by "|".
    void Put(const char* member, std::initializer_list<double> values) {
        // The values keep the order of the braced list at the call site, low and high paired per
        // axis for Box.
        QStringList texts;
        for (double value : values)
            texts << QString::number(value, 'g', 15);
        calls << QString::fromLatin1(member) + ' ' + texts.join('|');
    }
};
