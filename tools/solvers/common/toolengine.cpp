/*
 * Wraps a script engine for the tools: the constructor publishes the math functions, handing them
 * an error flag the wrapper owns, and binds pi and e as numbers.
 */
#include "tools/solvers/common/toolengine.h"

#include <cmath>

namespace solvers {

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kE = 2.71828182845905;

}  // namespace

ToolEngine::ToolEngine() {
    engine_.AddObject(
        "Math",
        std::make_shared<engine::MathFunctions>(&evalErrorFlag_, engine::MathFunctions::MemberSet::Program),
        true);
    SetConstants();
}

void ToolEngine::SetConstants() {
    engine_.SetNumber("pi", kPi);
    engine_.SetNumber("e", kE);
}

bool ToolEngine::EvaluateNumber(std::string_view expression, double& out) {
    engine::Value value;
    if (!engine_.Eval(expression, value)) return false;
    // A value that converts to a number but is infinite or NaN also counts as a failure.
    return value.ToNumber(out) && std::isfinite(out);
}

}  // namespace solvers
