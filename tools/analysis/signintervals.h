#pragma once

#include <functional>
#include <vector>

#include "engine/rootfinder.h"

namespace analysis {

// A place where the sign of a derivative may change inside the range: one of its roots, or a pole across
// which it changes sign.
struct Boundary {
    double x = 0;
    bool pole = false;
};

// The roots and rejected poles of a scan, in increasing order.
std::vector<Boundary> BoundariesOf(const engine::RootScanResult& scan);

// A boundary with the derivative's value a tenth of the way towards each neighbour (or the range's end),
// and the end of the interval to its right.
struct ProbedBoundary {
    Boundary boundary;
    double left = 0;
    double right = 0;
    double intervalEnd = 0;
};

using Evaluate = std::function<double(double x)>;

// The derivative's value on the interval left of the first boundary (or across the whole range).
double ProbeFirstInterval(const std::vector<Boundary>& boundaries, double xMin, double xMax,
                          const Evaluate& derivative);
std::vector<ProbedBoundary> ProbeBoundaries(const std::vector<Boundary>& boundaries, double xMin, double xMax,
                                            const Evaluate& derivative);

// Everything an interval analysis reads of a derivative: its value left of the first boundary (or across
// the whole range) with that interval's end, and each boundary probed.
struct SignProbes {
    double first = 0;
    double firstEnd = 0;
    std::vector<ProbedBoundary> boundaries;
};
SignProbes ProbeSigns(const engine::RootScanResult& scan, double xMin, double xMax,
                      const Evaluate& derivative);

// Whether the values on the two sides have opposite signs.
bool SignChanges(const ProbedBoundary& probed);

}  // namespace analysis
