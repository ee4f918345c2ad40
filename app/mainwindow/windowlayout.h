#pragma once

namespace mainwindow {

// A rectangle in twips.
struct TwipsRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
};

// The main area between the ribbon and the status bar: input tabs on the left, the graph on the
// right with its buttons over its corners. All in twips, relative to the main area; the rows' group
// and the two groups below it are relative to the input tab control.
struct WindowLayout {
    TwipsRect tabInput;
    TwipsRect grpFunctions;
    double scrollHeight = 0;
    TwipsRect grpControlFunctions;
    TwipsRect grpIntegralRange;
    TwipsRect graph;
    TwipsRect btnSetting;
    TwipsRect btnFullScreen;
    TwipsRect btnReset;
    TwipsRect btnLock;
};

// Lays out a main area of the given size in twips.
WindowLayout LayOutWindow(double areaWidth, double areaHeight);

}  // namespace mainwindow
