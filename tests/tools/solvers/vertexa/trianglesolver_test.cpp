#include "tools/solvers/vertexa/trianglesolver.h"

#include <gtest/gtest.h>

namespace vertexa {
namespace {

struct SolvedCase {
    BoxTexts given;  // a, b, c, A, B as typed
    BoxTexts shown;  // the boxes afterwards
    const char* area;
};

TEST(TriangleSolverTest, SolvesEachPairOfGivenQuantities) {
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
        EXPECT_EQ(result.legNotShorter, kBoxCount);
        EXPECT_EQ(result.invalid, (std::array<bool, kBoxCount>{}));
    }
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
        EXPECT_EQ(result.invalid, (std::array<bool, kBoxCount>{false, false, true, false, false}));
        EXPECT_EQ(result.boxes, c.given);
        EXPECT_EQ(result.area, " 0");
    }
}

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
