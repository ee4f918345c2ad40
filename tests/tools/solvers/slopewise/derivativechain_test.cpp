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
        // log is base 10: its slopes keep ln(10) as a factor a student reads, once.
        {"log(x)", 2, {"1/(x*ln(10))", "-1/(x^2*ln(10))"}},
        // Constants stay constants in exponents; powers of one base are brought together.
        {"x^pi", 2, {"x^(pi-1)*pi", "x^(pi-2)*(pi-1)*pi"}},
        {"2^-x", 3, {"-ln(2)/2^x", "ln(2)^2/2^x", "-ln(2)^3/2^x"}},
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

// A constant prints in one form at every order: ln(10), pi, e, sqrt(2) as they are, never as their
// 15-digit values beside them.
TEST_F(DerivativeChainTest, KeepsConstantsAsTheyAre) {
    for (const char* formula : {"log(x)", "x*log(x)", "log(x^2+1)", "x^pi", "x^e", "x^sqrt(2)", "2^-x",
                                "10^x", "sin(pi*x)", "2^(x^2)", "x^(1/3)"}) {
        const DerivativeChain chain = DeriveChain(formula, 5, host);
        ASSERT_EQ(chain.orders.size(), 5u) << formula;
        for (const std::string& order : chain.orders)
            EXPECT_EQ(order.find('.'), std::string::npos) << formula << ": " << order;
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

// Every printed order, read back by the engine, has the value of the derivative computed apart (sympy),
// up to order 5: ^ groups from the left, so a power standing as an exponent keeps its brackets, and the
// next order is derived from what is printed.
TEST_F(DerivativeChainTest, EveryPrintedOrderReadsBackAsTheDerivative) {
    const struct {
        const char* formula;
        double x;
        double orders[5];
    } cases[] = {
        {"2^(x^2)",
         0.37,
         {0.563985822987535, 1.81357064355332, 2.49393355227906, 8.8216388975485, 18.3541777381464}},
        {"2^(x^2)",
         1.3,
         {5.814863195718, 14.9524173655935, 43.0692115605584, 139.803942298667, 490.778662429391}},
        {"2^(3^x)",
         0.37,
         {3.23751084972997, 7.25859528085328, 20.3408573736408, 68.3088136559589, 264.765353693042}},
        {"2^(3^x)",
         1.3,
         {57.2234558798372, 244.62777846944, 1245.45837812642, 7250.94880991328, 47090.3226708132}},
        {"x^(2^x)",
         0.37,
         {0.719955306555518, 0.430530116211931, 3.57196773548284, -1.32744269287489, 66.1296365812786}},
        {"x^(2^x)",
         1.3,
         {4.46808120234139, 13.2856804348725, 48.4463078670727, 200.394146093023, 931.009450264235}},
        {"x^(x^x)",
         0.37,
         {0.938038780020818, -1.71324593827271, 7.68733867719875, -17.4965616742026, -8.41415134321683}},
        {"x^(x^x)",
         1.3,
         {2.23843858855167, 7.47232231358374, 34.6683842919649, 185.699173414475, 1191.93591813201}},
        {"x^x^2",
         0.37,
         {0.00550801834112278, 2.59005009762879, -6.91064432731443, 79.5176128282459, -680.58853450615}},
        {"x^x^2",
         1.3,
         {4.99421694113626, 15.6523041043546, 52.5436692167283, 190.770450150245, 721.908669506071}},
        {"e^(x^2)",
         0.37,
         {0.848567968865227, 2.92136723983926, 5.55608363294196, 21.6397053274126, 60.462051005821}},
        {"e^(x^2)",
         1.3,
         {14.0906498333411, 47.4746509769494, 179.796691873433, 752.319304732622, 3394.40372729228}},
        {"(x^2+1)^(x/2)",
         0.37,
         {0.189001191054624, 0.954414764751044, 2.02069196672046, -2.39678987874155, 13.5105147809219}},
        {"(x^2+1)^(x/2)",
         1.3,
         {2.13662242259382, 4.00254004369709, 7.11845988466204, 15.2691879948457, 32.719759044195}},
        {"log(x)",
         0.37,
         {1.17376887000879, -3.17234829732105, 17.1478286341678, -139.036448385145, 1503.09673929886}},
        {"log(x)",
         1.3,
         {0.334072678387117, -0.256978983374705, 0.395352282114931, -0.912351420265226, 2.80723513927762}},
        {"x^pi",
         0.37,
         {0.373606012792441, 2.16246457387369, 6.6720369491416, 2.55327409858948, -5.92364660440029}},
        {"x^pi",
         1.3,
         {5.51023497362995, 9.07744518390727, 7.97134210408661, 0.868218062453591, -0.57329597161246}},
        {"2^-x",
         0.37,
         {-0.536345156003589, 0.371766132690872, -0.257688646702352, 0.178616158924043, -0.123807286960648}},
        {"2^-x",
         1.3,
         {-0.281505229218692, 0.195124555945817, -0.135250035811855, 0.0937481809936187,
          -0.0649812873383502}},
        {"sin(x)^(cos(x))",
         0.37,
         {1.07366508873837, -0.141169818394648, -3.14918110633577, -4.7205863520486, 50.7348560536685}},
        {"sin(x)^(cos(x))",
         1.3,
         {0.10894422865993, -0.793160145074982, 2.72062965725427, 2.99626989475846, -20.3571768318936}},
    };
    for (const auto& c : cases) {
        const DerivativeChain chain = DeriveChain(c.formula, 5, host);
        ASSERT_EQ(chain.orders.size(), 5u) << c.formula;
        for (std::size_t k = 0; k < 5; ++k) {
            EXPECT_NEAR(probe.At(chain.orders[k], c.x), c.orders[k],
                        1e-8 * std::fmax(1.0, std::fabs(c.orders[k])))
                << c.formula << ", order " << k + 1 << " at x = " << c.x << ": " << chain.orders[k];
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
