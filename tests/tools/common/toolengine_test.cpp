#include "tools/common/toolengine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tools {
namespace {

// What a tool's formula gives: a finite number, or nothing. Domain errors of the math library only raise
// the flag, which the tools test after each evaluation.
TEST(ToolEngineTest, EvaluatesToFiniteNumbersOnly) {
    const struct {
        const char* text;
        bool evaluates;
        double value;
        bool flagged;
    } cases[] = {
        {"pi", true, 3.14159265358979, false},
        {"e^2", true, 2.71828182845905 * 2.71828182845905, false},
        {"sin(pi/2)+sqrt(4)", true, 3, false},
        {"1/0", false, 0, false},
        {"10^400", false, 0, false},
        {"sqrt(-1)", true, 0, true},
        {"ln(0)", true, 0, true},
        {"1+", false, 0, false},
        {"\"text\"", false, 0, false},
    };
    for (const auto& c : cases) {
        ToolEngine tool;
        double value = 0;
        EXPECT_EQ(tool.EvaluateNumber(c.text, value), c.evaluates) << c.text;
        if (c.evaluates) {
            EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        }
        EXPECT_EQ(tool.EvalErrorFlag(), c.flagged) << c.text;
    }
}

}  // namespace
}  // namespace tools
