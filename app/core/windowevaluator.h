#pragma once

#include "engine/scriptengine.h"

#include <optional>
#include <string>
#include <string_view>

namespace core {

class ParameterValues;

// Evaluates small formulas of the main program (integral bounds, point coordinates, ranges, the
// 3D zoom, tabulated values) on the main window's own script engine, separate from the plot
// library's. The numeric library is published there as "Math" without nroot, nlog and loga, and
// sets this evaluator's error flag on a domain error. Nothing here throws.
class WindowEvaluator {
  public:
    explicit WindowEvaluator(const ParameterValues& parameters);
    WindowEvaluator(const WindowEvaluator&) = delete;
    WindowEvaluator& operator=(const WindowEvaluator&) = delete;

    // The value of a typed formula: implicit products inserted, pi and e defined, the parameter
    // values substituted. Clears the error flag first; on any failure the flag is set and the
    // result is 0. A name the engine does not know reads as 0 without an error.
    double EvaluateExpression(std::string_view text);

    // The same, where the value is a finite number and every name the formula reads as a value has
    // one (pi, e, a parameter, a variable given one before): else nothing, for a box that refuses
    // what it cannot read ("abc", "1/0").
    std::optional<double> FiniteValue(std::string_view text);

    // The same with the variable set to value first (as "name=value" in number text, so the value
    // is rounded to 15 significant digits). The variable keeps that value for later evaluations.
    double EvaluateExpressionAt(std::string_view text, std::string_view variable, double value);

    // Whether the formula, with implicit products and pi and e but without parameter values,
    // evaluates to a number. Leaves the error flag to the library's domain errors.
    bool CanEvaluate(std::string_view text);

    // Set by a failed evaluation or by a domain error in the "Math" library since it was cleared.
    bool EvalErrorFlag() const { return evalErrorFlag_; }

    engine::ScriptEngine& Engine() { return engine_; }
    // The parameter values put into the formulas evaluated.
    const ParameterValues& Parameters() const { return parameters_; }

  private:
    bool EvaluatePrepared(const std::string& text, double& result);
    // Whether the typed formula, implicit products inserted, reads a name that is neither a
    // parameter with a value nor a variable with one (a name called as a function, a member after
    // ".", and an exponent's "e" do not count).
    bool ReadsNameWithoutValue(const std::string& typed) const;
    std::string Substituted(const std::string& typed) const;
    double Finish(bool succeeded, double result);

    const ParameterValues& parameters_;
    bool evalErrorFlag_ = false;
    engine::ScriptEngine engine_;
};

// a when a is greater than b, otherwise b.
double LargerOf(double a, double b);

}  // namespace core
