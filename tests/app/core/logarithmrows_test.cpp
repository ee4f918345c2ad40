#include "app/core/mathtexttranslation.h"
#include "app/core/parametervalues.h"
#include "app/core/windowevaluator.h"
#include "engine/normalize.h"
#include "engine/scripthost.h"

#include <gtest/gtest.h>

#include <cmath>

namespace core {
namespace {

// A row typed in the main program reaches the plot's engine through the markup translation, the
// parameter substitution and the engine's normaliser; the small formulas go to the window's own
// engine. With parameters named after the letters of the names (l, o, g, a), every logarithm keeps its
// name and its meaning: ln natural, log, lg and log10 base 10, xlog to the given base.
TEST(LogarithmRows, TypedRowsKeepTheirLogarithms) {
    ParameterValues parameters;
    for (const char* letter : {"l", "o", "g", "a", "c"})
        parameters.Store(letter, "5");
    WindowEvaluator window(parameters);
    engine::SCForm plot;
    struct Case {
        const char* row;
        double valueAt8;
    };
    const Case cases[] = {
        {"y=log(x)", std::log10(8.0)},   {"y=ln(x)", std::log(8.0)}, {"y=lg(x)", std::log10(8.0)},
        {"y=log10(x)", std::log10(8.0)}, {"y=xlog(x,2)", 3},         {"y=2lg(x)+a", 2 * std::log10(8.0) + 5},
        {"y=loga(x)", std::log10(8.0)},
    };
    for (const Case& c : cases) {
        const std::string text = parameters.SubstituteParameters(TranslateMathText(c.row, false));
        const std::string right = text.substr(text.find('=') + 1);
        EXPECT_NEAR(plot.EvaluateAt(engine::NormalizeExpression(right, false), "x", 8), c.valueAt8, 1e-12)
            << c.row << " -> " << text;
        const std::string typed = std::string(c.row).substr(2);
        if (typed.starts_with("loga")) continue;  // the window's library has no loga
        EXPECT_NEAR(window.EvaluateExpressionAt(typed, "x", 8), c.valueAt8, 1e-12) << typed;
        EXPECT_FALSE(window.EvalErrorFlag()) << typed;
    }
}

}  // namespace
}  // namespace core
