/*
 * Integrates adaptively: Run evaluates the start grid, makes a Panel of each pair of intervals and
 * keeps them in a heap by error estimate, then repeatedly pops the worst panel and puts back its
 * two halves, which reuse its five values so a split costs two new evaluations. error_ and
 * absolute_ are running sums of the panels' error estimates and |f| integrals, kept by Add and
 * Take; convergence means error_ ≤ tolerance × absolute_, confirmed against a fresh Resum. A
 * failing node ends the run with that node.
 */
#include "tools/solvers/areamark/adaptivesimpson.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace areamark {

namespace {

// The running sums drift as panels are taken out and put in: they are added up anew this often.
constexpr long kResumEvery = 1024;

// A panel: five equally spaced values, Simpson's rule over its two halves (fine) and over the whole
// (coarse); their difference estimates the error.
struct Panel {
    double from = 0;
    double to = 0;
    std::array<double, 5> f{};
    int depth = 0;
    double coarse = 0;
    double fine = 0;
    double absolute = 0;  // the fine rule on |f|

    // Simpson's fine and coarse rules differ by about 15 times the fine rule's error, hence the
    // division.
    double Error() const { return std::fabs(fine - coarse) / 15; }
    // The fine rule with its error estimate taken out (Richardson).
    double Value() const { return fine + (fine - coarse) / 15; }
};

bool LessError(const Panel& a, const Panel& b) {
    return a.Error() < b.Error();
}

class Refinement {
  public:
    Refinement(const Integrand& f, const SimpsonSettings& settings) : f_(f), settings_(settings) {}

    IntegralEstimate Run(double lower, double upper) {
        const int n = settings_.startIntervals;
        // With n = 1000 over [0, 1], h = 0.001 and values holds the 1001 nodes.
        const double h = (upper - lower) / n;
        std::vector<double> values(static_cast<std::size_t>(n) + 1);
        for (int i = 0; i <= n; ++i) {
            const double x = i == n ? upper : lower + i * h;
            if (!At(x, values[static_cast<std::size_t>(i)])) return Failed(x);
        }
        // A panel spans two intervals, nodes j to j+2 with j+1 as its middle; the last ends at
        // upper exactly, as the last node did, and Add evaluates the quarter points.
        for (int j = 0; j < n; j += 2) {
            const double from = lower + j * h;
            const double to = j + 2 == n ? upper : lower + (j + 2) * h;
            const auto v = [&](int i) { return values[static_cast<std::size_t>(i)]; };
            if (!Add(from, to, v(j), v(j + 1), v(j + 2), 0)) return Failed(lastNode_);
        }
        Resum();
        for (long splits = 1;; ++splits) {
            // A convergence seen in the drifted sums is checked again against fresh sums before
            // the loop ends.
            if (WithinTolerance()) {
                Resum();
                if (WithinTolerance()) break;
            }
            std::pop_heap(panels_.begin(), panels_.end(), LessError);
            const Panel worst = panels_.back();
            panels_.pop_back();
            Take(worst);
            const double middle = (worst.from + worst.to) / 2;
            // Ends when the worst panel was halved deepestSplit times, the evaluations are spent,
            // or its middle is no longer strictly inside it in floating point, so that a split
            // could make no progress.
            if (worst.depth >= settings_.deepestSplit || evaluations_ >= settings_.mostEvaluations ||
                !(std::min(worst.from, worst.to) < middle && middle < std::max(worst.from, worst.to))) {
                return {0, IntegralOutcome::NotConverged, middle};
            }
            const int depth = worst.depth + 1;
            // The halves reuse the parent's values: f[0], f[1], f[2] become the left half's ends
            // and middle, f[2], f[3], f[4] the right's.
            if (!Add(worst.from, middle, worst.f[0], worst.f[1], worst.f[2], depth) ||
                !Add(middle, worst.to, worst.f[2], worst.f[3], worst.f[4], depth)) {
                return Failed(lastNode_);
            }
            if (splits % kResumEvery == 0) Resum();
        }
        double total = 0;
        // The result sums each panel's Richardson-corrected value, not its fine rule.
        for (const Panel& panel : panels_)
            total += panel.Value();
        return {total, IntegralOutcome::Converged, 0};
    }

  private:
    static IntegralEstimate Failed(double x) { return {0, IntegralOutcome::NodeFailed, x}; }

    bool At(double x, double& value) {
        ++evaluations_;
        lastNode_ = x;
        // lastNode_ is set before f runs, so a failure from Add is reported at the node that
        // failed.
        return f_(x, value) && std::isfinite(value);
    }

    // A panel from its ends and middle: its quarter points are evaluated.
    bool Add(double from, double to, double f0, double f2, double f4, int depth) {
        Panel panel;
        panel.from = from;
        panel.to = to;
        panel.depth = depth;
        const double middle = (from + to) / 2;
        panel.f = {f0, 0, f2, 0, f4};
        if (!At((from + middle) / 2, panel.f[1]) || !At((middle + to) / 2, panel.f[3])) return false;
        const double width = to - from;
        const std::array<double, 5>& v = panel.f;
        panel.coarse = width / 6 * (v[0] + 4 * v[2] + v[4]);
        panel.fine = width / 12 * (v[0] + 4 * v[1] + 2 * v[2] + 4 * v[3] + v[4]);
        // |width| keeps the |f| integral non-negative when from > to, so the tolerance test has a
        // positive scale.
        panel.absolute = std::fabs(width) / 12 *
                         (std::fabs(v[0]) + 4 * std::fabs(v[1]) + 2 * std::fabs(v[2]) + 4 * std::fabs(v[3]) +
                          std::fabs(v[4]));
        error_ += panel.Error();
        absolute_ += panel.absolute;
        panels_.push_back(panel);
        std::push_heap(panels_.begin(), panels_.end(), LessError);
        return true;
    }

    void Take(const Panel& panel) {
        error_ -= panel.Error();
        absolute_ -= panel.absolute;
    }

    void Resum() {
        error_ = 0;
        absolute_ = 0;
        for (const Panel& panel : panels_) {
            error_ += panel.Error();
            absolute_ += panel.absolute;
        }
    }

    bool WithinTolerance() const { return error_ <= settings_.relativeTolerance * absolute_; }

    const Integrand& f_;
    const SimpsonSettings& settings_;
    std::vector<Panel> panels_;  // a heap, the largest error on top
    long evaluations_ = 0;
    double lastNode_ = 0;  // the node evaluated last
    double error_ = 0;
    double absolute_ = 0;
};

}  // namespace

IntegralEstimate AdaptiveSimpson(const Integrand& f, double lower, double upper,
                                 const SimpsonSettings& settings) {
    Refinement refinement(f, settings);
    return refinement.Run(lower, upper);
}

}  // namespace areamark
