#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace analysis {

// Whether f has a value at x.
using Defined = std::function<bool(double x)>;

// The places in [xMin, xMax] where f starts or stops having a value, in increasing order, to 6 decimals.
// f is sampled from xMin to xMax at `step`, and each change between two samples is halved down to
// kEdgeWidth; a gap narrower than a step can be missed, as a root can. `goOn` is called after every
// sample; nothing when it stopped the scan.
std::optional<std::vector<double>> DomainEdges(const Defined& defined, double xMin, double xMax, double step,
                                               const std::function<bool()>& goOn);

inline constexpr double kEdgeWidth = 1e-7;

}  // namespace analysis
