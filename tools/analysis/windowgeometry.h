#pragma once

namespace analysis {

// A control's place in its container, in twips.
struct TwipRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    double Bottom() const { return top + height; }
    friend bool operator==(const TwipRect&, const TwipRect&) = default;
};

// The window's design: every control's place in twips, relative to its container.
namespace design {
inline constexpr double kWindowWidth = 13710;
inline constexpr double kWindowHeight = 9030;

inline constexpr TwipRect kInputGroup{90, 90, 4695, 2685};
inline constexpr TwipRect kFxLabel{60, 360, 810, 315};
inline constexpr TwipRect kFxEditor{930, 300, 3285, 855};
inline constexpr TwipRect kInterceptButton{600, 1320, 1005, 885};
inline constexpr TwipRect kIncreaseButton{1650, 1320, 1005, 885};
inline constexpr TwipRect kConcavityButton{2730, 1320, 1005, 885};
inline constexpr TwipRect kProgressBar{600, 2280, 3135, 345};

inline constexpr TwipRect kEvaluateGroup{90, 2880, 4695, 5115};
inline constexpr TwipRect kTable{30, 300, 4605, 4635};
inline constexpr TwipRect kSummary{240, 30, 375, 315};
inline constexpr TwipRect kRowIcon{210, 480, 705, 705};
inline constexpr double kRowGap = 60;

inline constexpr TwipRect kGraphGroup{4860, 90, 7815, 7125};
inline constexpr TwipRect kFirstDerivativeBox{150, 360, 2145, 345};
inline constexpr TwipRect kSecondDerivativeBox{150, 720, 2415, 345};
inline constexpr TwipRect kRangeGroup{2820, 180, 3495, 975};
inline constexpr TwipRect kXLabel{180, 210, 1845, 315};
inline constexpr TwipRect kYLabel{180, 570, 1845, 315};
inline constexpr TwipRect kXMinBox{540, 210, 1185, 345};
inline constexpr TwipRect kXMaxBox{2160, 210, 1185, 345};
inline constexpr TwipRect kYMinBox{540, 570, 1185, 345};
inline constexpr TwipRect kYMaxBox{2160, 600, 1185, 345};
inline constexpr TwipRect kPlot{90, 1260, 7665, 5775};
}  // namespace design

// What follows the window's inner size: the graph group and the graph grow to the right and downwards
// (a strip stays free at the right edge), the result group and its table downwards. The rest keeps its place.
struct ResizedLayout {
    TwipRect graphGroup;
    TwipRect plot;
    TwipRect evaluateGroup;
    TwipRect table;
};
ResizedLayout LayoutForSize(double innerWidth, double innerHeight);

}  // namespace analysis
