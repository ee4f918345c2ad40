#include "plot/curves/curvesampler.h"

#include "engine/scripthost.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// A sample sees the same value as an evaluation of the formula at that value: the variable's value
// goes through its 15-digit text, so a value just below a step of [x] lands on the step.
TEST(SampleFormulaTest, AgreesWithEvaluateAtAtAStep) {
    const double justBelowOne = 0.9999999999999999;
    engine::SCForm host;
    plot::SampleFormula sample(host, "fix(x)", "x");
    ASSERT_TRUE(sample.At(justBelowOne).has_value());
    EXPECT_EQ(*sample.At(justBelowOne), 1.0);
    EXPECT_EQ(*sample.At(justBelowOne), host.EvaluateAt("fix(x)", "x", justBelowOne));
    EXPECT_EQ(*sample.At(0.5), 0.0);
}

TEST(SampleFormulaTest, FailsWhereTheValueHasNoText) {
    engine::SCForm host;
    plot::SampleFormula sample(host, "x", "x");
    EXPECT_FALSE(sample.At(std::numeric_limits<double>::infinity()).has_value());
    EXPECT_FALSE(sample.At(std::numeric_limits<double>::max()).has_value());
    EXPECT_TRUE(host.EvalErrorFlag());
    EXPECT_EQ(*sample.At(2.5), 2.5);
}

}  // namespace
