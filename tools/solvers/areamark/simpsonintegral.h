#pragma once

#include <string>
#include <string_view>

#include "tools/common/toolengine.h"

namespace areamark {

// What the result box shows when the integral cannot be trusted.
inline constexpr char kFailText[] = "Fail!";

// The definite integral of a formula in x by Simpson's rule, refined where it has not converged; the
// bounds are expressions without x (pi/2). Formulas may be typed with implicit products (2x, 3sin(x)).
class SimpsonIntegral {
  public:
    // The composite rule the refinement starts from.
    static constexpr int kIntervals = 1000;

    // The integral from lower to upper rounded to 4 decimals; "Fail!" and the name when a formula
    // reads a name nothing computes or gives a value to (unknown name "a"); or "Fail!" when a bound or any
    // node fails (a script error or a math function's domain error), the result is not a finite number, or
    // the estimate does not converge (a pole, a divergent integral).
    std::string Evaluate(std::string_view integrand, std::string_view upper, std::string_view lower);

  private:
    bool EvaluateBound(std::string_view text, double& out);
    bool Integrate(std::string_view integrand, double upper, double lower, double& out);

    tools::ToolEngine tool_;
};

}  // namespace areamark
