#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tools/analysis/analysisgraph.h"

namespace analysis {

// The texts of the four range boxes.
struct RangeTexts {
    std::string xMin = "-10";
    std::string xMax = "10";
    std::string yMin = "-10";
    std::string yMax = "10";

    friend bool operator==(const RangeTexts&, const RangeTexts&) = default;
};

// What a range box holds once the user leaves it: the number its text begins with ("12abc" 12, "abc" 0,
// "1e3" 1000), as number text. A text with a comma stays as typed: "2,5" is not read as 2.
std::string CleanRangeText(std::string_view text);

// The range the boxes give, each read as the number it begins with.
plot::ViewRange ReadRange(const RangeTexts& texts);

// Which pairs of boxes give no range to analyse over, and why (the first reason found; empty when both
// are fine): a decimal comma, min not below max, an x range so far from 0 that a scan's step is lost
// against the size of x, or one wider than kMaxScanSteps steps, which bounds the time and the memory
// (samples, roots and rows) of every scan.
struct RangeFaults {
    bool x = false;
    bool y = false;
    std::string reason;
    bool Any() const { return x || y; }
};
RangeFaults CheckRange(const RangeTexts& texts, double scanStep);

inline constexpr char kDecimalComma[] = "Write decimals with a point, not a comma.";
inline constexpr char kEmptyRange[] = "The range is empty.";
inline constexpr char kRangeTooWide[] = "The range is too far from 0 for the scan's step.";
inline constexpr double kMaxScanSteps = 2e6;
inline constexpr char kRangeTooLong[] = "The range is too wide for the scan's step: at most 20000 across.";

// The boxes' texts for a graph's range: x as it stands, y rounded to 3 decimals.
RangeTexts RangeTextsOf(const plot::ViewRange& range);

}  // namespace analysis
