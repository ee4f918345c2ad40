#pragma once

#include "platform/twips.h"

namespace mainwindow {

using platform::TwipsRect;

// The main area between the ribbon and the status bar: input tabs on the left, the graph on the
// right (the 2D graph or the 3D graph) with its buttons over its corners. All in twips, relative to the main
// area; the rows' group and the two groups below it are relative to the input tab control.
struct WindowLayout {
    TwipsRect tabInput;
    TwipsRect grpFunctions;
    double scrollHeight = 0;
    TwipsRect grpControlFunctions;
    TwipsRect grpIntegralRange;
    TwipsRect graph;
    TwipsRect terrain;  // the 3D graph: in the graph's place, 30 twips from the top
    TwipsRect pb3D;     // the 3D drawing's progress bar, in the 3D graph's bottom-right corner
    TwipsRect btnSetting;
    TwipsRect btnFullScreen;
    TwipsRect btnReset;
    TwipsRect btnLock;
};

// Lays out a main area of the given size in twips.
WindowLayout LayOutWindow(double areaWidth, double areaHeight);

}  // namespace mainwindow
