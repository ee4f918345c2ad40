#include "app/core/implicitmultiplication.h"

#include "tests/support/textcases.h"

#include <gtest/gtest.h>

namespace core {
namespace {

TEST(ImplicitMultiplication, GoldenTable) {
    const TextCase cases[] = {
        {"2x", "2*x"},
        {"3x^2+2x", "3*x^2+2*x"},
        {"2(x+1)", "2*(x+1)"},
        {"(x+1)(x-1)", "(x+1)*(x-1)"},
        {"2x(x+1)", "2*x*(x+1)"},
        {"2sin(x)", "2*sin(x)"},
        {"x sin(x)", "x*sin(x)"},
        {"sin(x)cos(x)", "sin(x)*cos(x)"},
        {"2*sin(x)", "2*sin(x)"},
        {"sin(x)^2", "sin(x)^2"},
        {"2pi", "2*pi"},
        {"pi x", "pi*x"},
        {"x2", "x^2"},
        {"(x)2", "(x)^2"},
        {"xy", "x^y"},
        {"x-1", "x-1"},
        {"2^-x", "2^-x"},
        {"e^x", "e^x"},
        {"y=2x;0<x<5", "y=2*x;0<x<5"},
        {"[x,y;1,2]", "[x,y;1,2]"},
        {"1E5x", "1e5*x"},
    };
    ExpectTable(cases, [](const char* text) { return InsertImplicitMultiplication(text); });
}

TEST(ImplicitMultiplication, EdgeCases) {
    const TextCase cases[] = {
        // Only x, pi, brackets and function names take a product sign.
        {"2a", "2a"},
        {"a x", "a*x"},
        // A number or letter after x, pi or ")" is an exponent.
        {"x.5", "x^.5"},
        {"pi2", "pi^2"},
        // Blanks go first.
        {"2 3", "23"},
        {"sin x", "sinx"},
        {"SIN(X)", "sin(x)"},
        // A keyword without "(" after an operator or bracket is left as its bare token.
        {"theta+1", "_ 44_+1"},
        {"sin(theta)", "sin(_ 44_)"},
        {"2*theta", "2theta"},
        {"2theta", "2theta"},
        {"&&&", "deg"},
        {"[x]", "[x^]"},
        {"x^-2", "x^-2"},
        {"2/(x)", "2/(x)"},
        {"x\\2", "x\\2"},
        {"", ""},
        {"y>=x", "y>=x"},
        {"[x,y;1,2;3,4]", "[x,y;1,2;3,4]"},
    };
    ExpectTable(cases, [](const char* text) { return InsertImplicitMultiplication(text); });
}

// An integer-part bracket followed by pi, a bracket or a function name used to keep a stray
// "*" after "[" (and a "^" before "]"), which no engine can read.
TEST(ImplicitMultiplication, IntegerBracketTakesNoStraySign) {
    const TextCase cases[] = {
        {"y=[pi x]", "y=[pi*x^]"},  // the markup translation reads x^] as x)
        {"y=[pi]", "y=[pi]"},
        {"y=[sin(x)]", "y=[sin(x)]"},
        {"y=[(x+1)/2]", "y=[(x+1)/2]"},
        {"y=[2x]", "y=[2*x^]"},
        {"y=[(x)]", "y=[(x)]"},
        {"y=[sqrt(x)]+[x]", "y=[sqrt(x)]+[x^]"},
        // A name without "(" after "[" is unmasked as before.
        {"r=[theta]", "r=[theta]"},
        {"r=[2theta]", "r=[2theta]"},
    };
    ExpectTable(cases, [](const char* text) { return InsertImplicitMultiplication(text); });
}

}  // namespace
}  // namespace core
