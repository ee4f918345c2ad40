#include "plot/curvesampler.h"

#include "engine/scripthost.h"

#include <cmath>

namespace plot {

std::optional<QPointF> UsablePixel(double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
    if (std::abs(x) > kHugePixel || std::abs(y) > kHugePixel) return std::nullopt;
    return QPointF(x, y);
}

std::optional<double> EvaluateSample(std::string_view formula, std::string_view variable, double value) {
    const double result = engine::EvaluateAt(formula, variable, value);
    if (engine::EvalErrorFlag() || !std::isfinite(result)) return std::nullopt;
    return result;
}

}  // namespace plot
