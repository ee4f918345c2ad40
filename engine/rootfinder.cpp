#include "engine/rootfinder.h"

#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include "engine/derivative.h"
#include "engine/numbertext.h"
#include "engine/preprocess.h"
#include "engine/rounding.h"

namespace engine {

namespace {

constexpr std::uint8_t kFunctionSlot = 0;
constexpr std::uint8_t kDerivativeSlot = 1;
constexpr double kStartOffset = 0.012354;  // the first sample lies this far before xFrom
constexpr double kStartSlope = 200;
constexpr double kBisectionWidth = 1e-7;
// A bisection halves its interval at most this often (far more than any interval of doubles needs).
constexpr int kMaxHalvings = 2100;

// The sign of a * b, without the product's overflow.
int ProductSign(double a, double b) {
    const auto sign = [](double v) { return (v > 0) - (v < 0); };
    return sign(a) * sign(b);
}

class RootScan {
  public:
    RootScan(const RootScanOptions& options, SCForm& host, std::shared_ptr<ScriptSlot> function,
             std::shared_ptr<ScriptSlot> derivative)
        : options_(options),
          host_(host),
          function_(std::move(function)),
          derivative_(std::move(derivative)) {}

    std::string Run(double xFrom, double xTo, double step) {
        if (!std::isfinite(xFrom) || !std::isfinite(xTo) || !std::isfinite(step) ||
            std::fabs(step) > std::numeric_limits<float>::max()) {
            return std::string(ErrorDescription(kInvalidProcedureCall));
        }
        const double s = static_cast<float>(step);
        bool& failed = host_.SolverMath().Error;
        failed = false;
        double x = xFrom - kStartOffset;
        double slope = kStartSlope;
        double xPrev = 0;
        double yPrev = 0;
        double slopePrev = 0;
        do {
            rejected_ = false;
            const double y = Value(*function_, x);
            if (x > xFrom) {
                slope = (y - yPrev) / (x - xPrev);
                if (!std::isfinite(slope)) return std::string(ErrorDescription(kOverflow));
                if (ProductSign(yPrev, y) < 0) {
                    failed = false;
                    const double root = RoundToDecimals(Bisect(*function_, xPrev, x, yPrev, y, false), 6);
                    const double check = Value(*function_, root);
                    if (RoundToDecimals(check, 3) == 0 && !failed && !rejected_) Append(root);
                    failed = false;
                }
                if (ProductSign(slopePrev, slope) < 0 && ProductSign(yPrev, slopePrev) <= 0 &&
                    std::fabs(yPrev) < 1) {
                    failed = false;
                    const double a = xPrev - s;
                    const double da = Value(*derivative_, a);
                    const double db = Value(*derivative_, x);
                    const double turn = RoundToDecimals(Bisect(*derivative_, a, x, da, db, true), 4);
                    const double root = RoundToDecimals(turn, 6);
                    const double check = Value(*function_, root);
                    if (RoundToDecimals(check, 5) == 0 && !failed && !rejected_) Append(root);
                    failed = false;
                }
            }
            if (failure_) return failure_->description;
            xPrev = x;
            yPrev = y;
            slopePrev = slope;
            x += s;
            if (options_.afterSample) options_.afterSample();
            if (x <= xPrev && x <= xTo) return std::string(ErrorDescription(kInvalidProcedureCall));
        } while (x <= xTo);
        return list_.empty() ? std::string(options_.noRootsText) : list_;
    }

  private:
    // The slot's value at x; a failed run counts as 0 and sets the solver's flag. A slot that did not
    // compile ends the scan with its error.
    double Value(ScriptSlot& slot, double x) {
        ScriptError error;
        const double value = slot.RunThis(x, 0, 0, &error);
        if (!slot.Loaded()) {
            if (!failure_) failure_ = error;
            return 0;
        }
        if (value == kScriptErrorSentinel) {
            host_.SolverMath().Error = true;
            return 0;
        }
        return value;
    }

    // Halves [a, b] towards the sign change down to the bisection width, measured from a (or, for the
    // derivative, as b - a). Marks the candidate rejected when the function grows towards the middle: a pole.
    double Bisect(ScriptSlot& slot, double a, double b, double fa, double fb, bool measureWhole) {
        for (int halving = 0; halving < kMaxHalvings; ++halving) {
            const double m = (a + b) / 2;
            const double fm = Value(slot, m);
            if (std::fabs(fm) > std::fabs(fa) && std::fabs(fm) > std::fabs(fb)) {
                rejected_ = true;
                return 0;
            }
            const double width = measureWhole ? b - a : m - a;
            if (!(width >= kBisectionWidth) || m == a || m == b) return m;
            if (ProductSign(fm, fa) >= 0) {
                a = m;
                fa = fm;
            } else {
                b = m;
                fb = fm;
            }
        }
        return (a + b) / 2;
    }

    void Append(double root) {
        if (!list_.empty()) list_ += ",";
        if (options_.blankBeforeNonNegative && !(root < 0)) list_ += " ";
        list_ += NumberText(root);
    }

    const RootScanOptions& options_;
    SCForm& host_;
    std::shared_ptr<ScriptSlot> function_;
    std::shared_ptr<ScriptSlot> derivative_;
    bool rejected_ = false;
    std::optional<ScriptError> failure_;
    std::string list_;
};

}  // namespace

RootScanOptions ToolRootScan(std::function<void()> afterSample) {
    RootScanOptions options;
    options.normalizer = &ToolNormalizer();
    options.afterSample = std::move(afterSample);
    options.noRootsText = "No sollution found!";
    options.blankBeforeNonNegative = true;
    return options;
}

std::string FindRoots(std::string_view text, double xFrom, double xTo, double step, SCForm& host,
                      const RootScanOptions& options) {
    if (text.empty() || text.front() == '=') return {};
    const NormalizerProfile& profile = *options.normalizer;
    const std::string solverText = NormalizeExpression(text, false, profile);
    const std::string derivative =
        NormalizeExpression(DerivativeOf(solverText, host, {&profile}), false, profile);
    std::shared_ptr<ScriptSlot> function = host.Init(solverText, kFunctionSlot);
    std::shared_ptr<ScriptSlot> slope = host.Init(derivative, kDerivativeSlot);
    return RootScan(options, host, std::move(function), std::move(slope)).Run(xFrom, xTo, step);
}

const RootFinder& EngineRootFinder() {
    static const RootFinder finder = [](std::string_view text, double xFrom, double xTo, double step) {
        return FindRoots(text, xFrom, xTo, step, SCForm::Instance());
    };
    return finder;
}

std::string SolveEquation(std::string_view equation, double xFrom, double xTo, double step,
                          const RootFinder& finder) {
    if (CountOf(equation, "=") != 1.0) return {};
    const std::size_t split = equation.find('=');
    std::string text(equation.substr(0, split));
    text.append("-(").append(equation.substr(split + 1)).append(")");
    return finder(text, xFrom, xTo, step);
}

}  // namespace engine
