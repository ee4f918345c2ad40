/*
 * Checks that UsableBox puts each axis's bounds in order and widens a side of zero width, that a
 * NaN bound on any one axis leaves no box, and that Box3 equality fails on any single differing
 * bound.
 */
#include "surface3d/box3.h"
#include "surface3d/surfaceranges.h"

#include <gtest/gtest.h>

#include <limits>

namespace surface3d {
namespace {

TEST(Box3, UsableBoxOrdersAndWidensEverySide) {
    // Traced: x goes from 3 and -2 to -2..3, y stays -1..5, and the flat z of 4..4 is widened by
    // one each way to 3..5.
    const std::optional<Box3> usable = UsableBox(Box3{{3, -1, 4}, {-2, 5, 4}});
    ASSERT_TRUE(usable.has_value());
    EXPECT_EQ(*usable, (Box3{{-2, -1, 3}, {3, 5, 5}}));
}

TEST(Box3, OneUnusableSideLeavesNoBox) {
    constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
    for (std::size_t axis = 0; axis < 3; ++axis) {
        Box3 box{{-2, -2, -2}, {2, 2, 2}};
        box.high[axis] = kNan;
        EXPECT_FALSE(UsableBox(box).has_value()) << "axis " << axis;
    }
}

TEST(Box3, EqualOnlyWhenEveryBoundIs) {
    const Box3 base{{-1, -2, -3}, {1, 2, 3}};
    EXPECT_EQ(base, (Box3{{-1, -2, -3}, {1, 2, 3}}));
    for (std::size_t axis = 0; axis < 3; ++axis) {
        Box3 low = base;
        low.low[axis] = 0;
        Box3 high = base;
        high.high[axis] = 0;
        EXPECT_NE(base, low) << "axis " << axis;
        EXPECT_NE(base, high) << "axis " << axis;
    }
}

}  // namespace
}  // namespace surface3d
