#include "tools/solvers/areamark/simpsonintegral.h"

#include <cmath>
#include <string>
#include <tuple>

#include "engine/formulaengine.h"
#include "engine/normalize.h"
#include "engine/numbertext.h"
#include "tools/common/significanttext.h"
#include "tools/solvers/areamark/splitintegral.h"

namespace areamark {

namespace {

constexpr int kResultDecimals = 4;
// A place is named with this many significant digits; nearer 0 than this share of the bounds, as 0.
constexpr int kPlaceDigits = 5;
constexpr double kZeroPlace = 1e-12;

// Simpson's rule starts from 8000 intervals: with the middles between its nodes it samples a range of
// 1000 every 0.0625, so that a peak narrower than the range's thousandth is found where its sides reach
// a node with a value.
SimpsonSettings Settings() {
    SimpsonSettings settings;
    settings.startIntervals = 8000;
    return settings;
}

// The typed text as the engine reads it: implicit products written out (2x, 3sin(x)), lower case.
std::string Normalized(std::string_view text) {
    return engine::NormalizeExpression(text, true, engine::ToolNormalizer());
}

// The abscissa x as the reason for a failure names it: "x = 1.5708".
std::string PlaceText(double x, double upper, double lower) {
    if (std::fabs(x) <= kZeroPlace * std::fmax(std::fabs(upper), std::fabs(lower))) x = 0;
    return "x = " + tools::SignificantText(x, kPlaceDigits);
}

}  // namespace

std::string SimpsonIntegral::Evaluate(std::string_view integrand, std::string_view upper,
                                      std::string_view lower) {
    why_.clear();
    // A name nothing computes or gives a value to would be read as 0: it is named instead.
    const std::string integrandText = Normalized(integrand);
    const std::string upperText = Normalized(upper);
    const std::string lowerText = Normalized(lower);
    for (const auto& [text, withX, part] : {std::tuple{&integrandText, true, ""},
                                            {&upperText, false, "the upper bound: "},
                                            {&lowerText, false, "the lower bound: "}}) {
        if (const auto unread = tools::UnreadNameOf(*text, withX)) {
            why_ = part + engine::UnreadNameMessage(*unread);
            return kFailText;
        }
    }
    double to = 0;
    double from = 0;
    double integral = 0;
    if (!EvaluateBound(upperText, to)) {
        why_ = "the upper bound has no value";
        return kFailText;
    }
    if (!EvaluateBound(lowerText, from)) {
        why_ = "the lower bound has no value";
        return kFailText;
    }
    if (!Integrate(integrandText, to, from, integral)) return kFailText;
    return engine::RoundedText(integral, kResultDecimals);
}

bool SimpsonIntegral::EvaluateBound(std::string_view text, double& out) {
    // The engine's x holds the last node of the previous run: a bound must not depend on it.
    if (!tools::NamesAreDefined(text, false)) return false;
    engine::DefineConstants(tool_.Engine());
    tool_.EvalErrorFlag() = false;
    return tool_.EvaluateNumber(text, out) && !tool_.EvalErrorFlag();
}

bool SimpsonIntegral::Integrate(std::string_view integrand, double upper, double lower, double& out) {
    engine::ScriptEngine& engine = tool_.Engine();
    const auto program = tools::NamesAreDefined(integrand, true) ? engine.Compile(integrand) : nullptr;
    if (program == nullptr) {
        why_ = "f(x) cannot be read";
        return false;
    }
    const int x = engine.VariableIndex("x");
    const Integrand f = [&](double at, double& value) {
        // The abscissa goes in as its 15-digit text would; a math function's domain error is no value.
        engine.SetNumberAt(x, engine::RoundTripNumber(at));
        tool_.EvalErrorFlag() = false;
        return engine.EvaluateNumber(*program, value) && !tool_.EvalErrorFlag();
    };
    const IntegralEstimate estimate = SplitIntegral(f, lower, upper, Settings());
    out = estimate.value;
    switch (estimate.outcome) {
        case IntegralOutcome::NodeFailed:
            why_ = "no value at " + PlaceText(estimate.where, upper, lower);
            return false;
        case IntegralOutcome::NotConverged:
            why_ = "does not converge near " + PlaceText(estimate.where, upper, lower);
            return false;
        case IntegralOutcome::Converged:
            break;
    }
    if (std::isfinite(out)) return true;
    why_ = "the result is too large";
    return false;
}

}  // namespace areamark
