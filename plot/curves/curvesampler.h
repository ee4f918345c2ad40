#pragma once

#include <QPointF>

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace engine {
class CompiledExpression;
class SCForm;
}  // namespace engine

namespace plot {

// One curve as its drawing routine sees it: the pixel of the curve at a parameter value (x, y,
// theta or t), or nothing where the formula fails there.
using CurveSampler = std::function<std::optional<QPointF>(double)>;

// Pixel coordinates beyond this distance from the picture are as good as infinite: a sample that
// lands there counts as failed, as an overflowing value does.
inline constexpr double kHugePixel = 1e7;

// The pixel (x, y), or nothing when either coordinate is not finite or huge.
std::optional<QPointF> UsablePixel(double x, double y);

// A formula evaluated at many values of one variable on a render's script engine: compiled once,
// the variable assigned directly before each evaluation, rounded to the 15 digits of its text as an
// assignment would round it (other variables keep what they hold).
class SampleFormula {
  public:
    // The engine must outlive the formula.
    SampleFormula(engine::SCForm& host, std::string_view formula, std::string_view variable);

    // The value at `value`, or nothing when the evaluation fails (the evaluation-error flag) or gives
    // a value that is not finite.
    std::optional<double> At(double value) const;

    // The value at `value` as the engine's EvaluateAt gives it: 0 when the evaluation fails, otherwise its
    // result even when not finite or flagged. For drawings that evaluate two formulas in turn at each
    // sample, which EvaluateAt, keeping one formula compiled, would look up again each time.
    double OrZero(double value) const;

  private:
    // The evaluation's result, finite or not, the flag as the evaluation left it; nothing when it
    // fails.
    std::optional<double> Evaluate(double value) const;

    engine::SCForm* host_;
    std::shared_ptr<const engine::CompiledExpression> program_;
    int variable_;
};

}  // namespace plot
