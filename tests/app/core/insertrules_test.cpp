#include "app/core/insertrules.h"

#include <gtest/gtest.h>

namespace core {
namespace {

TEST(InsertRules, LinearTextBecomesMarkupOrIsRejected) {
    struct Case {
        const char* linear;
        std::optional<std::string> markup;
    };
    const Case cases[] = {
        {"y=2x", "y=2*x"},
        {"r=2theta", "r=2q..symb"},
        {"y=x^2;0<x<5", "declare(y=x^2,domain(x,0,5,0))"},
        {"command==>[showaxis]", "command==>[showaxis]"},  // no products inside the word
        {"command==>[hidetips]", "command==>[hidetips]"},
        {"[x,y;1,2]", "[x,y;1,2]"},
        {"", ""},
        {"y=x;", std::nullopt},  // cut short while typing
        {"y=x;x", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LinearToMarkup(c.linear), c.markup) << c.linear;
    }
}

// A product sign typed in the linear box stays where it was typed, whatever stands around it, so the
// row reads as the formula typed.
TEST(InsertRules, LinearTextKeepsEveryTypedProductSign) {
    struct Case {
        const char* linear;
        const char* markup;
    };
    const Case cases[] = {
        {"y=rnd*x", "y=rnd*x"},
        {"y=2*rnd", "y=2*rnd"},
        {"y=abs(x)*sin(x)", "y=abs(x)*sin(x)"},
        {"y=x*sin(x)", "y=x*sin(x)"},
        {"y=sin(x*x)", "y=sin(x*x)"},
        {"y=2*x", "y=2*x"},
        {"y=(x+1)*(x-1)", "y=(x+1)*(x-1)"},
        {"y=pi*x", "y=pi*x"},
        {"y=a*b", "y=a*b"},
        {"y=exp(x)*2", "y=exp(x)*2"},
        {"r=theta*2", "r=q..symb*2"},
        {"y=alpha*beta", "y=a..symb*b..symb"},
        {"y=2x*3", "y=2*x*3"},  // the products the user left out are still inserted
    };
    for (const Case& c : cases)
        EXPECT_EQ(LinearToMarkup(c.linear), std::optional<std::string>(c.markup)) << c.linear;
}

TEST(InsertRules, RightOfEqualsRootNamesAndViewRows) {
    EXPECT_EQ(RightOfEquals("x=cos(t)"), "cos(t)");
    EXPECT_EQ(RightOfEquals("x=y=1"), "y=1");
    EXPECT_EQ(RightOfEquals("cos(t)"), "cos(t)");
    EXPECT_EQ(RenameRoots("1/(2*sqr(x))+sqrt(x)*sqr(2)"), "1/(2*sqrt(x))+sqrt(x)*sqrt(2)");
    EXPECT_EQ(ViewCommandRow("showgrid"), "command==>[showgrid]");
}

}  // namespace
}  // namespace core
