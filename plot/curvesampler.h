#pragma once

#include <QPointF>

#include <functional>
#include <optional>
#include <string_view>

namespace plot {

// One curve as its drawing routine sees it: the pixel of the curve at a parameter value (x, y,
// theta or t), or nothing where the formula fails there.
using CurveSampler = std::function<std::optional<QPointF>(double)>;

// Pixel coordinates beyond this distance from the picture are as good as infinite: a sample that
// lands there counts as failed, as an overflowing value does.
inline constexpr double kHugePixel = 1e7;

// The pixel (x, y), or nothing when either coordinate is not finite or huge.
std::optional<QPointF> UsablePixel(double x, double y);

// The formula's value with `variable` assigned `value` on the shared script engine, or nothing when
// the evaluation fails (the evaluation-error flag) or gives a value that is not finite.
std::optional<double> EvaluateSample(std::string_view formula, std::string_view variable, double value);

}  // namespace plot
