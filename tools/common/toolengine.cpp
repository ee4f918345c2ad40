#include "tools/common/toolengine.h"

#include <cmath>

#include "engine/formulaengine.h"

namespace tools {

ToolEngine::ToolEngine() {
    engine::SetUpFormulaEngine(engine_, std::make_shared<engine::MathFunctions>(
                                            &evalErrorFlag_, engine::MathFunctions::MemberSet::Program));
}

bool ToolEngine::EvaluateNumber(std::string_view expression, double& out) {
    engine::Value value;
    if (!engine_.Eval(expression, value)) return false;
    return value.ToNumber(out) && std::isfinite(out);
}

}  // namespace tools
