#pragma once

#include "surface3d/surfaceranges.h"

#include <functional>
#include <optional>

namespace surface3d {

// The quick answer that settles most steps: one no larger than a quarter of the box, or wholly beyond
// one side of it.
bool PlainlyJoins(double first, double second, const Interval& shown);

// Whether a formula runs on without a break between two neighbouring samples of a graph, so that the
// sheet may join them. `along(t)` is the formula's value at the fraction t of the way from the first
// sample (value `first`) to the second (`second`); `shown` is the box's interval of the values. Small
// steps join at once, and so do steps that lie wholly beyond one side of the box (nothing of them is
// shown). A larger step is halved a few times, following the half that climbs more: a continuous
// formula's step shrinks below a quarter of the box, while across a pole (1/x between two samples) or a
// jump it stays large, or a value fails, and the samples are not joined.
bool JoinsWithoutBreak(const std::function<std::optional<double>(double)>& along, double first, double second,
                       const Interval& shown);

}  // namespace surface3d
