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
// "1e3" 1000), as number text.
std::string CleanRangeText(std::string_view text);

// The range the boxes give, each read as the number it begins with.
plot::ViewRange ReadRange(const RangeTexts& texts);

// Which pairs of boxes do not give min < max.
struct RangeFaults {
    bool x = false;
    bool y = false;
    bool Any() const { return x || y; }
};
RangeFaults CheckRange(const RangeTexts& texts);

// The boxes' texts for a graph's range: x as it stands, y rounded to 3 decimals.
RangeTexts RangeTextsOf(const plot::ViewRange& range);

}  // namespace analysis
