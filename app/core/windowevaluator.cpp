/*
 * Evaluates formula text on a ScriptEngine of its own, with a MathFunctions library that reports
 * domain errors through evalErrorFlag_. Each evaluation clears the flag, inserts implicit
 * products, redefines pi and e, substitutes parameters (not in CanEvaluate) and runs the text.
 * Finish then turns any failure into 0 with the flag set. Variables assigned by
 * EvaluateExpressionAt stay in the engine, so later calls and ReadsNameWithoutValue see them.
 */
#include "app/core/windowevaluator.h"

#include "app/core/implicitmultiplication.h"
#include "app/core/parametervalues.h"
#include "engine/formulaengine.h"
#include "engine/mathfunctions.h"
#include "engine/numbertext.h"

#include <cctype>
#include <cmath>
#include <memory>
#include <string>

namespace core {

WindowEvaluator::WindowEvaluator(const ParameterValues& parameters) : parameters_(parameters) {
    // The library gets the flag's address; evalErrorFlag_ is declared before engine_, so the flag
    // exists when the engine is built and outlives it.
    engine::SetUpFormulaEngine(engine_, std::make_shared<engine::MathFunctions>(
                                            &evalErrorFlag_, engine::MathFunctions::MemberSet::Program));
}

bool WindowEvaluator::EvaluatePrepared(const std::string& text, double& result) {
    engine::Value value;
    // Success needs all three: the engine evaluates, the value converts to a number and the number
    // is finite. A result of 1/0 therefore fails.
    return engine_.Eval(text, value) && value.ToNumber(result) && std::isfinite(result);
}

double WindowEvaluator::Finish(bool succeeded, double result) {
    if (succeeded) return result;
    // The flag can also already be set by a domain error even when succeeded is true; the result
    // is then returned as computed.
    evalErrorFlag_ = true;
    return 0;
}

// A value goes in in brackets: the product with what stands before it ("2a" with a=1+1, which
// reads 2(1+1)) is spelt out once more.
std::string WindowEvaluator::Substituted(const std::string& typed) const {
    return InsertImplicitMultiplication(parameters_.SubstituteParameters(typed));
}

double WindowEvaluator::EvaluateExpression(std::string_view text) {
    // Cleared before evaluating, so only errors of this evaluation show afterwards.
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
    // Short-circuit: a value that is not finite is never assigned, and a failed assignment skips
    // the evaluation. Both end in Finish with the flag set.
    const bool succeeded =
        std::isfinite(value) &&
        engine_.ExecuteStatement(std::string(variable) + "=" + engine::NumberText(value)) &&
        EvaluatePrepared(Substituted(typed), result);
    return Finish(succeeded, result);
}

std::optional<double> WindowEvaluator::FiniteValue(std::string_view text) {
    const double value = EvaluateExpression(text);
    // "abc" evaluates to 0 without an error, so it is refused only by the name check below.
    if (evalErrorFlag_ || !std::isfinite(value)) return std::nullopt;
    if (ReadsNameWithoutValue(InsertImplicitMultiplication(text))) return std::nullopt;
    return value;
}

bool WindowEvaluator::ReadsNameWithoutValue(const std::string& typed) const {
    const auto isNameChar = [](char ch) {
        return std::isalnum(static_cast<unsigned char>(ch)) != 0 || ch == '_';
    };
    std::size_t i = 0;
    while (i < typed.size()) {
        const char ch = typed[i];
        if (!isNameChar(ch)) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < typed.size() && isNameChar(typed[end]))
            ++end;
        // A run that starts with a digit, such as "12" or "2e5", is a number, which is why an
        // exponent's e is not taken as a name.
        const bool name = std::isalpha(static_cast<unsigned char>(ch)) != 0 || ch == '_';
        const bool member = i > 0 && typed[i - 1] == '.';
        std::size_t next = end;
        while (next < typed.size() && typed[next] == ' ')
            ++next;
        // Spaces are skipped first, so "sin (x)" counts as a call.
        const bool called = next < typed.size() && (typed[next] == '(' || typed[next] == '.');
        const std::string word = typed.substr(i, end - i);
        // In "2*abc", abc has no parameter value and no engine variable, so the text reads a name
        // without a value.
        if (name && !member && !called && !parameters_.HasValue(word) && engine_.GetVariable(word).IsEmpty())
            return true;
        i = end;
    }
    return false;
}

bool WindowEvaluator::CanEvaluate(std::string_view text) {
    double result = 0;
    engine::DefineConstants(engine_);
    // Neither clears the flag nor substitutes parameters, unlike the other evaluations.
    return EvaluatePrepared(InsertImplicitMultiplication(text), result);
}

// When either value is NaN the comparison is false: LargerOf(NaN, 1) gives 1, and LargerOf(1, NaN)
// gives NaN.
double LargerOf(double a, double b) {
    return a > b ? a : b;
}

}  // namespace core
