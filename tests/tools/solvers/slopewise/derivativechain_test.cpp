#include "tools/solvers/slopewise/derivativechain.h"

#include <gtest/gtest.h>

#include "formulaprobe.h"

namespace slopewise {
namespace {

class DerivativeChainTest : public ::testing::Test {
  protected:
    engine::SCForm host{engine::MathFunctions::MemberSet::Program};
    FormulaProbe probe;
};

TEST_F(DerivativeChainTest, AppliesTheRulesOrderAfterOrder) {
    const struct {
        const char* formula;
        int order;
        std::vector<std::string> orders;
    } cases[] = {
        {"x^3", 3, {"3*x^2", "6*x", "6"}},
        {"x^3", 1, {"3*x^2"}},
        {"x^3", 0, {"3*x^2"}},
        {"5", 2, {"0", "0"}},
        {"x*exp(x)", 3, {"(x+1)*exp(x)", "(x+2)*exp(x)", "(x+3)*exp(x)"}},
        // The first order is simplified too: no factor of 1, no ln(e), no "*-".
        {"cos(x)^2", 1, {"-2*cos(x)*sin(x)"}},
        {"sin(x)*e^x", 2, {"(cos(x)+sin(x))*e^x", "2*cos(x)*e^x"}},
        // log is base 10: its slope keeps ln(10) as a factor a student reads.
        {"log(x)", 1, {"1/(x*ln(10))"}},
        // pi stays pi at every order, though the rules fold it with the numbers beside it.
        {"pi*x^2", 2, {"2*x*pi", "2*pi"}},
        {"sin(pi*x)", 4, {"cos(x*pi)*pi", "-pi^2*sin(x*pi)", "-cos(x*pi)*pi^3", "pi^4*sin(x*pi)"}},
        {"x/(2pi)", 1, {"1/(2*pi)"}},
        // Square roots print as sqrt; a sum below the bar has a positive first term.
        {"sqrt(x)", 2, {"1/(2*sqrt(x))", "-1/(4*x^(3/2))"}},
        {"sqrt(x^2+1)", 2, {"x/sqrt(x^2+1)", "1/(x^2+1)^(3/2)"}},
        {"1/(1-x)", 2, {"1/(x-1)^2", "-2/(x-1)^3"}},
    };
    for (const auto& c : cases) {
        const DerivativeChain chain = DeriveChain(c.formula, c.order, host);
        EXPECT_EQ(chain.orders, c.orders) << c.formula << " to order " << c.order;
        EXPECT_EQ(chain.stop, ChainStop::None);
        EXPECT_EQ(chain.failedOrder(), 0);
    }
}

TEST_F(DerivativeChainTest, ContinuesFromAFirstDerivativeAsTyped) {
    const DerivativeChain chain = ContinueChain("2*x+0*x", 3, host);
    EXPECT_EQ(chain.orders, (std::vector<std::string>{"2*x+0*x", "2", "0"}));
}

TEST_F(DerivativeChainTest, StopsAtTheFirstOrderPastTheLengthBudgetKeepingNothingHalfBuilt) {
    // Two hundred distinct factors: no simplification shortens them.
    std::string product = "sin(x+1)";
    for (int i = 2; i <= 200; ++i)
        product += "*sin(x+" + std::to_string(i) + ")";
    const DerivativeChain atOnce = DeriveChain(product, 3, host);
    EXPECT_EQ(atOnce.stop, ChainStop::TooLong);
    EXPECT_TRUE(atOnce.orders.empty());
    EXPECT_EQ(atOnce.failedOrder(), 1);

    // The first derivative fits; the second is past the budget.
    const DerivativeChain later = ContinueChain(product, 3, host);
    EXPECT_EQ(later.stop, ChainStop::TooLong);
    EXPECT_EQ(later.orders, std::vector<std::string>{product});
    EXPECT_EQ(later.failedOrder(), 2);
}

// A part no rule reads, or a nesting deeper than the rules go, ends the chain at that order: no text with a
// part missing is kept.
TEST_F(DerivativeChainTest, StopsAtAnOrderTheRulesCannotComplete) {
    const std::string deep = std::string(1200, '(') + "x" + std::string(1200, ')');
    for (const std::string& formula : {std::string("x+foo(x)"), std::string("sin(x)*fix(x)"), deep}) {
        const DerivativeChain atOnce = DeriveChain(formula, 4, host);
        EXPECT_EQ(atOnce.stop, ChainStop::Failed) << formula.substr(0, 20);
        EXPECT_TRUE(atOnce.orders.empty());
        const DerivativeChain later = ContinueChain(formula, 4, host);
        EXPECT_EQ(later.stop, ChainStop::Failed);
        EXPECT_EQ(later.failedOrder(), 2);
    }
}

// Every order reaches 20 inside the budget, with its numbers written without an E, and evaluates like a
// central difference of the one before (folded constants such as 0.333333333333333, fractional powers,
// rational functions, a power of x with x in its exponent, fractions beside products of functions).
TEST_F(DerivativeChainTest, EachOrderDerivesThePreviousOneUpToTwenty) {
    for (const char* formula :
         {"x^5-3*x^2", "sin(x)", "x^2*sin(x)", "x*exp(x)", "sqrt(x)", "sin(x)*cos(x)", "tan(x)", "ln(x)",
          "log(x)", "x*log(x)", "1/(1+x^2)", "exp(-x/3)*sin(x/7)", "x^(1/3)", "(x^2+1)^10/(x-3)^5", "x^x",
          "sin(x)*e^x", "(x^2+1)/(x-1)+sin(2*x)*cos(3*x)"}) {
        const DerivativeChain chain = DeriveChain(formula, kHighestOrder, host);
        ASSERT_EQ(chain.stop, ChainStop::None)
            << formula << " stopped at order " << chain.failedOrder() << " after "
            << (chain.orders.empty() ? "" : chain.orders.back());
        ASSERT_EQ(chain.orders.size(), static_cast<std::size_t>(kHighestOrder)) << formula;
        for (const double x : {0.3, 0.7, 1.3}) {
            EXPECT_TRUE(probe.DerivesLike(chain.orders[0], formula, x)) << formula;
            for (std::size_t k = 1; k < chain.orders.size(); ++k) {
                EXPECT_LE(chain.orders[k].size(), kLengthBudget);
                EXPECT_EQ(chain.orders[k].find_first_of("E"), std::string::npos)
                    << formula << ", order " << k + 1;
                EXPECT_TRUE(probe.DerivesLike(chain.orders[k], chain.orders[k - 1], x))
                    << formula << ", order " << k + 1;
            }
        }
    }
}

// Simplified between orders, the twentieth derivative is as short as its expression allows.
TEST_F(DerivativeChainTest, TwentiethOrdersAreShort) {
    const struct {
        const char* formula;
        std::size_t longest;
    } cases[] = {
        {"sin(x)*e^x", 20},
        {"ln(x)", 30},
        {"x^22", 30},
        {"2^(999999999+x)", 30},
        {"(x^2+1)/(x-1)+sin(2x)*cos(3x)", 120},
        {"x^x", 6000},
    };
    for (const auto& c : cases) {
        const DerivativeChain chain = DeriveChain(c.formula, kHighestOrder, host);
        ASSERT_EQ(chain.orders.size(), static_cast<std::size_t>(kHighestOrder)) << c.formula;
        EXPECT_LE(chain.orders.back().size(), c.longest) << c.formula << ": " << chain.orders.back();
    }
}

}  // namespace
}  // namespace slopewise
