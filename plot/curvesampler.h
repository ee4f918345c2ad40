#pragma once

#include <QPointF>

#include <functional>
#include <optional>

namespace plot {

// One curve as its drawing routine sees it: the pixel of the curve at a parameter value (x, y,
// theta or t), or nothing where the formula fails there.
using CurveSampler = std::function<std::optional<QPointF>(double)>;

// Pixel coordinates beyond this distance from the picture are as good as infinite: a sample that
// lands there counts as failed, as an overflowing value does.
inline constexpr double kHugePixel = 1e7;

// The pixel (x, y), or nothing when either coordinate is not finite or huge.
std::optional<QPointF> UsablePixel(double x, double y);

}  // namespace plot
