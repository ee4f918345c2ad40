/*
 * Runs the formula pipeline while a comma-decimal process locale is in place and checks that every
 * text it produces still uses a point. Each case pairs a label, the text actually produced and the
 * text expected. The cases cover preparing, normalising, derivatives, number text, numeric values,
 * both root finders and evaluation. If the helper cannot put the locale in place, the test is
 * skipped rather than passed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/derivative.h"
#include "engine/numbertext.h"
#include "engine/numericvalue.h"
#include "engine/preprocess.h"
#include "engine/rootfinder.h"
#include "engine/validate.h"
#include "tests/engine/commadecimallocale.h"

namespace engine {
namespace {

// The engine these cases evaluate on, kept from case to case as a program keeps its own.
SCForm& Host() {
    // A function-local static is built on the first call only, so every later call gets the same
    // engine.
    static SCForm host;
    return host;
}

// Formula text keeps "." as its decimal mark whatever the process locale says.
TEST(CommaDecimalLocale, FormulaTextAndNumbersKeepThePoint) {
    // Declared before the case list, so each call in that list runs while the comma locale is in
    // effect.
    const testsupport::CommaDecimalLocale locale;
    if (!locale.Active()) GTEST_SKIP() << testsupport::CommaDecimalLocale::kSkipReason;

    // Each actual text is computed while this vector is built, so the list must come after the
    // locale line; for example NumberText(-1.25) has to give "-1.25", not "-1,25".
    const std::vector<testsupport::LocaleCase> cases = {
        {"prepare", PrepareFormula("2.5x+0.5"), "2.5*x+0.5"},
        {"normalise pi", NormalizeExpression("3pi", false), "3*(3.14159265358979)"},
        {"normalise tool pi", NormalizeExpression("2pi", false, ToolNormalizer()), "2*(3.14159265358979)"},
        {"normalise exponent", NormalizeExpression("1.8E-15x", false), "1.8e-15*x"},
        {"derivative power", DerivativeOf("x^0.5", Host()), "0.5*x^(-0.5)"},
        {"derivative fold", DerivativeOf("x^2+1e-5*x", Host()), "2*x+1E-05"},
        {"derivative deg", DerivativeOf("deg(x)", Host()), "0.0174532925199433"},
        {"derivative quotient", DerivativeOf("x/2.5", Host()), "0.4"},
        {"number text", NumberText(-1.25), "-1.25"},
        {"numeric value", NumberText(NumericValue("1.5e-3*2", Host())), "0.003"},
        {"numeric value leading", NumberText(NumericValue("2.5)", Host())), "2.5"},
        {"roots", SolveEquation("x^2=2", -10, 10, 0.1, EngineRootFinder(Host())), "-1.414214,1.414214"},
        {"roots of a decimal text", SolveEquation("x^2=0.25", -10, 10, 0.1, EngineRootFinder(Host())),
         "-0.5,0.5"},
        {"tool roots", FindRoots("x^2-2.25", -10, 10, 0.01, Host(), ToolRootScan({})), "-1.5, 1.5"},
        {"evaluation", NumberText(Host().EvaluateAt("x*2.5", "x", 0.5)), "1.25"},
    };
    testsupport::ExpectLocaleCases(cases);
    // The validator takes only a point as the decimal mark: the same product written with a comma
    // is rejected even under this locale.
    EXPECT_TRUE(IsValidExpression("2.5*x", true, false, false));
    EXPECT_FALSE(IsValidExpression("2,5*x", true, false, false));
}

}  // namespace
}  // namespace engine
