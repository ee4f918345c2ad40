#include "tools/solvers/areamark/splitintegral.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/solvers/areamark/tanhsinh.h"

namespace areamark {

namespace {

// How many points without a value the range may be split at.
constexpr int kMostGaps = 16;

// A stretch of the range; an end marked as a gap has no value of f.
struct Piece {
    double from = 0;
    double to = 0;
    bool gapAtFrom = false;
    bool gapAtTo = false;
};

class Splitter {
  public:
    Splitter(const Integrand& f, double lower, double upper, const SimpsonSettings& settings)
        : f_(f),
          settings_(settings),
          length_(upper - lower),
          step_((upper - lower) / settings.startIntervals) {
        counted_ = [this](double x, double& value) {
            ++evaluations_;
            return f_(x, value);
        };
    }

    IntegralEstimate Run(double lower, double upper) {
        std::vector<Piece> pieces{{lower, upper, false, false}};
        double total = 0;
        while (!pieces.empty()) {
            Piece piece = pieces.back();
            pieces.pop_back();
            if (!(piece.from < piece.to)) continue;
            // Next to a gap, the start step goes to the tanh-sinh rule; a piece not much longer goes whole.
            if ((piece.gapAtFrom || piece.gapAtTo) && piece.to - piece.from <= 3 * step_) {
                if (!Add(TanhSinh(counted_, piece.from, piece.to), total)) return failed_;
                continue;
            }
            if (piece.gapAtFrom) {
                if (!Add(TanhSinh(counted_, piece.from, piece.from + step_), total)) return failed_;
                piece.from += step_;
            }
            if (piece.gapAtTo) {
                if (!Add(TanhSinh(counted_, piece.to - step_, piece.to), total)) return failed_;
                piece.to -= step_;
            }
            const IntegralEstimate estimate = Simpson(piece.from, piece.to);
            if (estimate.outcome == IntegralOutcome::NodeFailed && ++gaps_ <= kMostGaps) {
                if (gaps_ == 1) firstGap_ = estimate.where;
                pieces.push_back({piece.from, estimate.where, false, true});
                pieces.push_back({estimate.where, piece.to, true, false});
                continue;
            }
            if (estimate.outcome == IntegralOutcome::NodeFailed)
                return {0, IntegralOutcome::NodeFailed, firstGap_};
            if (!Add(estimate, total)) return failed_;
        }
        return {total, IntegralOutcome::Converged, 0};
    }

  private:
    // A failure names the first point found without a value, where there is one.
    bool Add(const IntegralEstimate& estimate, double& total) {
        if (estimate.outcome != IntegralOutcome::Converged) {
            failed_ = estimate;
            if (estimate.outcome == IntegralOutcome::NodeFailed && gaps_ > 0) failed_.where = firstGap_;
            return false;
        }
        total += estimate.value;
        return true;
    }

    // Simpson's rule over a piece, from as many start intervals as its share of the range asks for.
    IntegralEstimate Simpson(double from, double to) {
        SimpsonSettings settings = settings_;
        const double share = std::ceil(settings_.startIntervals * (to - from) / length_ / 2);
        settings.startIntervals = 2 * std::clamp(static_cast<int>(share), 1, settings_.startIntervals / 2);
        settings.mostEvaluations = settings_.mostEvaluations - evaluations_;
        if (settings.mostEvaluations <= 0) return {0, IntegralOutcome::NotConverged, (from + to) / 2};
        return AdaptiveSimpson(counted_, from, to, settings);
    }

    const Integrand& f_;
    const SimpsonSettings& settings_;
    const double length_;
    const double step_;
    Integrand counted_;
    long evaluations_ = 0;
    int gaps_ = 0;
    double firstGap_ = 0;
    IntegralEstimate failed_;
};

}  // namespace

IntegralEstimate SplitIntegral(const Integrand& f, double lower, double upper,
                               const SimpsonSettings& settings) {
    if (lower == upper) return {0, IntegralOutcome::Converged, 0};
    if (upper < lower) {
        IntegralEstimate reversed = SplitIntegral(f, upper, lower, settings);
        reversed.value = -reversed.value;
        return reversed;
    }
    Splitter splitter(f, lower, upper, settings);
    return splitter.Run(lower, upper);
}

}  // namespace areamark
