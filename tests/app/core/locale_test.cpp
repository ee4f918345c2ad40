/*
 * Checks under a comma-decimal locale that the text rules and the window's evaluator still read
 * and write "." as the decimal mark. Every case runs against one evaluator, so a variable set by
 * one evaluation stays set for the next.
 */
#include "app/core/domainclauses.h"
#include "app/core/implicitmultiplication.h"
#include "app/core/mathtexttranslation.h"
#include "app/core/parametervalues.h"
#include "app/core/windowevaluator.h"
#include "engine/numbertext.h"
#include "tests/engine/commadecimallocale.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace core {
namespace {

// The row language and the window's evaluations keep "." as decimal mark under a locale with ",".
TEST(CommaDecimalLocale, RowTextAndEvaluationsKeepThePoint) {
    const testsupport::CommaDecimalLocale locale;
    // Without such a locale on the machine the checks would prove nothing, so the test is skipped.
    if (!locale.Active()) GTEST_SKIP() << testsupport::CommaDecimalLocale::kSkipReason;

    ParameterValues parameters;
    parameters.Store("a", "0.5");
    WindowEvaluator evaluator{parameters};
    const auto value = [](double number) { return engine::NumberText(number); };
    // A braced list is built left to right, so "evaluate at" sets x to 0.5 before "variable kept",
    // which then gives 0.5+0.25=0.75; a holds 0.5, so 3*a gives 1.5.
    const std::vector<testsupport::LocaleCase> cases = {
        {"implicit products", InsertImplicitMultiplication("1.5x+x.5"), "1.5*x+x^.5"},
        {"declare", InequalityToDeclare("y=x;0.5<=x<2.5"), "declare(y=x,domain(x,0.5,2.5,3))"},
        {"translation", TranslateMathText("declare(y=x,domain(x,0.5,2.5,1))", false), "y=x;0.5<=x<=2.5"},
        {"domain kind", DomainToInequality("domain(x,-1.5,1.5,2.0)").value_or("failed"), "-1.5<x<=1.5"},
        {"parameter", parameters.SubstituteParameters("2*a"), "2*(0.5)"},
        {"evaluate", value(evaluator.EvaluateExpression("2.5pi")), "7.85398163397447"},
        {"evaluate parameter", value(evaluator.EvaluateExpression("3*a")), "1.5"},
        {"evaluate at", value(evaluator.EvaluateExpressionAt("x^2", "x", 0.5)), "0.25"},
        {"variable kept", value(evaluator.EvaluateExpression("x+0.25")), "0.75"},
    };
    testsupport::ExpectLocaleCases(cases);
    // No evaluation above may have failed on a decimal point.
    EXPECT_FALSE(evaluator.EvalErrorFlag());
    // The point in 0.5x must not make the text unreadable.
    EXPECT_TRUE(evaluator.CanEvaluate("0.5x"));
}

}  // namespace
}  // namespace core
