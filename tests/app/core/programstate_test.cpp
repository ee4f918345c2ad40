/*
 * Checks that a ProgramState's evaluator reads the program's parameter store live: 3*a gives 6
 * while a=2 is stored, then 0 with the error flag set once the store is cleared.
 */
#include "app/core/programstate.h"

#include <gtest/gtest.h>

namespace core {
namespace {

TEST(ProgramState, EvaluatorReadsTheProgramsParameters) {
    ProgramState program;
    program.parameters.Store("a", "2");
    EXPECT_EQ(program.evaluator.EvaluateExpression("3*a"), 6);
    program.parameters.Clear();
    EXPECT_EQ(program.evaluator.EvaluateExpression("3*a"), 0);
    EXPECT_TRUE(program.evaluator.EvalErrorFlag());  // "3*" is no formula
}

}  // namespace
}  // namespace core
