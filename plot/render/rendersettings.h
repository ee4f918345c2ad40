#pragma once

#include "engine/colors.h"
#include "plot/render/viewrange.h"
#include "plot/render/viewswitches.h"

#include <QRectF>

#include <vector>

namespace plot {

// The view settings a render draws with, taken from its host once when the render starts: handlers
// that run while the render yields may change the host's settings, which the next render takes.
struct RenderSettings {
    ViewRange range;
    int quality = 98;  // as the host holds it; a render works with it clamped to 1..100
    double thickness = 1;
    engine::OleColor axisColor = 0xFF0000;
    engine::OleColor backgroundColor = 0xFFFFFF;
    ViewSwitches view;
    bool transparentBackground = false;  // the checkerboard shows through the background
    bool showLive = true;                // the window shows the picture while it is drawn
    // Places of the picture that something lies over on screen (the host's buttons, the pointer
    // read-out), in pixels: no axis number is drawn there.
    std::vector<QRectF> covered;
    // The render is for a picture file: its numbers are sized for the picture's resolution.
    bool forFile = false;
};

}  // namespace plot
