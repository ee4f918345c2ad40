/*
 * Plain layout arithmetic in twips, with no widgets involved.
 */
#include "app/dialogs/fullscreenplaces.h"

namespace dialogs {

namespace {
constexpr double kCornerGap = 120;
}

FullScreenPlaces PlaceFullScreen(double width, double height, double buttonWidth, double buttonHeight,
                                 double barWidth, double barHeight) {
    // In a 10000 x 8000 window, a button 300 twips wide gets its left edge at 10000 - 300 - 120 =
    // 9580.
    return {{0, 0, width, height},
            {width - buttonWidth - kCornerGap, kCornerGap, buttonWidth, buttonHeight},
            {width - barWidth - kCornerGap, height - barHeight - kCornerGap, barWidth, barHeight}};
}

}  // namespace dialogs
