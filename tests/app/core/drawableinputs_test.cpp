/*
 * Tests which typed inequalities the inequality panel accepts, which formulas each surface field
 * reads, and the refusal texts shown otherwise.
 */
#include "app/core/drawableinputs.h"

#include <gtest/gtest.h>

namespace core {
namespace {

// What the inequality panel takes from the insert dialog: "op|right", or "refused".
TEST(DrawableInputs, AnInequalityComparesYWithAFormulaInX) {
    struct Case {
        const char* typed;
        const char* current;  // the relation the panel shows
        const char* taken;
    };
    // "=>" and "=<" come back as ">=" and "<=", and text with no relation keeps the panel's
    // current one. The left side must be y alone and the right a formula in x with known functions
    // and balanced brackets. Only one relation may appear, so y<x>1 and y=x+1 are refused.
    const Case cases[] = {
        {"y>=x^2", ">", ">=|x^2"},
        {"y<=2*x", ">", "<=|2*x"},
        {"y < sin(x)+pi", ">", "<|sin(x)+pi"},
        {"y=>x", "<", ">=|x"},
        {"y=<1/x", ">", "<=|1/x"},
        {"y>1.5e-3*x", "<", ">|1.5e-3*x"},
        {"y>.5", "<", ">|.5"},
        {"x^2+1", "<", "<|x^2+1"},  // no relation typed: the panel's stays
        {"SQRT(abs(x))", "<=", "<=|SQRT(abs(x))"},
        {"y>[x]", ">", ">|[x]"},
        {"y>atn(x)+cosech(x)", ">", ">|atn(x)+cosech(x)"},
        {"x>y^2", ">", "refused"},
        {"y>abc", ">", "refused"},
        {"y>y", ">", "refused"},
        {"y>", ">", "refused"},
        {"", "<", "refused"},
        {"y>sin(x", ">", "refused"},
        {"y>sin", ">", "refused"},
        {"y>foo(x)", ">", "refused"},
        {"y>x)(", ">", "refused"},
        {"y<x>1", ">", "refused"},
        {"y=x+1", ">", "refused"},
        {"y>q..symb", ">", "refused"},
    };
    for (const Case& c : cases) {
        const auto taken = ReadDrawableInequality(QString::fromUtf8(c.typed), QString::fromUtf8(c.current));
        EXPECT_EQ(taken ? taken->op + '|' + taken->right : QStringLiteral("refused"),
                  QString::fromUtf8(c.taken))
            << c.typed;
    }
    // The refusal quotes the typed text and then names the accepted form with examples.
    EXPECT_EQ(
        InequalityRefusal(QStringLiteral("x>y^2")),
        QStringLiteral("\"x>y^2\" cannot be drawn. An inequality compares y with a formula in x, such as "
                       "y>x^2 or y<=sin(x)+1."));
}

TEST(DrawableInputs, ASurfaceFieldTakesAFormulaOfItsCoordinates) {
    struct Case {
        int field;
        const char* markup;
        bool reads;
    };
    // Field 1 reads z=, y= or x= and implicit equations in x, y and z. It refuses a solved
    // coordinate on its own right side (z=x+z), two or more "=", unclosed brackets, and unknown or
    // argument-less functions.
    const Case cases[] = {
        {1, "z=x+y", true},
        {1, "z=sin(x)*cos(y)", true},
        {1, "y=x^2+z", true},
        {1, "x=y*z", true},
        {1, "x^2+y^2+z^2=4", true},
        {1, "z=[x]", true},  // the integer part
        {1, "z=[x]+[y", false},
        {1, "z=atn(x)+cosech(y)+nroot(x,3)", true},
        {1, "z=sin", false},  // "z=sin(x" as the editor keeps it
        {1, "z=sin(x", false},
        {1, "z=foo(x)+y", false},
        {1, "z=x+z", false},
        {1, "z=", false},
        {1, "x=y=z=1", false},
        {2, "2*f..var..symb+q..symb", true},
        {2, "r=1+sin(f..var..symb)", true},
        {2, "r=x", false},
        {3, "u*cos(v)", true},
        {4, "u+t", false},
        {5, "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SurfaceFormulaReads(c.field, QString::fromUtf8(c.markup)), c.reads)
            << c.field << " " << c.markup;
    EXPECT_TRUE(
        SurfaceRefusal(1, QStringLiteral("z=foo(x)+y"))
            .startsWith(QStringLiteral("\"z=foo(x)+y\" cannot be drawn. This field takes a surface z=")));
}

}  // namespace
}  // namespace core
