#pragma once

#include "plot/plotenums.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class SCForm;
}

namespace plot {

// The condition written after ";" in an equation (y=x^2;-2<x<=3), as the equation drawing uses it:
// the expression tested at every sample, and, for a constant range of x, the bounds that narrow the
// sampling and become the curve's marked end points.
struct DomainCondition {
    enum class Kind { Chain, Less, Greater, Other, Several };
    Kind kind = Kind::Other;
    // What is evaluated at each sample; the segment is drawn where it is true.
    std::string tested;
    // The single condition after "=<"/"=>" became "<="/">=" and theta became x.
    std::string text;
    // The pieces of a chain (lower < middle < upper) and of a single comparison (left, right),
    // without their "=".
    std::string lower, middle, upper;
    std::string left, right;
    bool lowerInclusive = false;
    bool upperInclusive = false;
    // x compared with bounds free of x (never for curves x = f(y)).
    bool constantRange = false;
    std::optional<double> lo, hi;

    // The condition the derivative curve gets: ";" and the text with its "=" removed (the same
    // range with the bounds left out), or nothing after several conditions.
    std::string DerivativeSuffix() const;
};

// An equation's formula with its condition taken off.
struct SeparatedEquation {
    std::string formula;
    std::optional<DomainCondition> condition;
};

// Cuts the equation at its first ";" and reads the condition. `evaluateConstant` gives the value
// of a bound (0 for one it cannot evaluate).
SeparatedEquation SeparateDomainCondition(std::string_view equation, bool solvedForX,
                                          const std::function<double(std::string_view)>& evaluateConstant);

// Narrows the sampling interval to a constant range: a polar curve is sampled exactly over a chain's
// range, any other curve over the part of the view inside it.
void NarrowToDomain(const DomainCondition& condition, bool polar, double& from, double& to);

// Whether the condition holds at the sample v of a curve of the given kind, tested on the host's
// script engine: the sampled variable (y for x = f(y), else x) is assigned v and the other one the
// formula's value (one assignment, nothing else runs), then the condition is evaluated. An implicit
// curve assigns only x. A condition that fails to evaluate does not hold.
bool DomainHolds(engine::SCForm& host, const DomainCondition& condition, std::string_view formula,
                 zSolvedFor kind, double v);

}  // namespace plot
