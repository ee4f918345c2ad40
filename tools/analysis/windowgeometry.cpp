/*
 * Stretches the graph group, the plot, the result group and its table from their design places to
 * fit the window's inner size in twips; every other place stays as designed.
 */
#include "tools/analysis/windowgeometry.h"

#include <algorithm>

namespace analysis {

namespace {

constexpr double kRightStrip = 1185;
constexpr double kBottomMargin = 120;
constexpr double kInnerMargin = 60;

}  // namespace

ResizedLayout LayoutForSize(double innerWidth, double innerHeight) {
    ResizedLayout layout{design::kGraphGroup, design::kPlot, design::kEvaluateGroup, design::kTable};
    // With an inner width of 14000, the graph group gets 14000 − 4860 − 1185 = 7955 twips, and the
    // plot gets 7955 − 90 − 60 = 7805.
    layout.graphGroup.width = innerWidth - layout.graphGroup.left - kRightStrip;
    layout.graphGroup.height = innerHeight - layout.graphGroup.top - kBottomMargin;
    layout.plot.width = layout.graphGroup.width - layout.plot.left - kInnerMargin;
    layout.plot.height = layout.graphGroup.height - layout.plot.top - kInnerMargin;
    layout.evaluateGroup.height = innerHeight - layout.evaluateGroup.top - kBottomMargin;
    layout.table.height = layout.evaluateGroup.height - layout.table.top - kInnerMargin;
    // A window too small gives negative sizes; these become 0, so that place is empty and not
    // inverted.
    for (TwipsRect* place : {&layout.graphGroup, &layout.plot, &layout.evaluateGroup, &layout.table}) {
        place->width = std::max(place->width, 0.0);
        place->height = std::max(place->height, 0.0);
    }
    return layout;
}

}  // namespace analysis
