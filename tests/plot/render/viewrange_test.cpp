#include "plot/render/viewrange.h"

#include "plot/render/plottransform.h"

#include <gtest/gtest.h>

#include <cmath>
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

// An ordered side is usable when the drawing's transform works out for it on every picture up to the widest:
// x from -1e308 to 1e308 has finite ends but overflows its width; a width of 1e-303 has no finite scale.
TEST(ViewRange, UsableSidesAreThoseEveryPictureHasAFiniteScaleFor) {
    struct Case {
        double min;
        double max;
        bool usable;
    };
    const std::vector<Case> cases = {
        {-10, 10, true},        {1e-300, 2e-300, true}, {-8e307, 8e307, true},  {-1.7e308, 0, true},
        {-1e308, 1e308, false}, {0, 1e-303, false},     {2, 2, false},          {3, -3, false},
        {-INFINITY, 0, false},  {0, NAN, false},        {1e308, 1.7e308, true}, {0, 1e-300, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UsableSide(c.min, c.max), c.usable) << c.min << ".." << c.max;
        PlotTransform widest;
        PlotTransform smallest;
        const ViewRange range{c.min, c.max, 0, 1};
        const bool computes = widest.Compute(kWidestPicture, 1, range) && smallest.Compute(1, 1, range);
        if (c.min < c.max) {
            EXPECT_EQ(computes, c.usable) << c.min << ".." << c.max;
        }
    }
}

}  // namespace
}  // namespace plot
