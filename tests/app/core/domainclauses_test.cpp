/*
 * Golden tests for turning domain(var,low,high,mode) clauses into chained inequalities and back,
 * for building declare(...) from a formula and its conditions, and for the occurrence count.
 */
#include "app/core/domainclauses.h"

#include "app/core/implicitmultiplication.h"

#include "tests/support/textcases.h"

#include <gtest/gtest.h>

namespace core {
namespace {

// Counting resumes after each match, so "aaa" holds "aa" once. The count comes back as text, case
// matters ("X" is not found in "x"), and an empty pattern gives "0".
TEST(CountOccurrences, CountsFromTheLeftWithoutOverlap) {
    EXPECT_EQ(CountOccurrences("(domain(x,0,5,0)) and (domain(x,1,2,1))", "and"), "1");
    EXPECT_EQ(CountOccurrences("aaa", "aa"), "1");
    EXPECT_EQ(CountOccurrences("0<x<5", "<"), "2");
    EXPECT_EQ(CountOccurrences("x", "X"), "0");
    EXPECT_EQ(CountOccurrences("x", ""), "0");
}

// The mode digit picks the bounds: 0 both strict, 1 both inclusive, 2 inclusive above only, 3
// inclusive below only, as in 0<=x<5 for mode 3. A digit past 3 gives an empty result, surrounding
// spaces and brackets are dropped, and other text comes back unchanged.
TEST(DomainToInequality, GoldenTable) {
    const TextCase cases[] = {
        {"domain(x,0,5,0)", "0<x<5"},  {"domain(x,0,5,1)", "0<=x<=5"},          {"domain(x,0,5,2)", "0<x<=5"},
        {"domain(x,0,5,3)", "0<=x<5"}, {"  (domain(t,-1,pi,3))  ", "-1<=t<pi"}, {"x>0", "x>0"},
        {"domain(x,0,5,7)", ""},       {"domain(x,0,5, 1 )", "0<=x<=5"},
    };
    ExpectTable(cases, [](const char* text) { return DomainToInequality(text); });
}

// A missing, empty, non-numeric or overflowing mode such as 1e999 makes the conversion fail with
// nullopt, unlike an unknown digit, which gives an empty string.
TEST(DomainToInequality, FailsOnPartsItCannotRead) {
    for (const char* text :
         {"domain(x,0,5)", "domain(x,0,5,k)", "domain", "domain(x,0,5,)", "domain(x,0,5,1e999)"})
        EXPECT_EQ(DomainToInequality(text), std::nullopt) << text;
}

// The reverse of the mode table. A chain written from high to low, such as 5>x>1, is not turned
// round here and gives an empty result.
TEST(InequalityToDomain, GoldenTable) {
    const TextCase cases[] = {
        {"0<x<5", "domain(x,0,5,0)"},
        {"0<=x<5", "domain(x,0,5,3)"},
        {"0<x<=5", "domain(x,0,5,2)"},
        {"0<=x<=5", "domain(x,0,5,1)"},
        {"x>2", "x>2"},
        {"5>x>1", ""},
        {"x", ""},
    };
    ExpectTable(cases, [](const char* text) { return InequalityToDomain(text); });
}

// A formula and its conditions are split at ";". One condition becomes declare's second argument,
// and several are each bracketed and joined with "and". Descending chains are turned round (5>=x>1
// becomes mode 2), "=<" and "=>" read as "<=" and ">=", and Greek names are replaced. Text without
// ";" keeps its form apart from those names.
TEST(InequalityToDeclare, GoldenTable) {
    const TextCase cases[] = {
        {"y=x^2;0<x<5", "declare(y=x^2,domain(x,0,5,0))"},
        {"y=x^2;x>0", "declare(y=x^2,x>0)"},
        {"y=x^2;x=<5", "declare(y=x^2,x<=5)"},
        {"y=x;5>x>1", "declare(y=x,domain(x,1,5,0))"},
        {"y=x;5>=x>1", "declare(y=x,domain(x,1,5,2))"},
        {"y=x;5>x>=1", "declare(y=x,domain(x,1,5,3))"},
        {"y=x;5=>x>1", "declare(y=x,domain(x,1,5,2))"},
        {"r=2theta;0<theta<pi", "declare(r=2q..symb,domain(q..symb,0,pi,0))"},
        {"y=x;0<x<1;2<x<3", "declare(y=x,(domain(x,0,1,0)) and (domain(x,2,3,0)))"},
        {"y=x;x>0;0<=x<=1", "declare(y=x,(x>0) and (domain(x,0,1,1)))"},
        {"y=alpha*x+beta;x>lambda", "declare(y=a..symb*x+b..symb,x>l..symb)"},
        {"y=lamda+phi+tau+meu+rho", "y=l..symb+f..symb+t..symb+m..symb+r..symb"},
        {"[x,y;1,2]", "[x,y;1,2]"},
        {"command==>[showgrid]", "command==>[showgrid]"},
        {"y=x^2", "y=x^2"},
        {"(y=x;0<x<1)", "declare(y=x,domain(x,0,1,0))"},
        {"y=x;x", ""},  // no comparison
    };
    ExpectTable(cases, [](const char* text) { return InequalityToDeclare(text); });
}

TEST(InequalityToDeclare, TakesThetaAndRhoFromImplicitMultiplication) {
    EXPECT_EQ(InequalityToDeclare(InsertImplicitMultiplication("r=theta+1;0<theta<pi")),
              "declare(r=q..symb+1,domain(q..symb,0,pi,0))");
    EXPECT_EQ(InequalityToDeclare(InsertImplicitMultiplication("y=2x+rho;x>0")),
              "declare(y=2*x+r..symb,x>0)");
}

// The conditions of a clause with several parts were taken from the text before its "=<" and
// outer brackets were tidied, and a descending chain among them gave an empty part "()".
TEST(InequalityToDeclare, ReadsEveryConditionOfSeveralLikeASingleOne) {
    const TextCase cases[] = {
        {"y=x;0<x=<5;1<x<2", "declare(y=x,(domain(x,0,5,2)) and (domain(x,1,2,0)))"},
        {"y=x;5>x>1;2<x<3", "declare(y=x,(domain(x,1,5,0)) and (domain(x,2,3,0)))"},
        {"y=x;0<x<1;5>=x>3", "declare(y=x,(domain(x,0,1,0)) and (domain(x,3,5,2)))"},
        {"(y=x;0<x<1;2<x<3)", "declare(y=x,(domain(x,0,1,0)) and (domain(x,2,3,0)))"},
        {"y=x;x=<0;1<x<2", "declare(y=x,(x<=0) and (domain(x,1,2,0)))"},
    };
    ExpectTable(cases, [](const char* text) { return InequalityToDeclare(text); });
}

// Outer brackets went whenever the text started with "(" and ended with ")", so a typed
// (x+1)*(x-1) lost the brackets that do not belong together.
TEST(InequalityToDeclare, DropsOuterBracketsOnlyWhenTheyMatch) {
    const TextCase cases[] = {
        {"(x+1)*(x-1)", "(x+1)*(x-1)"},
        {"(x+1)*(x-1);x>0", "declare((x+1)*(x-1),x>0)"},
        {"(y=(x+1)*(x-1);x>0)", "declare(y=(x+1)*(x-1),x>0)"},
        {"(x+1)", "x+1"},
        {"y=(x+1)*(x-1);0<x<5", "declare(y=(x+1)*(x-1),domain(x,0,5,0))"},
    };
    ExpectTable(cases, [](const char* text) { return InequalityToDeclare(text); });
}

}  // namespace
}  // namespace core
