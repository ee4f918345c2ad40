#include "tools/solvers/slopewise/formulacheck.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/normalize.h"
#include "tools/common/toolengine.h"

namespace slopewise {

namespace {

// Where a formula is tried for a value: near 0 and far out on both sides, off the whole numbers too.
constexpr std::array kProbes = {0.5,  -0.5,  1.5,  -1.5,  0.0,   1.0,    -1.0, 2.0,  -2.0, 3.7, -3.7,
                                10.0, -10.0, 0.01, -0.01, 100.0, -100.0, 1e4,  -1e4, 1e6,  -1e6};

constexpr std::array<std::string_view, 1> kX = {"x"};

}  // namespace

FormulaCheck CheckFormula(std::string_view formula, engine::SCForm& host) {
    const std::string text = engine::NormalizeExpression(formula, true, engine::ToolNormalizer());
    if (text.empty() || host.SC().Compile(text) == nullptr) return {};
    // A function must be one the engine computes here, of its built-ins or the tool's library.
    auto unread = tools::UnreadNameOf(text, true);
    if (!unread) unread = engine::FirstUnreadName(text, kX, &host.SolverMath());
    if (unread) return {FormulaVerdict::Unreadable, std::move(unread)};
    for (const double x : kProbes) {
        const double value = host.EvaluateAt(text, "x", x);
        if (!host.EvalErrorFlag() && std::isfinite(value)) return {FormulaVerdict::Reads, std::nullopt};
    }
    return {FormulaVerdict::NoValue, std::nullopt};
}

}  // namespace slopewise
