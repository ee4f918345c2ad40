#pragma once

#include <functional>

namespace areamark {

// The integrand at one abscissa: false where it has no finite value.
using Integrand = std::function<bool(double x, double& value)>;

struct SimpsonSettings {
    // The composite rule the refinement starts from (an even number of intervals).
    int startIntervals = 1000;
    // The estimated error the result may keep, relative to the integral of |f|.
    double relativeTolerance = 1e-10;
    // How often a panel of the start may be halved.
    int deepestSplit = 40;
    // How many times the integrand may be evaluated in all.
    long mostEvaluations = 400000;
};

enum class IntegralOutcome { Converged, NodeFailed, NotConverged };

struct IntegralEstimate {
    double value = 0;
    IntegralOutcome outcome = IntegralOutcome::Converged;
    // Where it failed: the node without a value, or the middle of the panel that would not converge.
    double where = 0;
};

// The integral of f from lower to upper by Simpson's rule: the composite rule over the start's intervals,
// then always the panel with the largest error estimate halved, until the estimated error is within the
// tolerance. A node where f fails or gives no finite number ends it at once (NodeFailed); so does a panel
// that would be halved too often or an integrand that needs too many evaluations (NotConverged): a pole, a
// divergent integral.
IntegralEstimate AdaptiveSimpson(const Integrand& f, double lower, double upper,
                                 const SimpsonSettings& settings = {});

}  // namespace areamark
