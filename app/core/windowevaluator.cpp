#include "app/core/windowevaluator.h"

#include "app/core/implicitmultiplication.h"
#include "app/core/parametervalues.h"
#include "engine/formulaengine.h"
#include "engine/mathfunctions.h"
#include "engine/numbertext.h"

#include <cmath>
#include <memory>
#include <string>

namespace core {

WindowEvaluator::WindowEvaluator(const ParameterValues& parameters) : parameters_(parameters) {
    engine::SetUpFormulaEngine(engine_, std::make_shared<engine::MathFunctions>(
                                            &evalErrorFlag_, engine::MathFunctions::MemberSet::Program));
}

bool WindowEvaluator::EvaluatePrepared(const std::string& text, double& result) {
    engine::Value value;
    return engine_.Eval(text, value) && value.ToNumber(result) && std::isfinite(result);
}

double WindowEvaluator::Finish(bool succeeded, double result) {
    if (succeeded) return result;
    evalErrorFlag_ = true;
    return 0;
}

// A value goes in in brackets: the product with what stands before it ("2a" with a=1+1, which
// reads 2(1+1)) is spelt out once more.
std::string WindowEvaluator::Substituted(const std::string& typed) const {
    return InsertImplicitMultiplication(parameters_.SubstituteParameters(typed));
}

double WindowEvaluator::EvaluateExpression(std::string_view text) {
    evalErrorFlag_ = false;
    const std::string typed = InsertImplicitMultiplication(text);
    double result = 0;
    engine::DefineConstants(engine_);
    const bool succeeded = EvaluatePrepared(Substituted(typed), result);
    return Finish(succeeded, result);
}

double WindowEvaluator::EvaluateExpressionAt(std::string_view text, std::string_view variable, double value) {
    evalErrorFlag_ = false;
    const std::string typed = InsertImplicitMultiplication(text);
    double result = 0;
    engine::DefineConstants(engine_);
    const bool succeeded =
        std::isfinite(value) &&
        engine_.ExecuteStatement(std::string(variable) + "=" + engine::NumberText(value)) &&
        EvaluatePrepared(Substituted(typed), result);
    return Finish(succeeded, result);
}

bool WindowEvaluator::CanEvaluate(std::string_view text) {
    double result = 0;
    engine::DefineConstants(engine_);
    return EvaluatePrepared(InsertImplicitMultiplication(text), result);
}

double LargerOf(double a, double b) {
    return a > b ? a : b;
}

}  // namespace core
