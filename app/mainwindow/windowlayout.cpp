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
constexpr double kControlGroup[] = {5880, 1155, 765};  // left, width, height
constexpr double kIntegralGroup[] = {90, 2895, 765};
constexpr double kBottomGroupGap = 60;
constexpr double kGraphLeft = 7200;
constexpr double kGraphTop = 60;
constexpr double kGraphRightGap = 60;
constexpr double kGraphBottomGap = 90;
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

    const double bottomTop = l.tabInput.height - kControlGroup[2] - kBottomGroupGap;
    l.grpControlFunctions = {kControlGroup[0], bottomTop, kControlGroup[1], kControlGroup[2]};
    l.grpIntegralRange = {kIntegralGroup[0], bottomTop, kIntegralGroup[1], kIntegralGroup[2]};
    l.grpFunctions = {kListGroupLeft, kListGroupTop, kListGroupWidth, bottomTop - kListGroupTop};
    l.scrollHeight = l.grpFunctions.height - kScrollTop;

    l.graph = {kGraphLeft, kGraphTop, areaWidth - kGraphLeft - kGraphRightGap, areaHeight - kGraphBottomGap};

    l.btnSetting = {areaWidth - kButtonWidth - kButtonRightGap, l.graph.top + kButtonTopOffset, kButtonWidth,
                    kButtonHeight};
    l.btnFullScreen = l.btnSetting;
    l.btnFullScreen.top = l.btnSetting.bottom() + kButtonGap;
    l.btnReset = l.btnFullScreen;
    l.btnReset.top = l.btnFullScreen.bottom() + kButtonGap;
    l.btnLock = {l.graph.right() - kButtonWidth - kLockRightGap,
                 l.graph.bottom() - kButtonHeight - kLockBottomGap, kButtonWidth, kButtonHeight};
    return l;
}

}  // namespace mainwindow
