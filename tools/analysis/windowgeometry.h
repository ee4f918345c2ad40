#pragma once

#include "platform/twipsrect.h"

namespace analysis {

using platform::TwipsRect;

// The window's design: every control's place in twips, relative to its container.
namespace design {
inline constexpr double kWindowWidth = 13710;
inline constexpr double kWindowHeight = 9030;

inline constexpr TwipsRect kInputGroup{90, 90, 4695, 2685};
inline constexpr TwipsRect kFxLabel{60, 360, 810, 315};
inline constexpr TwipsRect kFxEditor{930, 300, 3285, 855};
inline constexpr TwipsRect kInterceptButton{600, 1320, 1005, 885};
inline constexpr TwipsRect kIncreaseButton{1650, 1320, 1005, 885};
inline constexpr TwipsRect kConcavityButton{2730, 1320, 1005, 885};
inline constexpr TwipsRect kProgressBar{600, 2280, 3135, 345};

inline constexpr TwipsRect kEvaluateGroup{90, 2880, 4695, 5115};
inline constexpr TwipsRect kTable{30, 300, 4605, 4635};
inline constexpr TwipsRect kSummary{240, 30, 375, 315};
inline constexpr TwipsRect kRowIcon{210, 480, 705, 705};
inline constexpr double kRowGap = 60;

inline constexpr TwipsRect kGraphGroup{4860, 90, 7815, 7125};
inline constexpr TwipsRect kFirstDerivativeBox{150, 360, 2145, 345};
inline constexpr TwipsRect kSecondDerivativeBox{150, 720, 2415, 345};
inline constexpr TwipsRect kRangeGroup{2820, 180, 3495, 975};
inline constexpr TwipsRect kXLabel{180, 210, 1845, 315};
inline constexpr TwipsRect kYLabel{180, 570, 1845, 315};
inline constexpr TwipsRect kXMinBox{540, 210, 1185, 345};
inline constexpr TwipsRect kXMaxBox{2160, 210, 1185, 345};
inline constexpr TwipsRect kYMinBox{540, 570, 1185, 345};
inline constexpr TwipsRect kYMaxBox{2160, 600, 1185, 345};
inline constexpr TwipsRect kPlot{90, 1260, 7665, 5775};
}  // namespace design

// What follows the window's inner size: the graph group and the graph grow to the right and downwards
// (a strip stays free at the right edge), the result group and its table downwards. The rest keeps its place.
// Where there is no room left, a size is zero.
struct ResizedLayout {
    TwipsRect graphGroup;
    TwipsRect plot;
    TwipsRect evaluateGroup;
    TwipsRect table;
};
ResizedLayout LayoutForSize(double innerWidth, double innerHeight);

}  // namespace analysis
