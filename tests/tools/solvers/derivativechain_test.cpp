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
        {"x*exp(x)", 3, {"x*exp(x)+exp(x)", "x*exp(x)+2*exp(x)", "x*exp(x)+3*exp(x)"}},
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

// Every order reaches 20 inside the budget and evaluates like a central difference of the one before (the
// last three: folded constants such as 0.333333333333333, fractional powers, a rational function).
TEST_F(DerivativeChainTest, EachOrderDerivesThePreviousOneUpToTwenty) {
    for (const char* formula :
         {"x^5-3*x^2", "sin(x)", "x^2*sin(x)", "x*exp(x)", "sqrt(x)", "sin(x)*cos(x)", "tan(x)", "ln(x)",
          "1/(1+x^2)", "exp(-x/3)*sin(x/7)", "x^(1/3)", "(x^2+1)^10/(x-3)^5"}) {
        const DerivativeChain chain = DeriveChain(formula, kHighestOrder, host);
        ASSERT_EQ(chain.stop, ChainStop::None)
            << formula << " stopped at order " << chain.failedOrder() << " after "
            << (chain.orders.empty() ? "" : chain.orders.back());
        ASSERT_EQ(chain.orders.size(), static_cast<std::size_t>(kHighestOrder)) << formula;
        for (const double x : {0.3, 0.7, 1.3}) {
            EXPECT_TRUE(probe.DerivesLike(chain.orders[0], formula, x)) << formula;
            for (std::size_t k = 1; k < chain.orders.size(); ++k) {
                EXPECT_LE(chain.orders[k].size(), kLengthBudget);
                EXPECT_TRUE(probe.DerivesLike(chain.orders[k], chain.orders[k - 1], x))
                    << formula << ", order " << k + 1;
            }
        }
    }
}

}  // namespace
}  // namespace slopewise
