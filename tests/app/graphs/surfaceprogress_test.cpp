/*
 * Checks that SurfaceProgressFor turns a percentage into a whole bar value kept within 0 to 100,
 * and hides the bar once that value reaches 100.
 */
#include "app/graphs/surfaceprogress.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(SurfaceProgressFor, KeepsTheValueWithinTheBarAndEndsAtAHundred) {
    struct Case {
        double value;
        int shown;
        bool visible;
    };
    // Values are cut down, not rounded (99.9 shows 99); NaN shows as 0 with the bar up, and
    // infinity counts as done.
    const Case cases[] = {
        {12.5, 12, true},
        {-20, 0, true},
        {99.9, 99, true},
        {100, 100, false},
        {250, 100, false},
        {std::numeric_limits<double>::quiet_NaN(), 0, true},
        {std::numeric_limits<double>::infinity(), 100, false},
    };
    for (const Case& c : cases) {
        const graphs::SurfaceProgress p = graphs::SurfaceProgressFor(c.value);
        EXPECT_EQ(p.value, c.shown) << c.value;
        EXPECT_EQ(p.visible, c.visible) << c.value;
    }
}

}  // namespace
