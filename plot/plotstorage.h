#pragma once

#include "plot/plotenums.h"

#include <QString>

#include <array>

// What a Plot widget draws: 200 equation slots, 300 point slots and one record each for the
// inequality, the parametric curve and the integral. Colours are OLE colours held as doubles, as the
// hosts hand them over; texts are kept exactly as given.

struct EquationSlot {
    QString EqText;  // empty: the slot is unused
    double EqColor = 0;
    bool EqAsymptote = false;
    zSolvedFor EqSolvedFor = zSolvedFor{0};
    bool EqDerivative = false;
    bool EqShowPoint = false;
    bool EqEvaluate = false;
    EvaluateType EqEvaluateType = EvaluateType{0};
};

struct PointSlot {
    double PointX = 0;
    double PointY = 0;
    double PointColor = 255;
    bool PointFilled = false;
    bool PointUsed = false;
};

struct InequalityRecord {
    QString InqEquation;
    QString InqEquation2;
    double InqColorLine = 0;
    double InqColorInq = 0;
    bool InqDouble = false;
};

struct ParametricRecord {
    QString ParaX;
    QString ParaY;
    double ParaTMin = 0;
    double ParaTMax = 0;
    double ParaColor = 0;
    ParaType ParaMode = ParaType::Cartesian;
};

struct IntegralRecord {
    QString IntegEquation;
    QString IntegEquation2;
    double IntegMin = 0;
    double IntegMax = 0;
    double IntegColor = 255;
    bool IntegTwo = false;
};

class PlotStorage {
  public:
    static constexpr int EquationCount = 200;
    static constexpr int PointCount = 300;

    // Slots are numbered from 1 as the hosts number them; these take the number.
    EquationSlot& Equation(int id) { return equations_.at(static_cast<std::size_t>(id - 1)); }
    const EquationSlot& Equation(int id) const { return equations_.at(static_cast<std::size_t>(id - 1)); }
    PointSlot& Point(int id) { return points_.at(static_cast<std::size_t>(id - 1)); }
    const PointSlot& Point(int id) const { return points_.at(static_cast<std::size_t>(id - 1)); }

    InequalityRecord inequality;
    ParametricRecord parametric;
    IntegralRecord integral;

    // The clearing of ClearEquations, one store at a time. An equation slot keeps its ShowPoint,
    // Evaluate and EvaluateType: it is unused once its text is empty.
    void ClearEquationSlots();
    void ClearPointSlots();
    void ClearInequality() { inequality = {}; }
    void ClearParametric() { parametric = {}; }
    void ClearIntegral() { integral = {}; }

  private:
    std::array<EquationSlot, EquationCount> equations_{};
    std::array<PointSlot, PointCount> points_{};
};
