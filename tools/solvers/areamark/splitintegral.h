#pragma once

#include "tools/solvers/areamark/adaptivesimpson.h"

namespace areamark {

// The integral of f from lower to upper where f may have no value at a few isolated points: an end
// (1/sqrt(x), ln(x) at 0) or a point inside (sin(x)/x at 0). Simpson's rule refined (AdaptiveSimpson)
// takes the range; where a node has no value, the range is split there: the start step on either side
// of the point goes to the tanh-sinh rule (TanhSinh), the rest again to Simpson's rule. The integral
// fails (NodeFailed) where f has no value on more than a few points or on a stretch, and does not
// converge (NotConverged) where it grows too fast near such a point (1/x at 0) or near a pole between
// the nodes (tan(x) at pi/2); `where` tells the place. The evaluations of all parts share
// `settings.mostEvaluations`.
IntegralEstimate SplitIntegral(const Integrand& f, double lower, double upper,
                               const SimpsonSettings& settings = {});

}  // namespace areamark
