#include "plot/render/viewrange.h"

#include <gtest/gtest.h>

#include <vector>

namespace plot {
namespace {

TEST(ViewRange, WidthAndHeightAreSignedSpans) {
    struct Case {
        ViewRange range;
        double width;
        double height;
    };
    const std::vector<Case> cases = {
        {{}, 20, 20},
        {{-1, 3, 0.5, 0.75}, 4, 0.25},
        {{5, 5, -2, -2}, 0, 0},
        {{3, -1, 2, -6}, -4, -8},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.range.Width(), c.width) << c.range.xMin << ".." << c.range.xMax;
        EXPECT_EQ(c.range.Height(), c.height) << c.range.yMin << ".." << c.range.yMax;
    }
}

TEST(ViewRange, EqualOnlyWhenEveryBoundIs) {
    const ViewRange base{-1, 2, -3, 4};
    EXPECT_EQ(base, (ViewRange{-1, 2, -3, 4}));
    for (const ViewRange& other :
         {ViewRange{0, 2, -3, 4}, ViewRange{-1, 0, -3, 4}, ViewRange{-1, 2, 0, 4}, ViewRange{-1, 2, -3, 0}}) {
        EXPECT_NE(base, other);
    }
}

}  // namespace
}  // namespace plot
