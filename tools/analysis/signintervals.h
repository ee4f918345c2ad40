#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/rootfinder.h"

namespace analysis {

// A place where an interval of the analysis ends inside the range: a root of the derivative, a pole
// across which it may change sign, or an edge of the stretches where f has a value.
enum class BoundaryKind { Root, Pole, DomainEdge };

struct Boundary {
    double x = 0;
    BoundaryKind kind = BoundaryKind::Root;
};

// The roots and rejected poles of a scan with the domain edges, in increasing order. An edge that lies
// within kMergeDistance of a root, a pole or an edge before it is the same place and is left out.
std::vector<Boundary> BoundariesOf(const engine::RootScanResult& scan,
                                   const std::vector<double>& domainEdges);
inline constexpr double kMergeDistance = 1e-5;

// A boundary with the derivative's value a tenth of the way towards each neighbour (or the range's end),
// the place of the right-hand probe and the end of the interval to its right.
struct ProbedBoundary {
    Boundary boundary;
    double left = 0;
    double right = 0;
    double rightProbe = 0;
    double intervalEnd = 0;
};

using Evaluate = std::function<double(double x)>;
// Called between probes; false stops the probing.
using GoOn = std::function<bool()>;

// Where the interval left of the first boundary (or the whole range) is probed.
double FirstProbe(const std::vector<Boundary>& boundaries, double xMin, double xMax);
// Nothing when `goOn` stopped the probing.
std::optional<std::vector<ProbedBoundary>> ProbeBoundaries(const std::vector<Boundary>& boundaries,
                                                           double xMin, double xMax,
                                                           const Evaluate& derivative, const GoOn& goOn);

// Everything an interval analysis reads of a derivative: its value left of the first boundary (or across
// the whole range) with that probe's place and the interval's end, and each boundary probed.
struct SignProbes {
    double first = 0;
    double firstProbe = 0;
    double firstEnd = 0;
    std::vector<ProbedBoundary> boundaries;
};
std::optional<SignProbes> ProbeSigns(const std::vector<Boundary>& boundaries, double xMin, double xMax,
                                     const Evaluate& derivative, const GoOn& goOn);

// Whether the values on the two sides have opposite signs.
bool SignChanges(const ProbedBoundary& probed);

}  // namespace analysis
