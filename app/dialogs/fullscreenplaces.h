#pragma once

#include "platform/twips.h"

namespace dialogs {

// Where the full-screen window puts its parts, in twips, for an inner size of width by height:
// the graph fills the window; the close button keeps the top-right corner and the progress bar
// the bottom-right one, each 120 twips from both edges.
struct FullScreenPlaces {
    platform::TwipsRect graph;
    platform::TwipsRect closeButton;
    platform::TwipsRect progressBar;
};

FullScreenPlaces PlaceFullScreen(double width, double height, double buttonWidth, double buttonHeight,
                                 double barWidth, double barHeight);

}  // namespace dialogs
