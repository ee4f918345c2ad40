#include "tools/analysis/windowgeometry.h"

#include <gtest/gtest.h>

namespace analysis {
namespace {

TEST(WindowGeometry, GraphAndResultsFollowTheWindowSize) {
    const ResizedLayout layout = LayoutForSize(13710, 9030);
    // A strip of 1185 twips (less the group's own 90) stays free at the right edge.
    EXPECT_EQ(layout.graphGroup, (TwipRect{4860, 90, 7665, 8820}));
    EXPECT_EQ(layout.plot, (TwipRect{90, 1260, 7515, 7500}));
    EXPECT_EQ(layout.evaluateGroup, (TwipRect{90, 2880, 4695, 6030}));
    EXPECT_EQ(layout.table, (TwipRect{30, 300, 4605, 5670}));

    const ResizedLayout narrow = LayoutForSize(6000, 9030);
    EXPECT_EQ(narrow.graphGroup.width, 6000 - 4860 - 1185);  // below zero: the group vanishes
    EXPECT_EQ(narrow.evaluateGroup.width, 4695);
}

}  // namespace
}  // namespace analysis
