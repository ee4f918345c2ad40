#include "engine/rootfinder.h"

#include <algorithm>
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
// A refined turn is narrowed to this share of x (the precision of doubles, nearly) in at most so many
// golden sections (each keeps 0.618 of the bracket).
constexpr double kTurnWidth = 4e-16;
constexpr int kMaxTurnSteps = 200;
// The curve touches 0 at a refined turn whose least distance from the axis is at most this share of the
// larger at the turn's ends: rounding, for a double root or a corner.
constexpr double kTouchShare = 1e-8;

// The sign of a * b, without the product's overflow.
int ProductSign(double a, double b) {
    const auto sign = [](double v) { return (v > 0) - (v < 0); };
    return sign(a) * sign(b);
}

constexpr double kCheckLimit = 5e-4;            // the tools' check: |f| at the bisection's result ...
constexpr double kCheckBracketFraction = 1e-3;  // ... or this fraction of the larger bracket value

class RootScan {
  public:
    RootScan(const RootScanOptions& options, SCForm& host, std::shared_ptr<ScriptSlot> function,
             std::shared_ptr<ScriptSlot> derivative)
        : options_(options),
          host_(host),
          function_(std::move(function)),
          derivative_(std::move(derivative)) {}

    RootScanResult Run(double xFrom, double xTo, double step) {
        if (!std::isfinite(xFrom) || !std::isfinite(xTo) || !std::isfinite(step) ||
            std::fabs(step) > std::numeric_limits<float>::max()) {
            return Failed(ErrorDescription(kInvalidProcedureCall));
        }
        xFrom_ = xFrom;
        xTo_ = xTo;
        const double s = static_cast<float>(step);
        bool& failed = host_.SolverMath().Error;
        failed = false;
        double x = xFrom - kStartOffset;
        double slope = kStartSlope;
        double xPrev = 0;
        double yPrev = 0;
        double slopePrev = 0;
        bool goOn = true;
        do {
            rejected_ = false;
            const double y = Value(*function_, x);
            if (x > xFrom) {
                slope = (y - yPrev) / (x - xPrev);
                if (!std::isfinite(slope)) return Failed(ErrorDescription(kOverflow));
                if (ProductSign(yPrev, y) < 0) {
                    failed = false;
                    SignChange(xPrev, x, yPrev, y);
                    failed = false;
                }
                const bool turned = ProductSign(slopePrev, slope) < 0 && ProductSign(yPrev, slopePrev) <= 0;
                if (turned && options_.refineTurns) {
                    failed = false;
                    RefineTurn(xPrev - s, x, yPrev, y);
                    failed = false;
                } else if (turned && std::fabs(yPrev) < 1) {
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
            if (failure_) return Failed(failure_->description);
            xPrev = x;
            yPrev = y;
            slopePrev = slope;
            x += s;
            if (options_.afterSample && !options_.afterSample()) {
                result_.status = RootScanStatus::Cancelled;
                return std::move(result_);
            }
            // The closed range goes on to the first sample past xTo.
            goOn = options_.closedRange ? xPrev <= xTo : x <= xTo;
            if (x <= xPrev && goOn) return Failed(ErrorDescription(kInvalidProcedureCall));
        } while (goOn);
        result_.status = result_.roots.empty() ? RootScanStatus::NoRoots : RootScanStatus::Roots;
        return std::move(result_);
    }

  private:
    RootScanResult Failed(std::string_view description) {
        result_.status = RootScanStatus::Error;
        result_.errorText = std::string(description);
        return std::move(result_);
    }

    // Bisects a sign change of the function between two samples; lists it as a root when the function
    // is near 0 there, as a pole when it grew towards the middle.
    void SignChange(double a, double b, double fa, double fb) {
        const double found = Bisect(*function_, a, b, fa, fb, false);
        if (rejected_) {
            if (InRange(RoundToDecimals(found, 6)))
                result_.rejectedPoles.push_back(RoundToDecimals(found, 6));
            return;
        }
        const double root = RoundToDecimals(found, 6);
        bool nearZero = false;
        if (options_.bracketRelativeCheck) {
            const double check = std::fabs(Value(*function_, found));
            nearZero = check <= kCheckLimit ||
                       check <= kCheckBracketFraction * std::max(std::fabs(fa), std::fabs(fb));
        } else {
            nearZero = RoundToDecimals(Value(*function_, root), 3) == 0;
        }
        if (nearZero && !host_.SolverMath().Error) {
            Append(root);
        } else if (!nearZero && InRange(root)) {
            result_.rejectedSteps.push_back(root);
        }
    }

    // Seeks the least distance from the axis of a curve that turns between a and b, beside the sample
    // whose value is `near`, and lists the roots that brings (see RootScanOptions::refineTurns). Only a
    // turn with no sign change at its samples: a crossing there is the sign change's.
    void RefineTurn(double a, double b, double near, double fb) {
        const int side = near != 0 ? ProductSign(near, 1) : ProductSign(fb, 1);
        const double fa = Value(*function_, a);
        if (side == 0 || ProductSign(fa, side) < 0 || ProductSign(fb, side) < 0 || host_.SolverMath().Error)
            return;
        // The distance from the axis on the samples' side: below 0 across it.
        const auto distance = [&](double x) {
            const double value = Value(*function_, x);
            return host_.SolverMath().Error || std::isnan(value) ? std::numeric_limits<double>::infinity()
                                                                 : side * value;
        };
        const TurnLow low = LeastOf(distance, a, b);
        if (low.value < 0) {
            const double across = side * low.value;
            rejected_ = false;
            SignChange(a, low.x, fa, across);
            rejected_ = false;
            SignChange(low.x, b, across, fb);
        } else if (low.value <= kTouchShare * std::max(side * fa, side * fb)) {
            const double root = RoundToDecimals(low.x, 6);
            Value(*function_, root);
            if (!host_.SolverMath().Error) Append(root);
        }
    }

    struct TurnLow {
        double x = 0;
        double value = 0;
    };
    // The least of g on [a, b] by golden section, down to the precision of x; stops at the first value
    // below 0.
    template <typename G>
    static TurnLow LeastOf(const G& g, double a, double b) {
        constexpr double kGolden = 0.3819660112501051;
        double c = a + kGolden * (b - a);
        double d = b - kGolden * (b - a);
        double gc = g(c);
        double gd = g(d);
        for (int step = 0; step < kMaxTurnSteps && gc >= 0 && gd >= 0; ++step) {
            if (!(b - a > kTurnWidth * std::max(1.0, std::fabs(a))) || !(a < c && c < d && d < b)) break;
            if (gc <= gd) {
                b = d;
                d = c;
                gd = gc;
                c = a + kGolden * (b - a);
                gc = g(c);
            } else {
                a = c;
                c = d;
                gc = gd;
                d = b - kGolden * (b - a);
                gd = g(d);
            }
        }
        return gc <= gd ? TurnLow{c, gc} : TurnLow{d, gd};
    }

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
    // derivative, as b - a). Marks the candidate rejected when the function grows towards the middle (a
    // pole), and goes on halving to locate it.
    double Bisect(ScriptSlot& slot, double a, double b, double fa, double fb, bool measureWhole) {
        for (int halving = 0; halving < kMaxHalvings; ++halving) {
            const double m = (a + b) / 2;
            const double fm = Value(slot, m);
            if (std::fabs(fm) > std::fabs(fa) && std::fabs(fm) > std::fabs(fb)) rejected_ = true;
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

    bool InRange(double x) const { return !options_.closedRange || (x >= xFrom_ && x <= xTo_); }

    void Append(double root) {
        if (!InRange(root)) return;
        // A refined turn's bracket overlaps the step before it: a root listed there is not listed again.
        if (options_.refineTurns && !result_.roots.empty() && !(root > result_.roots.back())) return;
        result_.roots.push_back(root);
        if (options_.onRoot) options_.onRoot(root);
    }

    const RootScanOptions& options_;
    SCForm& host_;
    std::shared_ptr<ScriptSlot> function_;
    std::shared_ptr<ScriptSlot> derivative_;
    double xFrom_ = 0;
    double xTo_ = 0;
    bool rejected_ = false;
    std::optional<ScriptError> failure_;
    RootScanResult result_;
};

std::string RootText(double root, const RootScanOptions& options) {
    std::string text = options.blankBeforeNonNegative && !(root < 0) ? " " : "";
    return text + (options.fixedDecimals ? DecimalText(root, 6) : NumberText(root));
}

// lhs=rhs as lhs-(rhs).
std::string DifferenceText(std::string_view equation) {
    const std::size_t split = equation.find('=');
    std::string text(equation.substr(0, split));
    text.append("-(").append(equation.substr(split + 1)).append(")");
    return text;
}

}  // namespace

RootScanOptions ToolRootScan(std::function<bool()> afterSample) {
    RootScanOptions options;
    options.normalizer = &ToolNormalizer();
    options.afterSample = std::move(afterSample);
    options.noRootsText = "No sollution found!";
    options.blankBeforeNonNegative = true;
    options.fixedDecimals = true;
    options.closedRange = true;
    options.bracketRelativeCheck = true;
    options.refineTurns = true;
    return options;
}

RootScanResult ScanRoots(std::string_view text, double xFrom, double xTo, double step, SCForm& host,
                         const RootScanOptions& options) {
    if (text.empty() || text.front() == '=') return {RootScanStatus::InvalidText, {}, {}, {}, {}};
    const NormalizerProfile& profile = *options.normalizer;
    const std::string solverText = NormalizeExpression(text, false, profile);
    const std::string derivative =
        NormalizeExpression(DerivativeOf(solverText, host, {&profile}), false, profile);
    std::shared_ptr<ScriptSlot> function = host.Init(solverText, kFunctionSlot);
    std::shared_ptr<ScriptSlot> slope = host.Init(derivative, kDerivativeSlot);
    return RootScan(options, host, std::move(function), std::move(slope)).Run(xFrom, xTo, step);
}

RootScanResult ScanEquation(std::string_view equation, double xFrom, double xTo, double step, SCForm& host,
                            const RootScanOptions& options) {
    if (CountOf(equation, "=") != 1.0) return {RootScanStatus::InvalidText, {}, {}, {}, {}};
    return ScanRoots(DifferenceText(equation), xFrom, xTo, step, host, options);
}

std::string FindRoots(std::string_view text, double xFrom, double xTo, double step, SCForm& host,
                      const RootScanOptions& options) {
    const RootScanResult result = ScanRoots(text, xFrom, xTo, step, host, options);
    switch (result.status) {
        case RootScanStatus::Roots: {
            std::string list;
            for (const double root : result.roots) {
                if (!list.empty()) list += ",";
                list += RootText(root, options);
            }
            return list;
        }
        case RootScanStatus::NoRoots:
            return std::string(options.noRootsText);
        case RootScanStatus::Error:
            return result.errorText;
        case RootScanStatus::InvalidText:
        case RootScanStatus::Cancelled:
            break;
    }
    return {};
}

RootFinder EngineRootFinder(SCForm& host) {
    return [&host](std::string_view text, double xFrom, double xTo, double step) {
        return FindRoots(text, xFrom, xTo, step, host);
    };
}

std::string SolveEquation(std::string_view equation, double xFrom, double xTo, double step,
                          const RootFinder& finder) {
    if (CountOf(equation, "=") != 1.0) return {};
    return finder(DifferenceText(equation), xFrom, xTo, step);
}

}  // namespace engine
