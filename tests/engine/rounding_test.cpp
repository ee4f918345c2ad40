/*
 * Checks RoundToDecimals against a table of values, decimal counts and exact expected doubles,
 * then checks that NaN and infinity pass through unchanged.
 */
#include "engine/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

TEST(RoundToDecimals, HalvesGoToTheEvenNeighbour) {
    struct Case {
        double value;
        int decimals;
        double expected;
    };
    const Case cases[] = {
        {2.5, 0, 2},
        {3.5, 0, 4},
        {-2.5, 0, -2},
        {0.125, 2, 0.12},  // exactly half in binary
        {0.375, 2, 0.38},
        {1.4142135, 6, 1.414214},
        {0.0123456789, 8, 0.01234568},
        {1.4142135, 30, 1.4142135},  // more than 22 decimals: 22
        {1.7, -1, 2},                // fewer than 0: 0
        {1e300, 6, 1e300},           // too large to have decimals
        {-1e-7, 6, -0.0},
    };
    // EXPECT_EQ compares with ==, so -0.0 equals 0.0 and the sign of the -1e-7 case goes
    // unchecked; 0.125 passes because 12.5 is an exact tie that goes down to the even 12.
    for (const Case& c : cases)
        EXPECT_EQ(RoundToDecimals(c.value, c.decimals), c.expected) << c.value << " to " << c.decimals;
    EXPECT_TRUE(std::isnan(RoundToDecimals(std::numeric_limits<double>::quiet_NaN(), 2)));
    EXPECT_EQ(RoundToDecimals(std::numeric_limits<double>::infinity(), 2),
              std::numeric_limits<double>::infinity());
}

}  // namespace
}  // namespace engine
