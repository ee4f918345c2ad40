#include "tools/analysis/windowgeometry.h"

#include <gtest/gtest.h>

namespace analysis {
namespace {

TEST(WindowGeometry, GraphAndResultsFollowTheWindowSize) {
    const ResizedLayout layout = LayoutForSize(13710, 9030);
    // A strip of 1185 twips (less the group's own 90) stays free at the right edge.
    EXPECT_EQ(layout.graphGroup, (TwipsRect{4860, 90, 7665, 8820}));
    EXPECT_EQ(layout.plot, (TwipsRect{90, 1260, 7515, 7500}));
    EXPECT_EQ(layout.evaluateGroup, (TwipsRect{90, 2880, 4695, 6030}));
    EXPECT_EQ(layout.table, (TwipsRect{30, 300, 4605, 5670}));

    const ResizedLayout narrow = LayoutForSize(6000, 9030);
    EXPECT_EQ(narrow.graphGroup.width, 0);  // no room: the group vanishes (not below zero)
    EXPECT_EQ(narrow.plot.width, 0);
    EXPECT_EQ(narrow.evaluateGroup.width, 4695);
}

}  // namespace
}  // namespace analysis
