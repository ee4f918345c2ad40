#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "engine/numbertext.h"
#include "tools/common/toolengine.h"

// Evaluates formula texts in x on an engine with the tools' math library.
class FormulaProbe {
  public:
    // The value at x, NaN when the text fails there.
    double At(std::string_view text, double x) {
        engine_.Engine().SetNumber("x", x);
        engine_.EvalErrorFlag() = false;
        double value = 0;
        if (!engine_.EvaluateNumber(text, value) || engine_.EvalErrorFlag()) return NAN;
        return value;
    }

    // Whether `derivative` evaluates like the central difference of `text` at x.
    ::testing::AssertionResult DerivesLike(std::string_view derivative, std::string_view text, double x) {
        constexpr double h = 1e-4;
        const double expected = (At(text, x + h) - At(text, x - h)) / (2 * h);
        const double actual = At(derivative, x);
        const double scale = std::fmax(1.0, std::fmax(std::fabs(expected), std::fabs(At(text, x))));
        if (std::isfinite(actual) && std::fabs(actual - expected) <= 1e-4 * scale) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "at x = " << x << ": " << actual << " for " << derivative
                                             << ", central difference " << expected << " of " << text;
    }

  private:
    tools::ToolEngine engine_;
};
