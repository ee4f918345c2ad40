/*
 * Checks pixel coordinates and evaluates compiled formulas. UsablePixel turns non-finite or
 * far-off coordinates into nothing. SampleFormula compiles its formula once on the shared script
 * engine instance, then evaluates it at each value by writing the variable's slot.
 */
#include "plot/curvesampler.h"

#include "engine/scripthost.h"

#include <cmath>

namespace plot {

std::optional<QPointF> UsablePixel(double x, double y) {
    // NaN and infinities fail here before the magnitude test.
    if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
    if (std::abs(x) > kHugePixel || std::abs(y) > kHugePixel) return std::nullopt;
    return QPointF(x, y);
}

// Compiling and resolving the variable happen once, on the singleton engine. A failure of either
// shows later, as At returning nothing.
SampleFormula::SampleFormula(std::string_view formula, std::string_view variable)
    : program_(engine::SCForm::Instance().SC().Compile(formula)),
      variable_(engine::SCForm::Instance().SC().VariableIndex(variable)) {}

std::optional<double> SampleFormula::At(double value) const {
    if (program_ == nullptr || variable_ < 0) return std::nullopt;
    engine::SCForm& host = engine::SCForm::Instance();
    engine::ScriptEngine& sc = host.SC();
    // The flag is cleared first, so only an error from this evaluation is read below.
    host.EvalErrorFlag() = false;
    sc.SetNumberAt(variable_, value);
    double result = 0.0;
    if (!sc.EvaluateNumber(*program_, result) || host.EvalErrorFlag() || !std::isfinite(result)) {
        // A non-finite result also raises the flag, so callers that read the flag see every
        // failure alike.
        host.EvalErrorFlag() = true;
        return std::nullopt;
    }
    return result;
}

}  // namespace plot
