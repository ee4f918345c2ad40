#include "app/core/mathtexttranslation.h"

#include "app/core/domainclauses.h"
#include "app/core/implicitmultiplication.h"

#include "tests/support/textcases.h"

#include <gtest/gtest.h>

namespace core {
namespace {

TEST(TranslateMathText, SymbolNames) {
    const TextCase cases[] = {
        {"y=2*q..symb", "y=2*theta"},
        {"r=a..symb+b..symb+f..symb+t..symb+m..symb+l..symb+r..symb", "r=alpha+beta+phi+tau+meu+lambda+rho"},
        {"r=2*f..var..symb", "r=2*phi"},
        // vartheta used to come out as "vartheta", a name no engine knows.
        {"r=q..var..symb+1", "r=theta+1"},
        {"y=Q..symb", "y=Q..symb"},
    };
    ExpectTable(cases, [](const char* text) { return TranslateMathText(text, false); });
}

TEST(TranslateMathText, BareExpression) {
    const TextCase cases[] = {
        {"y=2*q..symb", "2*x"},
        {"r=q..symb", "x"},
        {"r=q..var..symb", "x"},
        {"x=y^2", "y^2"},
        // Starting with "[" once "y=" is gone made these point lists, with garbled brackets.
        {"y=[x]+1", "fix(x)+1"},
        {"y=[x]", "fix(x)"},
        {"[x,y;1,2]", "[x,y;1,2]"},
        {"declare(y=x^2,domain(x,0,5,0))", "x^2;0<x<5"},
    };
    ExpectTable(cases, [](const char* text) { return TranslateMathText(text, true); });
}

// What the editor shows as absolute bars and raised digits reads as abs(...) and ^n; a bar without a
// partner and raised digits that are no exponent stay as typed.
TEST(TranslateMathText, AbsoluteBarsAndRaisedDigits) {
    const TextCase cases[] = {
        {"y=|sin(x)|", "y=abs(sin(x))"},
        {"y=2x²+1", "y=2x^2+1"},
        {"y=|x|+|x-1|", "y=abs(x)+abs(x-1)"},
        {"y=||x|-1|", "y=abs(abs(x)-1)"},
        {"y=|x-|x+1||", "y=abs(x-abs(x+1))"},
        {"y=2|x|(x+1)", "y=2abs(x)(x+1)"},
        {"y=|-x|^2", "y=abs(-x)^2"},
        {"y=e^|x|", "y=e^abs(x)"},
        {"y=[|x|]", "y=fix(abs(x))"},
        {"y=(|x)|", "y=(|x)|"},
        {"y=|x", "y=|x"},
        {"y=x⁻¹+x²³+x⁰", "y=x^-1+x^23+x^0"},
        {"y=x²3", "y=x^2*3"},
        {"y=x¹+x⁴⁵⁶⁷⁸⁹-x⁺¹", "y=x^1+x^456789-x^+1"},
        {"y=e^x²", "y=e^x^2"},
        {"y=|x|²", "y=abs(x)^2"},
        {"y=x⁻", "y=x⁻"},
        {"declare(y=|x|,domain(x,0,5,0))", "y=abs(x);0<x<5"},
        {"y=q..symb²", "y=theta^2"},
        {"y=x€", "y=x€"},
    };
    ExpectTable(cases, [](const char* text) { return TranslateMathText(text, false); });
}

TEST(TranslateMathText, BracketsPointListsAndViewCommands) {
    const TextCase cases[] = {
        {"y=[x]+1", "y=fix(x)+1"},
        {"[x,y;1,2;3,4]", "[x,y;1,2;3,4]"},
        {"[r,q..symb;1,2]", "[r,theta;1,2]"},
        {"[x]+1", "[x)+]"},
        {"command==>[showgrid]", "command==>[showgrid]"},
        {"y=[x^]", "y=fix(x)"},
        {"y=[[x]/2]", "y=fix(fix(x)/2)"},
        {"", ""},
        {"[", "#]"},
    };
    ExpectTable(cases, [](const char* text) { return TranslateMathText(text, false); });
}

TEST(TranslateMathText, DeclareClauses) {
    const TextCase cases[] = {
        {"declare(y=x^2,domain(x,0,5,0))", "y=x^2;0<x<5"},
        {"declare(y=x,(domain(x,0,5,0)) and (domain(x,1,2,1)))", "y=x;0<x<5;1<=x<=2"},
        {"y=declare(x^2,domain(x,0,5,0))", "y=x^2;0<x<5"},
        {"y=declare(x,(domain(x,0,5,0)) and (domain(x,1,2,1)))", "y=x;0<x<5;1<=x<=2"},
        {"declare(y=x^2,x>0)", "y=x^2;x>0"},
        {"y=declare(x^2,x>0)", "y=x^2;x>0"},
        {"declare(y=xlog(x,2),x>1)", "y=xlog(x,2);x>1"},
        {"declare(y=x,x>0 and x<5)", "y=x;x>0 and x<5"},
        {"declare(x^2,x>0)", "=x^2;x>0"},
        {"declare(y=[x],domain(x,0,5,0))", "y=[x];0<x<5"},
        {"declare(y=[x],x>0)", "y=fix(x);x>0"},
        {"declare(r=2q..symb,domain(q..symb,0,pi,0))", "r=2theta;0<theta<pi"},
        // Parts that cannot be read: a single one leaves the conditions empty, one of several
        // stays as written.
        {"declare(y=x,domain(x,0,5))", "y=x;"},
        {"declare(y=x,(domain(x,0,5,0)) and (domain(x,1)))", "y=x;0<x<5; (domain(x,1))"},
        {"declare(y=x,domain(x,0,5,9))", "y=x;"},
        {"declare(y=x,(domain(x,0,5,9)) and (domain(x,1,2,1)))", "y=x;;1<=x<=2"},
        {"declare(y=x)", ";x"},
        {"declare", ";"},
        {"declare(y=x, domain(x,0,5,0))", ";"},
    };
    ExpectTable(cases, [](const char* text) { return TranslateMathText(text, false); });
}

// What the insert dialog writes into a row comes back from the translation as the formula typed.
TEST(TranslateMathText, ReadsBackWhatInequalityToDeclareWrites) {
    const TextCase cases[] = {
        {"y=x^2;0<x<5", "y=x^2;0<x<5"},
        {"y=x;0<=x<1;2<x<=3", "y=x;0<=x<1;2<x<=3"},
        {"y=x^2;x>0", "y=x^2;x>0"},
        {"r=2theta;0<theta<pi", "r=2theta;0<theta<pi"},
        {"y=x;5>x>1;2<x=<3", "y=x;1<x<5;2<x<=3"},
    };
    ExpectTable(cases, [](const char* text) { return TranslateMathText(InequalityToDeclare(text), false); });
}

// "[" followed by pi, a bracket or a function name kept a stray product sign, so the integer part
// of such a formula could not be drawn.
TEST(TranslateMathText, IntegerPartsOfTypedFormulas) {
    const TextCase cases[] = {
        {"y=[pi x]", "y=fix(pi*x)"}, {"y=[sin(x)]", "y=fix(sin(x))"},      {"y=[(x+1)/2]", "y=fix((x+1)/2)"},
        {"y=[x]", "y=fix(x)"},       {"y=2[x]+[pi]", "y=2fix(x)+fix(pi)"},
    };
    ExpectTable(
        cases, [](const char* text) { return TranslateMathText(InsertImplicitMultiplication(text), false); });
}

}  // namespace
}  // namespace core
