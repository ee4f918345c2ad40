#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/rootfinder.h"
#include "tools/analysis/functionsurvey.h"

namespace analysis {

// A place where an interval of the analysis ends inside the range: a root of the derivative, a break of
// f itself (a pole or a jump), a pole of the derivative, a step of the derivative across 0 (a corner of
// f), or an edge of the stretches where f has a value.
enum class BoundaryKind { Root, Break, Pole, Step, DomainEdge };

struct Boundary {
    double x = 0;
    BoundaryKind kind = BoundaryKind::Root;
};

// The roots, poles and steps of a derivative's scan with the survey's breaks and domain edges, in
// increasing order. Every root counts; any other place counts only inside ]xMin, xMax[ (at an end it
// bounds nothing), and within kMergeDistance of a root, or of another place, it is the same place: of
// those the kind first in BoundaryKind's order is kept.
std::vector<Boundary> BoundariesOf(const engine::RootScanResult& scan, const Survey& survey, double xMin,
                                   double xMax);
inline constexpr double kMergeDistance = 1e-5;

// A boundary with the derivative's value a tenth of the way towards each neighbour (or the range's end),
// the place of the right-hand probe and the end of the interval to its right. A value within the
// tolerance is noise and reads as 0.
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

// Everything an interval analysis reads of a derivative: its value left of the first boundary (or across
// the whole range) with that probe's place and the interval's end, and each boundary probed. A root, a
// pole or a step with noise on both sides is no boundary (noise crosses 0 anywhere): it is left out and
// its neighbours are probed again. Nothing when `goOn` stopped the probing.
struct SignProbes {
    double first = 0;
    double firstProbe = 0;
    double firstEnd = 0;
    std::vector<ProbedBoundary> boundaries;
};
std::optional<SignProbes> ProbeSigns(std::vector<Boundary> boundaries, double xMin, double xMax,
                                     const Evaluate& derivative, double tolerance, const GoOn& goOn);

// Whether the values on the two sides have opposite signs.
bool SignChanges(const ProbedBoundary& probed);

}  // namespace analysis
