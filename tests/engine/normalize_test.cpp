/*
 * Checks how NormalizeExpression turns typed formulas into explicit ones. It puts a * between a
 * number, name or bracket and what follows, lowers the case and writes pi as a bracketed value.
 * Subtraction becomes +(-1)* unless keepMinus is set or the subtrahend is 1. The default profile
 * and ToolNormalizer() differ on renamed functions and on whether rewriting continues inside exp
 * and fix. Theta products are also checked by value on an SCForm, and the character helpers and
 * IsValidExpression's token rules are covered too.
 */
#include "engine/normalize.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scripthost.h"
#include "engine/validate.h"

namespace engine {
namespace {

// One row holds the typed text, the keepMinus flag passed straight through, and the exact text
// expected back.
struct NormalizeCase {
    const char* input;
    bool keepMinus;
    const char* expected;
};

// In the default profile the products stop at exp: exp(2x)+3x comes back unchanged, and 3x+fix(2x)
// gets only its first product. xlog and xroot become nlog and nroot, and a lone minus still gives
// (-1)*.
TEST(NormalizeExpression, EngineProfile) {
    const std::vector<NormalizeCase> cases = {
        {"2x+3", false, "2*x+3"},
        {"x^2-4", false, "x^2+(-1)*4"},
        {"x-1", false, "x-1"},
        {"-x", false, "(-1)*x"},
        {"-x", true, "-x"},
        {"2(x+1)", false, "2*(x+1)"},
        {"(x+1)(x-1)", false, "(x+1)*(x-1)"},
        {"3pi", false, "3*(3.14159265358979)"},
        {"atn(x)", false, "atan(x)"},
        {"log(x)", false, "log(x)"},
        {"xlog(x,2)+log(x)", false, "nlog(x,2)+log(x)"},
        {"2log10(x)+lg(x)", false, "2*log10(x)+lg(x)"},
        {"xroot(x,3)", false, "nroot(x,3)"},
        {"x y", false, "x*y"},
        {"exp(2x)+3x", false, "exp(2x)+3x"},  // the rewriting ends at exp
        {"3x+fix(2x)", false, "3*x+fix(2x)"},
        {"x^2-3x", true, "x^2-3*x"},
        {"X^2--3X", false, "x^2+3*x"},
        {"2*-x", false, "2*-x"},
        {"sin(x)cos(x)", false, "sin(x)*cos(x)"},
        {"2xy", false, "2*x*y"},
        {"", false, ""},
        {"-", false, "(-1)*"},
    };
    for (const NormalizeCase& c : cases) {
        EXPECT_EQ(NormalizeExpression(c.input, c.keepMinus), c.expected)
            << c.input << " keepMinus " << c.keepMinus;
    }
}

// The tool profile writes products inside exp and fix and keeps xroot and xlog under their own
// names. After lowering the case it maps sqrt to sqr and atn to atan, and it leaves 2^-x alone.
TEST(NormalizeExpression, ToolProfile) {
    const std::vector<NormalizeCase> cases = {
        {"2x", false, "2*x"},
        {"x y", false, "x*y"},
        {"2sin(x)", false, "2*sin(x)"},
        {"x-2", false, "x+(-1)*2"},
        {"x-1", false, "x-1"},
        {"2^-x", false, "2^-x"},
        {"-x", false, "(-1)*x"},
        {"-x", true, "-x"},
        {"exp(2x)", false, "exp(2*x)"},
        {"fix(3x)", false, "fix(3*x)"},
        {"2pi", false, "2*(3.14159265358979)"},
        {"SQRT(X)+Atn(1)", false, "sqr(x)+atan(1)"},
        {"xroot(2,x)", false, "xroot(2,x)"},
        {"2xroot(x,3)", false, "2*xroot(x,3)"},
        {"log(x)", false, "log(x)"},
        {"2xlog(x,2)", false, "2*xlog(x,2)"},
    };
    for (const NormalizeCase& c : cases) {
        EXPECT_EQ(NormalizeExpression(c.input, c.keepMinus, ToolNormalizer()), c.expected) << c.input;
    }
}

// A number with an exponent stays one number: implicit curves put each column's x into the text.
TEST(NormalizeExpression, ExponentNumbersStayNumbers) {
    // An e between digits, with or without a sign after it, stays inside the number, so 1e5x gives
    // 1e5*x. An e with no digits after it is the constant, and the minus in 2e-x stays a
    // subtraction.
    const std::vector<NormalizeCase> cases = {
        {"(1.8E-15)^2+y^2-1", false, "(1.8e-15)^2+y^2-1"},
        {"1e5x", false, "1e5*x"},
        {"2*1E+20", false, "2*1e+20"},
        {"3.5e-7sin(x)", false, "3.5e-7*sin(x)"},
        {"1e5sin(x)", false, "1e5*sin(x)"},  // not the e of exp
        {"2e5exp(x)", false, "2e5*exp(x)"},
        {"2e", false, "2*e"},  // the constant e
        {"2exp(x)", false, "2*exp(x)"},
        {"2e-x", false, "2*e-x"},  // the minus after e is left alone
    };
    // Each row must come out the same from both profiles.
    for (const NormalizeCase& c : cases) {
        EXPECT_EQ(NormalizeExpression(c.input, c.keepMinus), c.expected) << c.input;
        EXPECT_EQ(NormalizeExpression(c.input, c.keepMinus, ToolNormalizer()), c.expected) << c.input;
    }
}

// Polar curves are sampled in theta: a number, a bracket or a name typed straight before it makes a
// product, evaluated as with the sign written out; the names and numbers around it keep their meaning.
TEST(NormalizeExpression, ProductsWithTheta) {
    // typed is the input, normalized the exact output expected, and withSigns the same formula
    // with every product written out, which serves as the reference value.
    const struct {
        const char* typed;
        const char* normalized;
        const char* withSigns;
    } cases[] = {
        {"5cos(4theta)", "5*cos(4*theta)", "5*cos(4*theta)"},
        {"4theta", "4*theta", "4*theta"},
        {"2theta+1", "2*theta+1", "2*theta+1"},
        {"3THETA", "3*theta", "3*theta"},
        {"1.5theta^2", "1.5*theta^2", "1.5*theta^2"},
        {"(1+theta)theta", "(1+theta)*theta", "(1+theta)*theta"},
        {"2sin(theta)cos(theta)", "2*sin(theta)*cos(theta)", "2*sin(theta)*cos(theta)"},
        {"2pi theta", "2*(3.14159265358979)*theta", "2*pi*theta"},
        {"4e3theta", "4e3*theta", "4000*theta"},  // still a number with an exponent
        {"tan(theta)", "tan(theta)", "tan(theta)"},
        {"theta-exp(theta)", "theta+(-1)*exp(theta)", "theta-exp(theta)"},
        {"2theta+exp(theta)", "2*theta+exp(theta)", "2*theta+exp(theta)"},
        // a letter or a bracket straight after theta, as after any variable
        {"thetasin(theta)", "theta*sin(theta)", "theta*sin(theta)"},
        {"theta sin(theta)", "theta*sin(theta)", "theta*sin(theta)"},
        {"2thetacos(theta)", "2*theta*cos(theta)", "2*theta*cos(theta)"},
        {"theta(1+theta)", "theta*(1+theta)", "theta*(1+theta)"},
        {"thetatheta", "theta*theta", "theta*theta"},
        {"thetaexp(theta)", "theta*exp(theta)", "theta*exp(theta)"},
        {"x thetasin(theta)", "x*theta*sin(theta)", "x*theta*sin(theta)"},
    };
    // One engine serves every row and every theta, and its error flag is read after each
    // evaluation.
    SCForm form;
    for (const auto& c : cases) {
        const std::string normalized = NormalizeExpression(c.typed, false);
        EXPECT_EQ(normalized, c.normalized) << c.typed;
        for (const double theta : {-2.5, 0.7, 3.0}) {
            // The reference is evaluated first and asserted free of errors, so a mismatch can only
            // come from the normalized text.
            const double expected = form.EvaluateAt(c.withSigns, "theta", theta);
            ASSERT_FALSE(form.EvalErrorFlag()) << c.withSigns;
            // Values are compared, not texts: in the 4e3theta row, 4e3*theta and 4000*theta must
            // give the same double.
            EXPECT_DOUBLE_EQ(form.EvaluateAt(normalized, "theta", theta), expected) << c.typed;
            EXPECT_FALSE(form.EvalErrorFlag()) << c.typed;
        }
    }
}

// The Greek parameter names are variables too; a name is only read whole, never as the tail of a longer one.
TEST(NormalizeExpression, ProductsAfterGreekNames) {
    const struct {
        const char* typed;
        const char* normalized;
    } cases[] = {
        {"alphasin(x)", "alpha*sin(x)"}, {"beta x", "beta*x"},         {"lambda(x+1)", "lambda*(x+1)"},
        {"phicos(x)", "phi*cos(x)"},     {"meusin(x)", "meu*sin(x)"},  {"tau rho", "tau*rho"},
        {"alphabeta", "alpha*beta"},     {"sphisin(x)", "sphisin(x)"},
    };
    // sphisin(x) stays whole because phi sits inside the longer word and is not read from its
    // tail.
    for (const auto& c : cases)
        EXPECT_EQ(NormalizeExpression(c.typed, true), c.normalized) << c.typed;
}

TEST(NormalizeExpression, LongTextsAreRewrittenToTheEnd) {
    std::string text;
    std::string expected;
    // 200 repetitions build a 600-character input whose products must all be written, giving 800
    // characters.
    for (int i = 0; i < 200; ++i) {
        text += "+2x";
        expected += "+2*x";
    }
    EXPECT_EQ(NormalizeExpression(text, true), expected);
}

TEST(NormalizeHelpers, CharacterClassesAndSplice) {
    EXPECT_TRUE(IsLetter('a'));
    EXPECT_TRUE(IsLetter('z'));
    EXPECT_FALSE(IsLetter('A'));
    EXPECT_TRUE(IsNumberChar('.'));
    EXPECT_FALSE(IsNumberChar('e'));
    EXPECT_TRUE(IsOperatorChar('^'));
    EXPECT_FALSE(IsOperatorChar('\\'));
    // SpliceText replaces a count of characters at a position. Replacing one character at index 1
    // of x-2 gives x+(-1)*2.
    EXPECT_EQ(SpliceText("x-2", 1, 1, "+(-1)*"), "x+(-1)*2");
    // A position at the end with a count past it appends, so ab with 2 and 5 gives abc.
    EXPECT_EQ(SpliceText("ab", 2, 5, "c"), "abc");
    // From the e at index 1, e-15 spans 4 characters. An e with nothing after it, or a sign
    // followed by a letter, gives 0.
    EXPECT_EQ(ExponentLength("1e-15", 1), 4u);
    EXPECT_EQ(ExponentLength("1e", 1), 0u);
    EXPECT_EQ(ExponentLength("1e+x", 1), 0u);
}

struct ValidCase {
    const char* text;
    bool allowX;
    bool valid;
};

// The validator rejects a number straight before x or a bracket, a name without its bracket or
// with empty brackets, and unbalanced brackets. It also rejects a power or a product followed by a
// sign, and unknown names such as fact. A leading minus, 2--1 and 1/0 all pass.
TEST(IsValidExpression, TokenRules) {
    const std::vector<ValidCase> cases = {
        {"2*x", true, true},
        {"2*x", false, false},
        {"sin(x)", true, true},
        {"sin x", true, false},
        {"x2", true, false},
        {"2(x)", true, false},
        {"()", true, false},
        {"e", false, true},
        {"ex", true, false},
        {"(-1)", false, true},
        {"1/0", false, true},
        {"2^-1", false, false},
        {"-2", false, true},
        {"2--1", false, true},
        {"2*-1", false, false},
        {")(", false, false},
        {"(1", false, false},
        {"1)", false, false},
        {"sin(1)2", false, false},
        {"*2", false, false},
        {"2+", false, false},
        {"sin", false, false},
        {"sin()", false, false},
        {"", false, false},
        {"loga(100)", false, true},
        {"cosech(1)", false, true},
        {"fact(3)", false, false},
        {"y", true, false},
        {"(3.14159265358979)*2", false, true},
    };
    for (const ValidCase& c : cases) {
        EXPECT_EQ(IsValidExpression(c.text, c.allowX, false, false), c.valid)
            << c.text << " allowX " << c.allowX;
    }
    // With the two last flags set, y and t are accepted; above, y fails with those flags clear.
    EXPECT_TRUE(IsValidExpression("y*t", false, true, true));
}

TEST(IsValidExpression, ExponentNumbersAreOneToken) {
    // Exponents in either case read as one number token. An e with no digits after it, a bare sign
    // after the e, or a second e make the text invalid.
    for (const char* text : {"1.8e-15", "1e5", "2*1e+20", "(1.5e-3)^2", "1.8E-15"}) {
        EXPECT_TRUE(IsValidExpression(text, false, false, false)) << text;
    }
    for (const char* text : {"1e", "1e-", "1e5e"})
        EXPECT_FALSE(IsValidExpression(text, false, false, false)) << text;
}

}  // namespace
}  // namespace engine
