/*
 * Implements core::PlotTarget by keeping each call as one text line: the recorded name, a space,
 * then the arguments joined by '|'. Booleans become 1 or 0, enums their int value, and doubles up
 * to 15 significant digits. For example, AddPoint with id 1, x 0.5 and y 2 starts "AddPoint
 * 1|0.5|2|". Tests read calls in order or filter them by name with Only.
 */
#pragma once

#include "app/core/plottarget.h"

#include <QStringList>

// A graph that writes down every call, one line each, numbers in their shortest form.
class RecordingPlot : public core::PlotTarget {
  public:
    QStringList calls;

    // The calls whose line starts with the given member name.
    QStringList Only(const QString& member) const {
        QStringList result;
        for (const QString& call : calls) {
            // Matches the name followed by a space, so a name that is a prefix of a longer one
            // does not pick up the longer name's calls; RePlot is stored with no space and so
            // never matches.
            if (call.startsWith(member + ' ')) result << call;
        }
        return result;
    }

    void ClearEquations(bool equations, bool inequality, bool parametric, bool points,
                        bool integral) override {
        calls << Line("ClearEquations", {B(equations), B(inequality), B(parametric), B(points), B(integral)});
    }
    // Setters are recorded without their Set prefix (SetShowGrid as ShowGrid, SetPlotType as
    // PlotType), and Only takes the recorded name.
    void SetShowIntegral(bool on) override { calls << Line("ShowIntegral", {B(on)}); }
    void SetShowAxis(bool on) override { calls << Line("ShowAxis", {B(on)}); }
    void SetShowGrid(bool on) override { calls << Line("ShowGrid", {B(on)}); }
    void SetShowNumbers(bool on) override { calls << Line("ShowNumbers", {B(on)}); }
    void SetShowOuterFrame(bool on) override { calls << Line("ShowOuterFrame", {B(on)}); }
    void SetShowTips(bool on) override { calls << Line("ShowTips", {B(on)}); }
    void SetTransparentBackground(bool on) override { calls << Line("TransparentBackground", {B(on)}); }
    void AddEquation(int id, const QString& equation, double color, bool asymptote, zSolvedFor solvedFor,
                     bool plotDerivative, bool showPoint, bool evaluate, EvaluateType evaluateType) override {
        calls << Line("AddEquation",
                      {N(id), equation, N(color), B(asymptote), N(static_cast<int>(solvedFor)),
                       B(plotDerivative), B(showPoint), B(evaluate), N(static_cast<int>(evaluateType))});
    }
    void AddPoint(int id, double x, double y, ParaType grid, double color, bool filled) override {
        calls << Line("AddPoint", {N(id), N(x), N(y), N(static_cast<int>(grid)), N(color), B(filled)});
    }
    void AddIntegral(const QString& equation, double min, double max, double color, bool twoEquation,
                     const QString& equation2) override {
        calls << Line("AddIntegral", {equation, N(min), N(max), N(color), B(twoEquation), equation2});
    }
    void SetPlotType(LastType plotType) override {
        calls << Line("PlotType", {N(static_cast<int>(plotType))});
    }
    // Recorded bare, with no arguments and no trailing space.
    void RePlot() override { calls << "RePlot"; }

  private:
    static QString B(bool on) { return on ? "1" : "0"; }
    // 'g' with precision 15 drops trailing zeros: 3.0 gives "3" and 0.25 gives "0.25".
    static QString N(double value) { return QString::number(value, 'g', 15); }
    static QString Line(const char* member, const QStringList& args) {
        return QString::fromLatin1(member) + ' ' + args.join('|');
    }
};
