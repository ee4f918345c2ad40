#pragma once

#include "plot/curves/curverecords.h"

#include <array>
#include <vector>

namespace plot {

// What a Plot widget draws: 200 equation slots, 300 point slots and one record each for the
// inequality, the parametric curve and the integral.
class PlotStorage {
  public:
    static constexpr int EquationCount = 200;
    static constexpr int PointCount = 300;

    // Slots are numbered from 1 as the hosts number them; these take the number.
    EquationRecord& Equation(int id) { return equations_.at(static_cast<std::size_t>(id - 1)); }
    const EquationRecord& Equation(int id) const { return equations_.at(static_cast<std::size_t>(id - 1)); }
    PointRecord& Point(int id) { return points_.at(static_cast<std::size_t>(id - 1)); }
    const PointRecord& Point(int id) const { return points_.at(static_cast<std::size_t>(id - 1)); }

    // Points past the numbered slots, in the order they came: a host that marks more than PointCount
    // adds them unnumbered. ClearPointSlots clears them too.
    std::vector<PointRecord> morePoints;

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
    std::array<EquationRecord, EquationCount> equations_{};
    std::array<PointRecord, PointCount> points_{};
};

}  // namespace plot
