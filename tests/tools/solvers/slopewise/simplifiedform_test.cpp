#include "tools/solvers/slopewise/simplifiedform.h"

#include <gtest/gtest.h>

#include "formulaprobe.h"
#include "tests/support/watchdog.h"

namespace slopewise {
namespace {

TEST(SimplifiedFormTest, PrintsShorterFormsInOurSyntax) {
    const struct {
        const char* text;
        const char* simplified;
    } cases[] = {
        {"3*x^2*1+0", "3*x^2"},
        {"x+x+x", "3*x"},
        {"2*x*x^-1", "2"},
        {"-1*sin(x)*-1", "sin(x)"},
        {"1/x*x^2", "x"},
        {"0.5*x^(-0.5)", "1/(2*sqrt(x))"},
        {"sec(x)^2", "1/cos(x)^2"},
        {"2*log(x)-log(x)+ln(x)-ln(x)", "log(x)"},
        {"sqrt(x)*sqr(x)", "x"},
        {"2^-x*2", "2/2^x"},
        {"acot(x+x)*2", "2*acot(2*x)"},
        {"1.5*x-0.5*x", "x"},
        {"1E-05*x+1E-05*x", "x/50000"},
        {"x^3-x*x+2*x^2*x", "3*x^3-x^2"},
        {"(2*x+2)^3/8-(3*x-3)^-2", "(x+1)^3-1/(9*(x-1)^2)"},
        // Folded constants to 15 digits read as the fractions they round, other numbers as they stand.
        {"0.333333333333333*x-x/3", "0"},
        {"-0.142857142857143*x^2", "-x^2/7"},
        {"0.0174532925199433*x", "0.0174532925199433*x"},
        // e and pi are the constants, also as the rules write them folded.
        {"e^x*ln(e)^3", "e^x"},
        {"e^0*x+0*ln(x)", "x"},
        {"sin(pi)+asin(1)*x", "x*pi/2"},
        {"2.71828182845905^x*ln(e)", "e^x"},
        {"6.28318530717958*x", "2*x*pi"},
        {"-9.86960440108936*sin(x)", "-pi^2*sin(x)"},
        {"0.785398163397448", "pi/4"},
        // Whole numbers print whole; numbers too large or small for that take a power of ten, never an E
        // the editor reads as a name.
        {"-1.21645100408832E+17/x^20", "-121645100408832000/x^20"},
        {"1.5E+40*x", "1.5*10^40*x"},
        {"2E-20*x", "2*10^(-20)*x"},
        {"x^(1.5E+40)", "x^(1.5*10^40)"},
        // A power of a number whose exponent holds a huge number stays a power, never worked out.
        {"2^(999999999+x)*ln(2)^0", "2^(x+999999999)"},
        {"2^(2000000000+x)*x+2^(2000000000+x)", "(x+1)*2^(x+2000000000)"},
        {"y^(3^(1e9*(x+1)))", "y^(3^(1000000000*x+1000000000))"},
        // Common factors come out of a sum, also beside powers with a symbol in their exponent.
        {"x^x*ln(x)+x^x*2", "x^x*(2+ln(x))"},
        {"1/x^p+x", "x+1/x^p"},
        // ^ groups from the left: a power as an exponent or a base keeps its brackets.
        {"2^(x^2)*1", "2^(x^2)"},
        {"x^(2^x)", "x^(2^x)"},
        {"x^x^2", "(x^x)^2"},
        {"2^(3^(x^2))", "2^(3^(x^2))"},
        // Powers of one base come together, also where their exponents are not numbers.
        {"2^x/2^(2*x)", "1/2^x"},
        {"x^pi/x", "x^(pi-1)"},
        {"e^x*e^(2*x)", "e^(3*x)"},
        // A negative factor leads its product.
        {"2*cos(x)*-sin(x)", "-2*cos(x)*sin(x)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SimplifiedForm(c.text), c.simplified) << c.text;
}

TEST(SimplifiedFormTest, EvaluatesLikeTheText) {
    FormulaProbe probe;
    for (const char* text : {"(1+x^2)^-2*-2*x*(x^2+1)^3", "exp(x)*x+exp(x)*3", "-sin(x)*cos(x)*4+2*cos(x)^2",
                             "x^(x)*ln(x)", "(sqr(x)+1)^2-x", "tan(x)*cot(x)+csc(x)", "-x^2",
                             "3.14159265358979*x^2/7", "(2-x)^3", "1e-5*x+2.5e3", "atan(x)/(1+x)"}) {
        const std::string simplified = SimplifiedForm(text);
        for (const double x : {0.3, 0.7, 1.9}) {
            EXPECT_NEAR(probe.At(simplified, x), probe.At(text, x), 1e-9 * (1 + std::fabs(probe.At(text, x))))
                << text << " -> " << simplified << " at " << x;
        }
    }
}

// Unreadable texts, and texts the algebra would throw on (poles, 0^0), work out to complex numbers
// or spend unbounded time on (2^1e9, deep nesting): all stay as written, and soon.
TEST(SimplifiedFormTest, LeavesTextsItCannotReadOrKeepAsTheyStand) {
    const std::string deep = std::string(300, '(') + "x+x" + std::string(300, ')');
    for (const char* text : {"",
                             "x+",
                             "sin(x",
                             "x\\2",
                             "x mod 2",
                             "1/0",
                             "2*(x)(",
                             "fix(x)+",
                             "x=1",
                             "x/(x-x)",
                             "ln(0)*x",
                             "csc(0)+x",
                             "0^0+x",
                             "sqrt(-4)*x",
                             "2^1e9*x",
                             "x*1e99999",
                             "2^.2^-.2^8^2666250200*x",
                             "(2*x)^1e9",
                             "(2^(x+1))^999999999",
                             "(2*x+2)^2e22",  // 2^2e22, the common factor of the sum
                             "x*(cos)/(x/(x*6^2+2*x*(x+1)/k1)^2e22*x*(x+1)/k1)^2+2*x*(x*x*(x+1)/k1)",
                             deep.c_str()}) {
        const Watchdog watchdog(std::chrono::seconds(20), std::string("simplifying ") + text);
        EXPECT_EQ(SimplifiedForm(text), text);
    }
}

// The arguments of functions the algebra does not know are simplified once each, however deep the calls
// nest.
TEST(SimplifiedFormTest, SimplifiesArgumentsOfDeeplyNestedUnknownCalls) {
    std::string text = "x+x";
    std::string simplified = "2*x";
    for (int level = 0; level < 60; ++level) {
        text = (level % 2 == 0 ? "f(" : "g(1,") + text + ")";
        simplified = (level % 2 == 0 ? "f(" : "g(1,") + simplified + ")";
    }
    const Watchdog watchdog(std::chrono::seconds(20), "simplifying 60 nested calls");
    EXPECT_EQ(SimplifiedForm(text), simplified);
}

// Multiplying out is skipped where it would give thousands of terms; the text still comes back equal.
TEST(SimplifiedFormTest, DoesNotMultiplyOutWhatWouldExplode) {
    FormulaProbe probe;
    std::string product = "(sin(x)+1)";
    for (int k = 2; k <= 16; ++k)
        product += "*(sin(" + std::to_string(k) + "*x)+" + std::to_string(k) + ")";
    for (const std::string& text : {product, std::string("(x+1)^200/(x+2)-1"), product + "/(x+1)+1/(x+3)"}) {
        const std::string simplified = SimplifiedForm(text);
        EXPECT_LE(simplified.size(), text.size() + 20) << text;
        for (const double x : {0.3, 0.7}) {
            EXPECT_NEAR(probe.At(simplified, x), probe.At(text, x), 1e-9 * (1 + std::fabs(probe.At(text, x))))
                << text << " -> " << simplified;
        }
    }
    // Powers that would be multiplied out inside a base, or through the whole number in a symbolic exponent.
    for (const char* text :
         {"((h/x+s+r)^451-x)^x", "(h+1)^(x+1536-h2)^5-x", "sin((h/x+s+r)^451+x/(x+1))/(x+2)",
          // Fractions over a high power of a sum beside other terms.
          "-o-p-d-p+xh8^ph^+lh/-i/--(do-5-pdp+xh8^y8y8axa8)^885",
          "ph^+lh+l/-oi-d/(-ph^+lh+l/-oi-d/(--p-d-p+xh8^y8a8)^5-p-d-p+xh8^y8a8)^5",
          "ph^+lj+l/-oi-d/(-ph^+lh+l/-oi-d/(--p-oi-d/"
          "(--p-d-p+xh8^y8a8)^5-p-d-p+xd-p+xh8^y8a8)^5-p-d-p+xh8^y8a8)^5",
          // Fractions nested in the powers of sums, which one denominator would multiply together.
          "x*(cos)/(x/(x*6^2+2*xs)/(x/(x*6^2+2*x*(sin-sinx-ft(x+3)/k1)^2*x*(x+0)/k1)^2+2*x*(s3*(x+3)/"
          "k1)^2*x*x/"
          "(x*6^2+2*x*(sin-siniz-sinx-ft(x+3)/k1)^2*x*(x+1)/k1)^2+2*x*x-ft(x+3)/k1)^2*x*(x+1)/"
          "k1)^2+2*x*(s3*(x+1)/"
          "k1)^2+2*x*(x3x*((x+1)/k1)^2+2*x*(x3xx/x+1)/k1)"}) {
        const Watchdog watchdog(std::chrono::seconds(20), std::string("simplifying ") + text);
        EXPECT_LE(SimplifiedForm(text).size(), std::string_view(text).size() + 20) << text;
    }
    // The same in the exponents of a power, which multiplying out splits into a power per term.
    const std::string_view split = "e-in^((a-b)/(y/(x*6^2+2/x*(cot(x+1)/k2)^2*x*(x+1)/k1)^3+2*x*s)^-20)";
    const Watchdog watchdog(std::chrono::seconds(20), "simplifying the exponents of a power split by terms");
    EXPECT_LE(SimplifiedForm(split).size(), 2 * split.size());
}

}  // namespace
}  // namespace slopewise
