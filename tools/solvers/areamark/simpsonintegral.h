#pragma once

#include <string>
#include <string_view>

#include "tools/common/toolengine.h"

namespace areamark {

// What the result box shows when the integral cannot be trusted.
inline constexpr char kFailText[] = "Fail!";

// The definite integral of a formula in x by Simpson's rule, refined where it has not converged, and
// split where the formula has no value at a point (SplitIntegral); the bounds are expressions without x
// (pi/2). Formulas may be typed with implicit products (2x, 3sin(x)).
class SimpsonIntegral {
  public:
    // The integral from lower to upper rounded to 4 decimals, or "Fail!" when a formula reads a name
    // nothing computes or gives a value to, a bound fails, the formula has no value on a stretch or
    // at more than a few points (a script error or a math function's domain error), or the estimate
    // does not converge (a pole, a divergent integral).
    std::string Evaluate(std::string_view integrand, std::string_view upper, std::string_view lower);

    // Why the last Evaluate showed "Fail!", in words ("no value at x = 0.5", "unknown name \"k\"");
    // empty after a number.
    const std::string& Why() const { return why_; }

  private:
    bool EvaluateBound(std::string_view text, double& out);
    bool Integrate(std::string_view integrand, double upper, double lower, double& out);

    tools::ToolEngine tool_;
    std::string why_;
};

}  // namespace areamark
