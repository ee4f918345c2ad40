#include "tools/analysis/functionsurvey.h"

#include <algorithm>
#include <cmath>

#include "engine/rounding.h"

namespace analysis {

namespace {

// Halving [a, b] down to the precision of doubles takes about 60 steps for any range; this bounds it.
constexpr int kMaxHalvings = 200;
// A domain edge as a survey writes it is within this of the true one.
constexpr double kEdgeRounding = 1e-6;
constexpr double kSuspectShare = 0.75;
constexpr double kBreakWidth = 1e-10;
constexpr double kKeptShare = 0.25;

// The edge between a, where f's state is `atA`, and b, where it is the other.
double LocateEdge(const Values& f, double a, double b, bool atA, double width) {
    for (int halving = 0; halving < kMaxHalvings && b - a > width; ++halving) {
        const double m = a + (b - a) / 2;
        if (m <= a || m >= b) break;
        if (f(m).has_value() == atA) {
            a = m;
        } else {
            b = m;
        }
    }
    // The side where f has a value, so that the edge itself belongs to the stretch.
    return atA ? a : b;
}

// Seeks a break of f between a and b, where it has the values fa and fb. A half whose jump is more
// than kSuspectShare of its whole's is followed, and both halves where |f| grows towards the middle (a
// pole, or a turn of the curve), the one with the larger end first; on a continuous curve the jumps
// shrink with the halves and the values stay within reach of the ends, at a break they do not. Down to
// kBreakWidth (relative to x), a break keeps a jump of more than kKeptShare of the first one (and more
// than the floor), or values kPoleGrowth times the larger of the first ends.
class BreakSeeker {
  public:
    BreakSeeker(const Values& f, double fa, double fb, double floor)
        : f_(f),
          leastJump_(std::max(kKeptShare * std::fabs(fb - fa), floor)),
          leastPole_(std::max(kPoleGrowth * std::max(std::fabs(fa), std::fabs(fb)), floor)) {}

    std::optional<double> Seek(double a, double b, double fa, double fb) {
        const double width = kBreakWidth * std::max(1.0, std::max(std::fabs(a), std::fabs(b)));
        const double m = a + (b - a) / 2;
        if (b - a <= width || m <= a || m >= b) {
            const bool kept =
                std::fabs(fb - fa) > leastJump_ || std::min(std::fabs(fa), std::fabs(fb)) > leastPole_;
            return kept ? std::optional<double>(engine::RoundToDecimals(m, 6)) : std::nullopt;
        }
        if (++evaluations_ > kMaxEvaluations) return std::nullopt;
        const std::optional<double> fm = f_(m);
        if (!fm) return engine::RoundToDecimals(m, 6);  // f fails inside: it cannot join there
        const double whole = std::fabs(fb - fa);
        const double left = std::fabs(*fm - fa);
        const double right = std::fabs(fb - *fm);
        const bool grows = std::fabs(*fm) > std::max(std::fabs(fa), std::fabs(fb));
        const bool leftFirst = grows ? std::fabs(fa) >= std::fabs(fb) : left >= right;
        for (const bool leftHalf : {leftFirst, !leftFirst}) {
            if (!grows && (leftHalf ? left : right) <= kSuspectShare * whole) continue;
            const std::optional<double> found = leftHalf ? Seek(a, m, fa, *fm) : Seek(m, b, *fm, fb);
            if (found) return found;
        }
        return std::nullopt;
    }

  private:
    // Bounds the work for one pair of samples on a curve that turns again and again.
    static constexpr int kMaxEvaluations = 600;
    static constexpr double kPoleGrowth = 1e3;

    const Values& f_;
    double leastJump_;
    double leastPole_;
    int evaluations_ = 0;
};

}  // namespace

std::optional<double> BreakBetween(const Values& f, double a, double b, double fa, double fb, double floor) {
    return BreakSeeker(f, fa, fb, floor).Seek(a, b, fa, fb);
}

std::optional<Survey> SurveyFunction(const Values& f, double xMin, double xMax, double step, double floor,
                                     const std::function<bool()>& goOn) {
    Survey survey;
    if (!(xMin < xMax) || !(step > 0) || !std::isfinite(xMin) || !std::isfinite(xMax)) return survey;
    double previousX = xMin;
    std::optional<double> previous = f(xMin);
    // Each sample is reckoned from xMin, so no error builds up over a wide range.
    for (double k = 1;; ++k) {
        if (!goOn()) return std::nullopt;
        const double x = std::min(xMin + k * step, xMax);
        if (!(x > previousX)) break;  // the step is lost in the numbers' precision
        const std::optional<double> now = f(x);
        if (now.has_value() != previous.has_value()) {
            const double edge = LocateEdge(f, previousX, x, previous.has_value(), kEdgeWidth);
            survey.edges.push_back(engine::RoundToDecimals(edge, 6));
        } else if (now && previous) {
            if (const std::optional<double> at = BreakBetween(f, previousX, x, *previous, *now, floor))
                survey.breaks.push_back(*at);
        }
        previousX = x;
        previous = now;
        if (x >= xMax) break;
    }
    return survey;
}

std::optional<double> InsideEdge(const Values& f, double edge) {
    const double a = edge - kEdgeRounding;
    const double b = edge + kEdgeRounding;
    const bool atA = f(a).has_value();
    if (atA == f(b).has_value()) return std::nullopt;
    return LocateEdge(f, a, b, atA, 0);
}

double SizeOf(const Values& f, double xMin, double xMax, int samples) {
    std::vector<double> sizes;
    for (int i = 0; i < samples; ++i) {
        const double x = xMin + (xMax - xMin) * i / std::max(1, samples - 1);
        if (const std::optional<double> value = f(x)) sizes.push_back(std::fabs(*value));
    }
    if (sizes.empty()) return 0;
    const auto middle = sizes.begin() + static_cast<std::ptrdiff_t>(sizes.size() / 2);
    std::nth_element(sizes.begin(), middle, sizes.end());
    return *middle;
}

}  // namespace analysis
