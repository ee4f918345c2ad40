/*
 * Computes the main window's rectangles in twips from the client area's size. The input tab and
 * its groups keep fixed left positions and widths, and their heights follow the area. The graph,
 * the 3D terrain, the progress bar and the graph buttons fill the space right of kGraphLeft and
 * are anchored to it.
 */
#include "app/mainwindow/windowlayout.h"

namespace mainwindow {

namespace {

constexpr double kTabLeft = 30;
constexpr double kTabWidth = 7125;
constexpr double kTabBottomGap = 60;
constexpr double kListGroupLeft = 60;
constexpr double kListGroupTop = 420;
constexpr double kListGroupWidth = 7005;
constexpr double kScrollTop = 120;
constexpr double kControlGroupLeft = 5880;
constexpr double kControlGroupWidth = 1155;
constexpr double kIntegralGroupLeft = 90;
constexpr double kIntegralGroupWidth = 2895;
constexpr double kBottomGroupHeight = 765;
constexpr double kBottomGroupGap = 60;
constexpr double kGraphLeft = 7200;
constexpr double kGraphTop = 60;
constexpr double kGraphRightGap = 60;
constexpr double kGraphBottomGap = 90;
constexpr double kTerrainTop = 30;
constexpr double kProgressWidth = 1155;
constexpr double kProgressHeight = 225;
constexpr double kProgressRightGap = 60;
constexpr double kProgressBottomGap = 30;
constexpr double kButtonWidth = 480;
constexpr double kButtonHeight = 465;
constexpr double kButtonRightGap = 180;
constexpr double kButtonTopOffset = 120;
constexpr double kButtonGap = 30;
constexpr double kLockRightGap = 90;
constexpr double kLockBottomGap = 60;

}  // namespace

WindowLayout LayOutWindow(double areaWidth, double areaHeight) {
    WindowLayout l;
    l.tabInput = {kTabLeft, 0, kTabWidth, areaHeight - kTabBottomGap};

    // The control and integral groups share this top, the bottom row of the tab. Example:
    // areaHeight 6000 makes the tab 5940 high, so bottomTop is 5940 - 765 - 60 = 5115, the
    // function list group is 5115 - 420 = 4695 high and its scroll area is 4575 high.
    const double bottomTop = l.tabInput.height - kBottomGroupHeight - kBottomGroupGap;
    l.grpControlFunctions = {kControlGroupLeft, bottomTop, kControlGroupWidth, kBottomGroupHeight};
    l.grpIntegralRange = {kIntegralGroupLeft, bottomTop, kIntegralGroupWidth, kBottomGroupHeight};
    l.grpFunctions = {kListGroupLeft, kListGroupTop, kListGroupWidth, bottomTop - kListGroupTop};
    l.scrollHeight = l.grpFunctions.height - kScrollTop;

    l.graph = {kGraphLeft, kGraphTop, areaWidth - kGraphLeft - kGraphRightGap, areaHeight - kGraphBottomGap};
    // The 3D view takes the graph's size but sits 30 twips higher.
    l.terrain = {kGraphLeft, kTerrainTop, l.graph.width, l.graph.height};
    l.pb3D = {l.terrain.right() - kProgressWidth - kProgressRightGap,
              l.terrain.bottom() - kProgressHeight - kProgressBottomGap, kProgressWidth, kProgressHeight};

    l.btnSetting = {areaWidth - kButtonWidth - kButtonRightGap, l.graph.top + kButtonTopOffset, kButtonWidth,
                    kButtonHeight};
    // The full-screen and reset buttons copy the settings button's size and stack under it,
    // kButtonGap apart.
    l.btnFullScreen = l.btnSetting;
    l.btnFullScreen.top = l.btnSetting.bottom() + kButtonGap;
    l.btnReset = l.btnFullScreen;
    l.btnReset.top = l.btnFullScreen.bottom() + kButtonGap;
    // The lock button sits in the graph's lower right corner.
    l.btnLock = {l.graph.right() - kButtonWidth - kLockRightGap,
                 l.graph.bottom() - kButtonHeight - kLockBottomGap, kButtonWidth, kButtonHeight};
    return l;
}

}  // namespace mainwindow
