#include "app/core/parametervalues.h"

#include <gtest/gtest.h>

namespace core {
namespace {

TEST(ParameterValues, UndefinedParametersAreRemoved) {
    const ParameterValues none;
    EXPECT_EQ(none.SubstituteParameters("a*x+b"), "*x+");
}

TEST(ParameterValues, SubstitutionTable) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> rows;  // parameter rows in row order
        const char* text;
        const char* result;
    };
    const Case cases[] = {
        {{{"a", "2"}, {"b", "3"}}, "a*x+b", "(2)*x+(3)"},
        // Slot b is expanded before slot a, so a value of b may use a, not the other way round.
        {{{"b", "a+1"}, {"a", "2"}}, "b", "((2)+1)"},
        {{{"a", "b+1"}, {"b", "2"}}, "a", "(b+1)"},
        // Values keep their own precedence: with a=1+1, 2a is twice 2 and a^2 is 2 squared.
        {{{"a", "1+1"}}, "2*a", "2*(1+1)"},
        {{{"a", "1+1"}}, "a^2", "(1+1)^2"},
        {{{"a", "-1"}}, "a^2", "(-1)^2"},
        // Greek names before the letters inside them.
        {{{"alpha", "5"}, {"a", "2"}, {"l", "7"}, {"h", "9"}}, "alpha+a", "(5)+(2)"},
        {{{"lambda", "4"}, {"meu", "6"}, {"m", "1"}}, "lambda*meu", "(4)*(6)"},
        // theta and rho are function names: their values are never substituted.
        {{{"theta", "1"}, {"rho", "2"}}, "theta+rho", "theta+rho"},
        // pi survives although it holds no parameter, and a typed ## comes back as pi.
        {{{"a", "2"}}, "pi*a+##", "pi*(2)+pi"},
        {{{"a", "2"}}, "sin(a)+tan(a)", "sin((2))+tan((2))"},
    };
    for (const Case& c : cases) {
        ParameterValues values;
        for (const auto& [name, value] : c.rows)
            values.Store(name, value);
        EXPECT_EQ(values.SubstituteParameters(c.text), c.result) << c.text;
    }
}

TEST(ParameterValues, StoresOnlyUnderTheExactName) {
    ParameterValues values;
    values.Store("A", "2");  // a parameter name in capitals stores nothing
    EXPECT_TRUE(values.Value(0).empty());
    values.Store("a", "2");
    values.Store("a", "5");  // a later row of the same name wins
    EXPECT_EQ(values.Value(0), "5");
    EXPECT_EQ(values.Value(22), "");
}

// A deleted row "a=2" or a parameter of the previous project must not shape the next graph:
// the run and the project load clear the values before they read the rows again.
TEST(ParameterValues, ClearForgetsRowsThatNoLongerExist) {
    ParameterValues values;
    values.Store("a", "2");
    values.Store("alpha", "3");
    EXPECT_EQ(values.SubstituteParameters("a*x"), "(2)*x");
    values.Clear();
    EXPECT_EQ(values.SubstituteParameters("a*x+alpha"), "*x+");
    for (int slot = 0; slot < static_cast<int>(ParamLetters.size()); ++slot)
        EXPECT_TRUE(values.Value(slot).empty());
}

}  // namespace
}  // namespace core
