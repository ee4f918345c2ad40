#pragma once

#include "tools/solvers/areamark/adaptivesimpson.h"

namespace areamark {

// The integral of f from `from` to `to` (from < to) by the tanh-sinh rule, for an integrand without a
// value at an end, or one that grows without bound there (1/sqrt(x), ln(x) at 0), or is 0/0 there
// (sin(x)/x at 0). The ends themselves are never evaluated; the nodes crowd towards them, as close as
// the abscissa's 15 significant digits tell apart. The step is halved until two estimates agree and the
// integrand near the ends has become negligible; where it has not (1/x at 0), the integral does not
// converge and `where` is that end. A node without a value away from the ends ends it (NodeFailed, with
// `where` the node).
IntegralEstimate TanhSinh(const Integrand& f, double from, double to);

}  // namespace areamark
