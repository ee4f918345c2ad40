#include "tools/solvers/areamark/tanhsinh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace areamark {

namespace {

using std::numbers::pi;

// The step in t goes from 1 down to 1/128; two estimates are compared from the step 1/8 on.
constexpr int kLevels = 8;
constexpr int kFirstComparedLevel = 3;
// Beyond it every node lies on an end.
constexpr double kFarthest = 8;
// A node nearer a nonzero end than this share of its size reads, in 15 significant digits, too close
// to the end to be told apart from it.
constexpr double kResolution = 1e-13;
// A node without a value this near an end (a share of the range) counts as the end: its value was lost
// in the last digits (sin(x)^2/x^2 where x^2 underflows).
constexpr double kNearEnd = 1e-8;
// Of the larger of 1 and the integral of |f|: how far two estimates may differ, and how large the
// weighted integrand at the outermost nodes may stay.
constexpr double kAgreement = 1e-8;
constexpr double kNegligibleTail = 1e-5;

struct Node {
    double x = 0;
    double distance = 0;  // from the end it lies towards
    double weight = 0;
};

class Rule {
  public:
    Rule(const Integrand& f, double from, double to) : f_(f), from_(from), to_(to), half_((to - from) / 2) {}

    IntegralEstimate Run() {
        double value = 0;
        const Node middle = At(0);
        if (!Value(middle.x, value)) return {0, IntegralOutcome::NodeFailed, middle.x};
        sum_ = value * middle.weight;
        absolute_ = std::fabs(sum_);
        limit_ = {Reach(-1), Reach(1)};
        double previous = 0;
        for (int level = 0; level < kLevels; ++level) {
            const double h = std::ldexp(1.0, -level);
            for (int side = 0; side < 2; ++side) {
                const IntegralEstimate failed = AddSide(side, h, level == 0 ? 1 : 2);
                if (failed.outcome != IntegralOutcome::Converged) return failed;
            }
            const double estimate = h * sum_;
            const double scale = std::max(1.0, h * absolute_);
            const double tail = std::max(tail_[0], tail_[1]);
            if (level >= kFirstComparedLevel && tail <= kNegligibleTail * scale &&
                std::fabs(estimate - previous) <= std::max(kAgreement * scale, h * tail)) {
                return {estimate, IntegralOutcome::Converged, 0};
            }
            previous = estimate;
        }
        return {0, IntegralOutcome::NotConverged, tail_[0] >= tail_[1] ? from_ : to_};
    }

  private:
    // The node at t: towards `to` for t > 0, towards `from` for t < 0.
    Node At(double t) const {
        const double u = pi / 2 * std::sinh(std::fabs(t));
        const double e = std::exp(-2 * u);
        const double distance = half_ * 2 * e / (1 + e);
        const double weight = half_ * pi / 2 * std::cosh(t) * 4 * e / ((1 + e) * (1 + e));
        return {t > 0 ? to_ - distance : from_ + distance, distance, weight};
    }

    bool Unresolved(const Node& node, double end) const {
        return node.distance <= kResolution * std::fabs(end) ||
               node.distance < std::numeric_limits<double>::min() ||
               node.weight < std::numeric_limits<double>::min();
    }

    // How far in t the nodes of one side stay apart from their end (-1 towards `from`, 1 towards `to`).
    double Reach(int direction) const {
        const double end = direction > 0 ? to_ : from_;
        double near = 0;
        double far = kFarthest;
        if (!Unresolved(At(direction * far), end)) return far;
        for (int i = 0; i < 60; ++i) {
            const double t = (near + far) / 2;
            (Unresolved(At(direction * t), end) ? far : near) = t;
        }
        return far;
    }

    bool Value(double x, double& value) const { return f_(x, value) && std::isfinite(value); }

    // The nodes of one side at this level: every multiple of h at the first, the odd ones after it.
    IntegralEstimate AddSide(int side, double h, int stride) {
        const double direction = side == 0 ? -1 : 1;
        for (int k = 1; k * h < limit_[side]; k += stride) {
            const Node node = At(direction * k * h);
            double value = 0;
            if (!Value(node.x, value)) {
                if (node.distance > kNearEnd * (to_ - from_)) return {0, IntegralOutcome::NodeFailed, node.x};
                limit_[side] = k * h;
                break;
            }
            const double term = value * node.weight;
            sum_ += term;
            absolute_ += std::fabs(term);
            if (k * h > outermost_[side]) {
                outermost_[side] = k * h;
                tail_[side] = std::fabs(term);
            }
        }
        return {};
    }

    const Integrand& f_;
    const double from_;
    const double to_;
    const double half_;
    double sum_ = 0;
    double absolute_ = 0;
    std::array<double, 2> limit_{};
    std::array<double, 2> outermost_{};
    std::array<double, 2> tail_{};
};

}  // namespace

IntegralEstimate TanhSinh(const Integrand& f, double from, double to) {
    Rule rule(f, from, to);
    return rule.Run();
}

}  // namespace areamark
