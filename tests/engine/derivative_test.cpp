#include "engine/derivative.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <cmath>
#include <string>
#include <vector>

namespace engine {
namespace {

// The engine these cases evaluate on, kept from case to case as a program keeps its own.
SCForm& Host() {
    static SCForm host;
    return host;
}

struct DerivativeCase {
    const char* formula;
    const char* expected;
};

void ExpectDerivatives(const std::vector<DerivativeCase>& cases) {
    for (const DerivativeCase& c : cases)
        EXPECT_EQ(DerivativeOf(c.formula, Host()), c.expected) << c.formula;
}

TEST(Derivative, TextsOfTheRules) {
    const std::vector<DerivativeCase> cases = {
        {"x^2", "2*x"},
        {"x^3", "3*x^2"},
        {"3*x^2", "3*2*x"},
        {"2*x", "2"},
        {"x^2+3*x", "2*x+3"},
        {"x^2-4", "2*x"},
        {"x^2-3+x-1", "2*x+1"},
        {"-x^2", "-2*x"},
        {"x*sin(x)", "x*cos(x)+sin(x)"},
        {"sin(x)/x", "(x*cos(x)-sin(x))/x^2"},
        {"1/x", "(-1)/x^2"},
        {"sin(2*x)", "cos(2*x)*2"},
        {"cos(x^2)", "-sin(x^2)*(2*x)"},
        {"ln(x^2+1)", "1/(x^2+1)*(2*x)"},
        {"2^x", "2^x*(ln(2))"},
        {"x^x", "x^x*(ln(x)+x/x)"},
        {"(x+1)^2", "2*(x+1)*(1)"},
        {"x^(-1)", "(-1)*x^(-2)"},
        {"asinh(x)", "1/sqr(x^2+1)"},
        {"acosh(2*x)", "1/sqr((2*x)^2-1)*2"},
        {"asec(x)", "1/(abs(x)*sqr(x^2-1))"},
        {"(x^2+1)", "(2*x)"},
        {"5", "0"},
        {"2X", "2"},
        {"x^0.5", "0.5*x^(-0.5)"},
    };
    ExpectDerivatives(cases);
}

// A minus applies to its whole term; the terms after it keep their own signs.
TEST(Derivative, DifferenceFollowedByMoreTerms) {
    const std::vector<DerivativeCase> cases = {
        {"x^2-x*sin(x)+1", "2*x-(x*cos(x)+sin(x))"},
        {"x-x+x", "1"},
        {"x-x^2+x", "1-2*x+1"},
        {"3-x^2-x+5", "-2*x-1"},
        {"x-2+x", "2"},
    };
    ExpectDerivatives(cases);
}

// A sign right after "^", "*" or "/" belongs to its operand.
TEST(Derivative, SignAfterOperatorBelongsToOperand) {
    const std::vector<DerivativeCase> cases = {
        {"x^-1", "(-1)*x^(-2)"}, {"x^-2+x", "(-2)*x^(-3)+1"}, {"2*-x", "-2"},
        {"x/-2", "-0.5"},        {"1/-x", "(-(-1))/(-x)^2"},
    };
    ExpectDerivatives(cases);
}

TEST(Derivative, RulesForExpLogDegAndTheCosecFamily) {
    const std::vector<DerivativeCase> cases = {
        {"exp(x)", "exp(x)"},
        {"exp(2*x)", "exp(2*x)*2"},
        {"exp(2)", "0"},
        {"sin(x-x)", "0"},
        {"log(x)", "1/(x*ln(10))"},
        {"log(x^2)", "1/((x^2)*ln(10))*(2*x)"},
        {"lg(x^2)", "1/((x^2)*ln(10))*(2*x)"},
        {"deg(x)", "0.0174532925199433"},
        {"deg(3*x)", "0.0174532925199433*3"},
        {"cosec(x)", "-cosec(x)*cot(x)"},
        {"acosec(x)", "-1/(abs(x)*sqr(x^2-1))"},
        {"cosech(x)", "-cosech(x)*coth(x)"},
        {"acosech(x)", "-1/(abs(x)*sqr(1+x^2))"},
    };
    ExpectDerivatives(cases);
}

TEST(Derivative, ExponentNumbersStayNumbers) {
    EXPECT_EQ(DerivativeOf("1.8E-15*x", Host()), "1.8E-15");
    EXPECT_EQ(DerivativeOf("x^2+1e-5*x", Host()), "2*x+1E-05");
}

// A program may write the parts without x itself instead of their values: here it marks what the rules
// hand it (a constant factor, the exponent of a power and that exponent less 1).
TEST(Derivative, AProgramMayWriteItsConstantsItself) {
    DerivativeOptions options;
    options.foldConstant = [](std::string_view constant) { return "{" + std::string(constant) + "}"; };
    const DerivativeCase cases[] = {
        {"x*ln(10)", "{ln(10)}"},
        {"x^3", "{3}*x^({3-1})"},
        {"x^2+3*x", "{2}*x^({2-1})+{3}"},
        {"x/(2*3)", "{(2*3)/(2*3)^2}"},
    };
    for (const DerivativeCase& c : cases)
        EXPECT_EQ(DerivativeOf(c.formula, Host(), options), c.expected) << c.formula;
}

TEST(Derivative, LongTextsAreDifferentiatedWhole) {
    std::string formula = "x^2";
    std::string expected = "2*x";
    for (int term = 0; term < 120; ++term) {
        formula += "+x^2";
        expected += "+2*x";
    }
    ASSERT_GT(formula.size(), 256u);
    EXPECT_EQ(DerivativeOf(formula, Host()), expected);
    const std::string nested = "(" + formula + ")";
    EXPECT_EQ(DerivativeOf("sin" + nested, Host()), "cos" + nested + "*(" + expected + ")");
}

std::string Repeated(std::string_view part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += part;
    return text;
}

// Sums and products are walked, not nested: their length is no depth.
TEST(Derivative, LongSumsAndProductsKeepEveryTerm) {
    SCForm host;
    struct LongCase {
        std::string formula;
        std::string expected;
    };
    const std::vector<LongCase> cases = {
        {"x" + Repeated("+x", 1000), "1001"},
        {"x" + Repeated("-x", 1000) + "+x", "-998"},
        {Repeated("x^2+", 1500) + "x", Repeated("2*x+", 1500) + "1"},
        {"x" + Repeated("*1", 1500), "1"},
        {"x" + Repeated("/1", 1500), "1"},
        {"3" + Repeated("*2", 20) + "*x", "3145728"},
    };
    for (const LongCase& c : cases)
        EXPECT_EQ(DerivativeOf(c.formula, host), c.expected) << c.formula.substr(0, 40);
}

// A derivative that cannot be built whole fails as a whole: the empty text, never a text with a part
// missing or a bracket left empty.
TEST(Derivative, FailsWholeAtTheNestingCapAndTheLengthBudget) {
    SCForm host;
    const std::string deep = Repeated("(", 1200) + "x" + Repeated(")", 1200);
    EXPECT_EQ(DerivativeOf(deep, host), "");
    EXPECT_EQ(DerivativeOf("x^2+" + deep, host), "");
    EXPECT_EQ(DerivativeOf("sin(" + deep + ")", host), "");

    const DerivativeOptions nine{&EngineNormalizer(), 9};
    EXPECT_EQ(DerivativeOf("x^2+x^3", host, nine), "2*x+3*x^2");
    const DerivativeOptions eight{&EngineNormalizer(), 8};
    EXPECT_EQ(DerivativeOf("x^2+x^3", host, eight), "");
    EXPECT_EQ(DerivativeOf("x*x*x", host, eight), "");

    // Products and nestings whose derivatives grow fast stay within the budget or fail; a text longer
    // than the budget fails at once.
    std::string factors = "(x+1)";
    for (int i = 2; i <= 80; ++i)
        factors += "*(x+" + std::to_string(i) + ")";
    std::string secants = "x";
    for (int i = 0; i < 199; ++i)
        secants = "sec(" + secants + ")";
    for (const std::string& text : {factors, secants}) {
        const std::string derivative = DerivativeOf(text, host);
        EXPECT_LE(derivative.size(), Compiler::kMaxTextLength) << text.substr(0, 40);
        const DerivativeOptions small{&EngineNormalizer(), 20000};
        EXPECT_TRUE(DerivativeOf(text, host, small).empty()) << text.substr(0, 40);
    }
    EXPECT_TRUE(DerivativeOf("x" + Repeated("*x", 600000), host).empty());
}

// Runs `work` on a thread with a stack of the given size, as a program with less stack than a main thread
// would.
void OnStackOf(std::size_t bytes, void (*work)()) {
    pthread_attr_t attributes;
    ASSERT_EQ(pthread_attr_init(&attributes), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&attributes, bytes), 0);
    pthread_t thread;
    ASSERT_EQ(pthread_create(
                  &thread, &attributes,
                  [](void* argument) -> void* {
                      reinterpret_cast<void (*)()>(argument)();
                      return nullptr;
                  },
                  reinterpret_cast<void*>(work)),
              0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

// (x+1)*(x+2)*...*(x+n): its derivative is n terms of n factors.
std::string Factors(int n) {
    std::string text = "(x+1)";
    for (int i = 2; i <= n; ++i)
        text += "*(x+" + std::to_string(i) + ")";
    return text;
}

std::string Secants(int depth) {
    return Repeated("sec(", depth) + "x" + Repeated(")", depth);
}

// The nesting cap holds with room to spare in every build, the sanitizer build included: the deepest
// text it lets through and a text far deeper both end well within half a thread's usual 8 MB of stack.
TEST(Derivative, TheNestingCapLeavesRoomOnTheStack) {
    OnStackOf(4 << 20, [] {
        SCForm host;
        EXPECT_NE(TryDerivative(Secants(199), host).failure, DerivativeFailure::TooDeep);
        EXPECT_EQ(TryDerivative(Secants(200), host).failure, DerivativeFailure::TooDeep);
        EXPECT_EQ(TryDerivative(Secants(999), host).failure, DerivativeFailure::TooDeep);
        EXPECT_EQ(TryDerivative(Repeated("(", 999) + "x" + Repeated(")", 999), host).failure,
                  DerivativeFailure::TooDeep);
    });
}

// TryDerivative tells the failures apart, and a part no rule reads (which DerivativeOf leaves out) fails it.
TEST(Derivative, TryDerivativeSaysWhyItFailed) {
    SCForm host;
    const DerivativeOptions eight{&EngineNormalizer(), 8};
    const struct {
        std::string formula;
        const DerivativeOptions* options;
        DerivativeFailure failure;
    } cases[] = {
        {"x^2+x^3", nullptr, DerivativeFailure::None},
        {"x^2+x^3", &eight, DerivativeFailure::TooLong},
        {Repeated("(", 1200) + "x" + Repeated(")", 1200), nullptr, DerivativeFailure::TooDeep},
        {"x+foo(x)", nullptr, DerivativeFailure::Unreadable},
        // each part fits the budget, but building them all would take seconds
        {Factors(299), nullptr, DerivativeFailure::TooLong},
        {"sin(x*q(x))", nullptr, DerivativeFailure::Unreadable},
    };
    for (const auto& c : cases) {
        const DerivativeResult result =
            TryDerivative(c.formula, host, c.options ? *c.options : DerivativeOptions{});
        EXPECT_EQ(result.failure, c.failure) << c.formula.substr(0, 40);
        EXPECT_EQ(result.text.empty(), c.failure != DerivativeFailure::None) << c.formula.substr(0, 40);
    }
    EXPECT_EQ(TryDerivative("x^2+x^3", host).text, "2*x+3*x^2");
}

TEST(Derivative, TextHelpers) {
    EXPECT_EQ(Bracket("(x+1)"), "(x+1)");
    EXPECT_EQ(Bracket("sin(x+1)"), "sin(x+1)");
    EXPECT_EQ(Bracket("(x+1)*(x-1)"), "((x+1)*(x-1))");
    EXPECT_EQ(Bracket("x"), "x");
    EXPECT_EQ(Bracket("2.5"), "2.5");
    EXPECT_EQ(Bracket("-2"), "(-2)");
    EXPECT_EQ(Bracket("2*x"), "(2*x)");
    EXPECT_EQ(BracketIfSum("2*x"), "2*x");
    EXPECT_EQ(BracketIfSum("x-1"), "(x-1)");
    EXPECT_EQ(BracketIfSum("sin(x-1)"), "sin(x-1)");
    EXPECT_TRUE(HasTopLevel("x-(1)", '-'));
    EXPECT_FALSE(HasTopLevel("(x-1)", '-'));
    EXPECT_EQ(DropUnitFactor("1*sin(x)"), "sin(x)");
    EXPECT_EQ(DropUnitFactor("sin(x)*1"), "sin(x)");
    EXPECT_EQ(DropUnitFactor("(1*x)*2"), "(1*x)*2");
    EXPECT_EQ(DropUnitFactor("*1"), "");
    EXPECT_EQ(DropPowerOne("^1"), "");
    EXPECT_EQ(DropPowerOne("^ 1"), "");
    EXPECT_EQ(DropPowerOne("^2"), "^2");
}

struct CrossCheck {
    const char* formula;
    std::vector<double> points;
};

// The derivative text, evaluated on the engine, agrees with a central difference of the formula.
TEST(Derivative, AgreesWithCentralDifferences) {
    const std::vector<double> general = {0.4, 1.2, 2.3};
    const std::vector<double> unit = {-0.6, 0.3, 0.7};
    const std::vector<double> outside = {-2.5, 1.5, 3.1};
    const std::vector<double> above = {1.5, 3.1};
    const std::vector<CrossCheck> cases = {
        {"x^2+3*x", general},
        {"x^2-x*sin(x)+1", general},
        {"x-x^3+2*x-7", general},
        {"3-x^2-x+5", general},
        {"x*sin(x)", general},
        {"x^2*cos(x)*exp(x)", general},
        {"sin(x)/x", general},
        {"(x^2+1)/(x-3)", general},
        {"1/x", general},
        {"x^3", general},
        {"(2*x+1)^3", general},
        {"x^-1", general},
        {"x^0.5", general},
        {"x^(-2)", general},
        {"2^x", general},
        {"x^x", general},
        {"x^sin(x)", general},
        {"sin(x)", general},
        {"cos(2*x)", general},
        {"tan(x/3)", general},
        {"cot(x)", general},
        {"sec(x/3)", general},
        {"csc(x)", general},
        {"cosec(x)", general},
        {"asin(x)", unit},
        {"acos(x)", unit},
        {"atan(x^2)", general},
        {"asec(x)", outside},
        {"acsc(x)", outside},
        {"acosec(x)", outside},
        {"acot(x)", general},
        {"sinh(x)", general},
        {"cosh(x)", general},
        {"tanh(x)", general},
        {"sech(x)", general},
        {"csch(x)", general},
        {"cosech(x)", general},
        {"coth(x)", general},
        {"asinh(x)", general},
        {"acosh(x)", above},
        {"atanh(x)", unit},
        {"asech(x)", {0.3, 0.7}},
        {"acsch(x)", general},
        {"acosech(x)", general},
        {"acoth(x)", outside},
        {"ln(x^2+1)", general},
        {"log(x)", general},
        {"exp(-x/3)", general},
        {"abs(x-1)", general},
        {"sqrt(x)", general},
        {"sqr(x)", general},
        {"deg(x)", general},
        {"int(2*x)+x", {0.3, 1.1}},
        {"sgn(x)*x", general},
        {"sin(cos(x^2))", general},
        {"ln(sqrt(x^2+1))", general},
        {"((x+1)*(x-1))^2", general},
        {"exp(sin(2*x))", general},
        {"sin(x)^2*exp(-x/3)+x^3/(1+x^2)", general},
    };
    SCForm& host = Host();
    constexpr double kH = 1e-5;
    for (const CrossCheck& c : cases) {
        const std::string function = NormalizeExpression(c.formula, false);
        const std::string derivative = DerivativeOf(c.formula, Host());
        for (const double x : c.points) {
            const double slope = host.EvaluateAt(derivative, "x", x);
            ASSERT_FALSE(host.EvalErrorFlag()) << c.formula << " -> " << derivative << " at " << x;
            const double difference =
                (host.EvaluateAt(function, "x", x + kH) - host.EvaluateAt(function, "x", x - kH)) / (2 * kH);
            EXPECT_NEAR(slope, difference, 1e-4 * (1 + std::fabs(difference)))
                << c.formula << " -> " << derivative << " at " << x;
        }
    }
}

TEST(Derivative, ToolProfileNormalisesLikeTheTools) {
    EXPECT_EQ(DerivativeOf("sqrt(x)", Host(), {&ToolNormalizer()}), "0.5*(x)^(-0.5)");
    EXPECT_EQ(DerivativeOf("sqrt(x)", Host()), "1/(2*sqrt(x))");
}

// A name the rules have no rule for fails the whole derivative, wherever it stands: never a text with
// the name's part missing or its arguments differentiated as a product.
TEST(Derivative, ANameWithoutARuleFailsTheDerivative) {
    SCForm host;
    for (const char* formula :
         {"max(x,1)", "min(x,2)", "mod(x,2)", "round(x)", "floor(x)", "ceil(x)", "fact(x)", "foo(x)",
          "x*max(x,1)", "sin(max(x,1))", "max(1,2)*x", "x^2+min(x,0)", "sin(x,2)"}) {
        const DerivativeResult result = TryDerivative(formula, host);
        EXPECT_EQ(result.failure, DerivativeFailure::Unreadable) << formula;
        EXPECT_EQ(result.text, "") << formula;
        EXPECT_EQ(DerivativeOf(formula, host), "") << formula;
    }
}

}  // namespace
}  // namespace engine
