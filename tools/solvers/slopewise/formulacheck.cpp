#include "tools/solvers/slopewise/formulacheck.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/builtins.h"
#include "engine/lexer.h"
#include "engine/normalize.h"
#include "tools/common/toolengine.h"

namespace slopewise {

namespace {

// Where a formula is tried for a value: near 0 and far out on both sides, off the whole numbers too.
constexpr std::array kProbes = {0.5,  -0.5,  1.5,  -1.5,  0.0,   1.0,    -1.0, 2.0,  -2.0, 3.7, -3.7,
                                10.0, -10.0, 0.01, -0.01, 100.0, -100.0, 1e4,  -1e4, 1e6,  -1e6};

// Whether every function the text calls is one the engine knows.
bool CallsAreKnown(std::string_view text, engine::SCForm& host) {
    engine::Lexer lexer(text);
    engine::Token token = lexer.Next();
    while (token.kind != engine::TokenKind::kEnd) {
        const engine::Token next = lexer.Next();
        engine::Builtin builtin{};
        if (token.kind == engine::TokenKind::kName && next.kind == engine::TokenKind::kOpen &&
            !engine::FindBuiltin(token.text, builtin) && host.SolverMath().FindMember(token.text) < 0) {
            return false;
        }
        token = next;
    }
    return true;
}

}  // namespace

FormulaVerdict CheckFormula(std::string_view formula, engine::SCForm& host) {
    const std::string text = engine::NormalizeExpression(formula, true, engine::ToolNormalizer());
    if (text.empty() || host.SC().Compile(text) == nullptr || !tools::NamesAreDefined(text, true) ||
        !CallsAreKnown(text, host)) {
        return FormulaVerdict::Unreadable;
    }
    for (const double x : kProbes) {
        const double value = host.EvaluateAt(text, "x", x);
        if (!host.EvalErrorFlag() && std::isfinite(value)) return FormulaVerdict::Reads;
    }
    return FormulaVerdict::NoValue;
}

}  // namespace slopewise
