#include "tools/solvers/areamark/simpsonintegral.h"

#include <cmath>
#include <utility>

#include "engine/formulaengine.h"
#include "engine/normalize.h"
#include "engine/numbertext.h"
#include "tools/solvers/areamark/adaptivesimpson.h"

namespace areamark {

namespace {

constexpr int kResultDecimals = 4;

// The typed text as the engine reads it: implicit products written out (2x, 3sin(x)), lower case.
std::string Normalized(std::string_view text) {
    return engine::NormalizeExpression(text, true, engine::ToolNormalizer());
}

}  // namespace

std::string SimpsonIntegral::Evaluate(std::string_view integrand, std::string_view upper,
                                      std::string_view lower) {
    tool_.EvalErrorFlag() = false;
    const std::string upperText = Normalized(upper);
    const std::string lowerText = Normalized(lower);
    const std::string integrandText = Normalized(integrand);
    for (const auto& [text, withX] :
         {std::pair{&integrandText, true}, {&upperText, false}, {&lowerText, false}}) {
        if (const auto unread = tools::UnreadNameOf(*text, withX))
            return std::string(kFailText) + " " + engine::UnreadNameMessage(*unread);
    }
    double to = 0;
    double from = 0;
    double integral = 0;
    if (!EvaluateBound(upperText, to) || !EvaluateBound(lowerText, from) ||
        !Integrate(integrandText, to, from, integral) || tool_.EvalErrorFlag()) {
        return kFailText;
    }
    return engine::RoundedText(integral, kResultDecimals);
}

bool SimpsonIntegral::EvaluateBound(std::string_view text, double& out) {
    // The engine's x holds the last node of the previous run: a bound must not depend on it.
    if (!tools::NamesAreDefined(text, false)) return false;
    engine::DefineConstants(tool_.Engine());
    return tool_.EvaluateNumber(text, out);
}

bool SimpsonIntegral::Integrate(std::string_view integrand, double upper, double lower, double& out) {
    if (!tools::NamesAreDefined(integrand, true)) return false;
    engine::ScriptEngine& engine = tool_.Engine();
    const auto program = engine.Compile(integrand);
    if (program == nullptr) return false;
    const int x = engine.VariableIndex("x");
    const Integrand f = [&](double at, double& value) {
        // The abscissa goes in as its 15-digit text would.
        engine.SetNumberAt(x, engine::RoundTripNumber(at));
        return engine.EvaluateNumber(*program, value);
    };
    const IntegralEstimate estimate = AdaptiveSimpson(f, lower, upper);
    out = estimate.value;
    return estimate.outcome == IntegralOutcome::Converged && std::isfinite(out);
}

}  // namespace areamark
