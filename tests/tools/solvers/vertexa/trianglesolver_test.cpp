/*
 * Feeds SolveTriangle five box texts, a, b, c, A and B as typed, and checks what it returns: the
 * rewritten boxes, the area text, the missing-input message, the per-box invalid flags and
 * legNotShorter. A usable pair of given quantities fills the other boxes and the area. Otherwise
 * the boxes come back unchanged, the area reads " 0", and invalid or legNotShorter shows which
 * input stopped it. legNotShorter equal to kBoxCount means no leg was named.
 */
#include "tools/solvers/vertexa/trianglesolver.h"

#include <gtest/gtest.h>

namespace vertexa {
namespace {

// One solvable input: the texts typed, the texts expected in the boxes after solving, and the
// expected area text, which begins with a space.
struct SolvedCase {
    BoxTexts given;  // a, b, c, A, B as typed
    BoxTexts shown;  // the boxes afterwards
    const char* area;
};

TEST(TriangleSolverTest, SolvesEachPairOfGivenQuantities) {
    // Worked case: a=9 and c=10 give b = sqrt(100-81) = 4.3589 and area 9*4.3589/2 = 19.615; a=3
    // and b=4 give c=5 and area 6.
    const SolvedCase cases[] = {
        {{"3", "4", "", "", ""}, {"3", "4", "5", "53", "37"}, " 6"},
        {{"3", "", "5", "", ""}, {"3", "4", "5", "53", "37"}, " 6"},
        {{"9", "", "10", "", ""}, {"9", "4.3589", "10", "26", "64"}, " 19.615"},
        {{"", "4", "5", "", ""}, {"3", "4", "5", "53", "37"}, " 6"},
        {{"2", "", "", "45", ""}, {"2", "2", "2.8284", "45", "45"}, " 2"},
        {{"2", "", "", "30.5", ""}, {"2", "1.1781", "2.3212", "30.5", "59.5"}, " 1.1781"},
        {{"2", "", "", "", "89.9"}, {"2", "0.0035", "2", "0.1", "89.9"}, " 0.0035"},
        {{"", "", "10", "", "30"}, {"5", "8.6603", "10", "60", "30"}, " 21.6506"},
        {{"", "", "10", "30", ""}, {"8.6603", "5", "10", "30", "60"}, " 21.6506"},
        {{"", "4", "", "", "60"}, {"6.9282", "4", "8", "30", "60"}, " 13.8564"},
        // Tiny and huge triangles: below 0.0001 a length shows 5 significant digits (mpmath).
        {{"1e-6", "1e-6", "", "", ""}, {"1e-6", "1e-6", "1.4142E-06", "45", "45"}, " 5E-13"},
        {{"", "", "1", "", "0.001"}, {"1.7453E-05", "1", "1", "89.999", "0.001"}, " 8.7266E-06"},
        {{"1e20", "1e20", "", "", ""}, {"1e20", "1e20", "1.4142135623731E+20", "45", "45"}, " 5E+39"},
        // The given pair is never rewritten; a third value is overwritten by the first case.
        {{"3.0", "4", "7", "", ""}, {"3.0", "4", "5", "53", "37"}, " 6"},
        // Nothing to solve.
        {{"", "", "", "", ""}, {"", "", "", "", ""}, " 0"},
        {{"3", "", "", "", ""}, {"3", "", "", "", ""}, " 0"},
    };
    for (const SolvedCase& c : cases) {
        const TriangleResult result = SolveTriangle(c.given);
        EXPECT_EQ(result.boxes, c.shown)
            << c.given[0] << "," << c.given[1] << "," << c.given[2] << "," << c.given[3] << "," << c.given[4];
        EXPECT_EQ(result.area, c.area) << c.given[0] << "," << c.given[1] << "," << c.given[2];
        // A solved triangle never names a refused leg or marks a box invalid.
        EXPECT_EQ(result.legNotShorter, kBoxCount);
        EXPECT_EQ(result.invalid, (std::array<bool, kBoxCount>{}));
    }
}

// When no pair selects a case, the result says what is missing and marks the boxes that hold no number.
TEST(TriangleSolverTest, SaysWhatIsMissingWhenNothingIsSolved) {
    const struct {
        BoxTexts given;
        const char* missing;
        std::array<bool, kBoxCount> invalid;
    } cases[] = {
        {{"", "", "", "", ""}, "Type two of a, b, c, A and B.", {}},
        {{"", "", "", "30", "60"}, "Type a side too: angles alone give no lengths.", {}},
        {{"", "", "", "", "45"}, "Type a side too: angles alone give no lengths.", {}},
        {{"3", "", "", "", ""}, "Type one more side or an angle.", {}},
        {{"", "", "10", "", ""}, "Type one more side or an angle.", {}},
        {{"abc", "", "", "", ""}, "a is not a number.", {true, false, false, false, false}},
        {{"", "x", "y", "", ""}, "b and c are not numbers.", {false, true, true, false, false}},
        {{"", "4", "", "1,5", "z"}, "A and B are not numbers.", {false, false, false, true, true}},
        {{"", "b", "c", "A", ""}, "b, c and A are not numbers.", {false, true, true, true, false}},
    };
    // For every case the boxes return exactly as typed and the area is " 0"; invalid marks just
    // the boxes whose text is not a number, and the message names them in box order.
    for (const auto& c : cases) {
        const TriangleResult result = SolveTriangle(c.given);
        const std::string given =
            c.given[0] + "," + c.given[1] + "," + c.given[2] + "," + c.given[3] + "," + c.given[4];
        EXPECT_EQ(result.missing, c.missing) << given;
        EXPECT_EQ(result.invalid, c.invalid) << given;
        EXPECT_EQ(result.boxes, c.given) << given;
        EXPECT_EQ(result.area, " 0") << given;
    }
    // missing stays empty whenever a pair was found, even when that pair is then refused.
    EXPECT_EQ(SolveTriangle({"3", "4", "", "", ""}).missing, "");
    EXPECT_EQ(SolveTriangle({"5", "", "3", "", ""}).missing, "") << "refused with its own message";
    EXPECT_EQ(SolveTriangle({"1", "", "", "95", ""}).missing, "") << "marked invalid";
}

// A hypotenuse not longer than the leg given with it is refused, whichever leg that is (an angle given
// besides does not make b, c solvable).
TEST(TriangleSolverTest, HypotenuseNotLongerThanTheGivenLegIsRefused) {
    const struct {
        BoxTexts given;
        Box leg;
    } cases[] = {
        {{"5", "", "3", "", ""}, kSideA},   {{"5", "", "5", "", ""}, kSideA},
        {{"", "5", "4", "", ""}, kSideB},   {{"", "5", "5", "", ""}, kSideB},
        {{"", "5", "4", "30", ""}, kSideB},
    };
    for (const auto& c : cases) {
        const TriangleResult result = SolveTriangle(c.given);
        EXPECT_EQ(result.legNotShorter, c.leg) << c.given[1] << "," << c.given[2];
        // Each refusal marks the hypotenuse box c, index 2, as invalid, while legNotShorter names
        // the leg; equal lengths such as 5 and 5 count as refused.
        EXPECT_EQ(result.invalid, (std::array<bool, kBoxCount>{false, false, true, false, false}));
        EXPECT_EQ(result.boxes, c.given);
        EXPECT_EQ(result.area, " 0");
    }
}

// A zero or negative side, an angle of 0, 90 or 95, or text that is no number marks its box; sides
// of 1e200 give an area near 5e399, past the largest double (about 1.8e308), so both sides are
// marked.
TEST(TriangleSolverTest, UnusableGivenQuantitiesAreMarkedAndNothingIsSolved) {
    const struct {
        BoxTexts given;
        std::array<bool, kBoxCount> invalid;
    } cases[] = {
        {{"1", "", "", "95", ""}, {false, false, false, true, false}},  // no negative side or area
        {{"1", "", "", "", "90"}, {false, false, false, false, true}},
        {{"-3", "4", "", "", ""}, {true, false, false, false, false}},
        {{"0", "abc", "", "", ""}, {true, true, false, false, false}},
        {{"3", "", "c", "", ""}, {false, false, true, false, false}},
        {{"", "4", "", "0", ""}, {false, false, false, true, false}},
        {{"", "", "-10", "", "30"}, {false, false, true, false, false}},
        {{"1e200", "1e200", "", "", ""}, {true, true, false, false, false}},  // the area overflows
    };
    for (const auto& c : cases) {
        const TriangleResult result = SolveTriangle(c.given);
        EXPECT_EQ(result.invalid, c.invalid)
            << c.given[0] << "," << c.given[1] << "," << c.given[2] << "," << c.given[3] << "," << c.given[4];
        EXPECT_EQ(result.boxes, c.given) << "nothing written";
        EXPECT_EQ(result.area, " 0");
        EXPECT_EQ(result.legNotShorter, kBoxCount);
    }
}

}  // namespace
}  // namespace vertexa
