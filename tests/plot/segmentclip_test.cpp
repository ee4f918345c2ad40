/*
 * Tests ClipSegment: a segment wholly inside is kept as it is, one that crosses the view is cut at
 * its edges, one wholly outside gives no value, and one with a non-finite end gives no value. For
 * example, the segment from (0, -100) to (100, 0) touches the view only at the corner (100, 0) and
 * is kept as that single point.
 */
#include "plot/segmentclip.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(SegmentClip, KeepsInsideCutsCrossingDropsOutside) {
    const QRectF view(0, 0, 800, 600);
    struct Case {
        QLineF in;
        bool kept;
        QLineF out;
    };
    const Case cases[] = {
        {{10, 10, 20, 20}, true, {10, 10, 20, 20}},        {{400, -1e7, 400, 1e7}, true, {400, 0, 400, 600}},
        {{-100, 300, 900, 300}, true, {0, 300, 800, 300}}, {{-10, -10, -5, 700}, false, {}},
        {{0, -100, 100, 0}, true, {100, 0, 100, 0}},       {{900, 0, 1000, 600}, false, {}},
    };
    for (const Case& c : cases) {
        const std::optional<QLineF> clipped = plot::ClipSegment(c.in, view);
        ASSERT_EQ(clipped.has_value(), c.kept) << c.in.x1() << "," << c.in.y1();
        // Dropped cases carry an empty expected line, so only kept ones are compared.
        if (!c.kept) continue;
        EXPECT_NEAR(clipped->x1(), c.out.x1(), 1e-9);
        EXPECT_NEAR(clipped->y1(), c.out.y1(), 1e-9);
        EXPECT_NEAR(clipped->x2(), c.out.x2(), 1e-9);
        EXPECT_NEAR(clipped->y2(), c.out.y2(), 1e-9);
    }
}

TEST(SegmentClip, NonFiniteEndsAreDropped) {
    EXPECT_FALSE(plot::ClipSegment({0, 0, INFINITY, 10}, {0, 0, 10, 10}));
    EXPECT_FALSE(plot::ClipSegment({NAN, 0, 1, 1}, {0, 0, 10, 10}));
}

}  // namespace
