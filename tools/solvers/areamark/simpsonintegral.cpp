#include "tools/solvers/areamark/simpsonintegral.h"

#include <cmath>

#include "engine/lexer.h"
#include "engine/numbertext.h"
#include "engine/textcase.h"
#include "tools/solvers/common/decimaltext.h"

namespace areamark {

namespace {

constexpr int kResultDecimals = 4;

bool MentionsX(std::string_view text) {
    engine::Lexer lexer(text);
    for (engine::Token token = lexer.Next(); token.kind != engine::TokenKind::kEnd; token = lexer.Next()) {
        if (token.kind == engine::TokenKind::kName && engine::EqualsIgnoreCase(token.text, "x")) return true;
    }
    return false;
}

}  // namespace

std::string SimpsonIntegral::Evaluate(std::string_view integrand, std::string_view upper,
                                      std::string_view lower) {
    tool_.EvalErrorFlag() = false;
    double to = 0;
    double from = 0;
    double integral = 0;
    if (!EvaluateBound(upper, to) || !EvaluateBound(lower, from) ||
        !Integrate(integrand, to, from, integral) || tool_.EvalErrorFlag()) {
        return kFailText;
    }
    return solvers::DecimalText(integral, kResultDecimals);
}

bool SimpsonIntegral::EvaluateBound(std::string_view text, double& out) {
    // The engine's x holds the last node of the previous run: a bound must not depend on it.
    if (MentionsX(text)) return false;
    tool_.SetConstants();
    return tool_.EvaluateNumber(text, out);
}

bool SimpsonIntegral::Integrate(std::string_view integrand, double upper, double lower, double& out) {
    engine::ScriptEngine& engine = tool_.Engine();
    const auto program = engine.Compile(integrand);
    if (program == nullptr) return false;
    const int x = engine.VariableIndex("x");
    const double h = (upper - lower) / kIntervals;
    const auto node = [&](int i) { return i == kIntervals ? upper : lower + i * h; };
    bool ok = true;
    const auto f = [&](int i) {
        // The abscissa goes in as its 15-digit text would.
        engine.SetNumberAt(x, engine::RoundTripNumber(node(i)));
        double value = 0;
        if (!engine.EvaluateNumber(*program, value) || !std::isfinite(value)) {
            ok = false;
            return 0.0;
        }
        return value;
    };

    const double first = f(0);
    const double last = f(kIntervals - 1);
    const double s = first + 4 * last + f(kIntervals);
    double a = 0;
    for (int j = 1; j < kIntervals / 2; ++j) {
        const double odd = f(2 * j - 1);
        a += 2 * odd + f(2 * j);
    }
    out = (s + 2 * a) * (h / 3);
    return ok && std::isfinite(out);
}

}  // namespace areamark
