#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace analysis {

// The value of f at x; nothing where f has none (a failed evaluation or one that is not finite).
using Values = std::function<std::optional<double>(double x)>;

// What sampling f across [xMin, xMax] at `step` finds, each place in increasing order, to 6 decimals.
struct Survey {
    // Where f starts or stops having a value: each change between two samples halved down to kEdgeWidth.
    std::vector<double> edges;
    // Where f breaks while it has a value on both sides: a jump, or a pole across which f changes sign
    // (one where it keeps its sign can hide between samples; its derivative's scan finds it). Between
    // two samples a break is sought when their middle lies much nearer one of them than the other;
    // halving towards the larger jump then shrinks it on a continuous curve, never at a break.
    std::vector<double> breaks;
};

// A gap or a break narrower than a step can be missed, as a root can. Jumps no larger than `floor`
// count as none. `goOn` is called after every sample; nothing when it stopped the survey.
std::optional<Survey> SurveyFunction(const Values& f, double xMin, double xMax, double step, double floor,
                                     const std::function<bool()>& goOn);

// Where f breaks between a and b, where it has the values fa and fb, sought as a survey seeks a break
// between two samples; nothing when f joins there. Jumps no larger than `floor` count as none.
std::optional<double> BreakBetween(const Values& f, double a, double b, double fa, double fb, double floor);

// The place where f has a value nearest a domain edge of the survey, located to the precision of
// doubles; nothing when f has a value on both sides of the edge or on neither.
std::optional<double> InsideEdge(const Values& f, double edge);

// The size of f on the range: the median of |f| over `samples` places spread evenly across it (those
// where f has a value), 0 where it has none. A pole does not swell it as a largest value would.
double SizeOf(const Values& f, double xMin, double xMax, int samples = 1001);

inline constexpr double kEdgeWidth = 1e-7;

}  // namespace analysis
