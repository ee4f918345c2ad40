#include "tools/analysis/rangetexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/analysis/rownumbers.h"

namespace analysis {
namespace {

TEST(RangeTexts, CleaningKeepsTheLeadingNumber) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"12abc", "12"},
        {"abc", "0"},
        {"1e3", "1000"},
        {" -2.50 ", "-2.5"},
        {"", "0"},
        {"-0", "0"},
        {"0.1", "0.1"},
        {"1e400", "0"},
        // A decimal comma is left for the user to see, not read as the number before it.
        {"2,5", "2,5"},
    };
    for (const auto& [text, cleaned] : cases)
        EXPECT_EQ(CleanRangeText(text), cleaned) << text;
}

TEST(RangeTexts, FaultsAndTheirReasons) {
    struct FaultCase {
        RangeTexts texts;
        bool x;
        bool y;
        std::string reason;
    };
    const std::vector<FaultCase> cases = {
        {{}, false, false, ""},
        {{"5", "5", "-1", "1"}, true, false, kEmptyRange},
        {{"10", "-10", "-1", "1"}, true, false, kEmptyRange},
        {{"0", "1", "abc", "-1"}, false, true, kEmptyRange},
        {{"-2,5", "10", "-10", "10"}, true, false, kDecimalComma},
        {{"-10", "10", "-10", "0,5"}, false, true, kDecimalComma},
        // Past about 1e11 a step of 0.01 no longer advances x by itself to a thousandth.
        {{"-1e300", "1e300", "-10", "10"}, true, false, kRangeTooWide},
        {{"-1e308", "1e308", "-10", "10"}, true, false, kRangeTooWide},
        {{"1e12", "1.1e12", "-10", "10"}, true, false, kRangeTooWide},
        // More steps than a scan may take.
        {{"-1e10", "1e10", "-10", "10"}, true, false, kRangeTooLong},
        {{"-1e9", "1e9", "-10", "10"}, true, false, kRangeTooLong},
        {{"-10000", "10000.01", "-10", "10"}, true, false, kRangeTooLong},
        {{"-10000", "10000", "-10", "10"}, false, false, ""},
        {{"1e10", "1.000002e10", "-10", "10"}, false, false, ""},
        // y is not scanned.
        {{"-10", "10", "-1e300", "1e300"}, false, false, ""},
    };
    for (const FaultCase& c : cases) {
        const RangeFaults faults = CheckRange(c.texts, 0.01);
        EXPECT_EQ(faults.x, c.x) << c.texts.xMin << " " << c.texts.yMax;
        EXPECT_EQ(faults.y, c.y) << c.texts.xMin << " " << c.texts.yMax;
        EXPECT_EQ(faults.reason, c.reason) << c.texts.xMin << " " << c.texts.yMax;
    }
}

TEST(RangeTexts, BoxesForARangeRoundYToThreeDecimals) {
    const RangeTexts texts = RangeTextsOf({-10.123456, 10, -2.0625, 24.0004});
    EXPECT_EQ(texts.xMin, "-10.123456");
    EXPECT_EQ(texts.yMin, "-2.062");  // halves to even
    EXPECT_EQ(texts.yMax, "24");
    EXPECT_EQ(RowNumber(-0.0001), "0");
    EXPECT_EQ(RowNumber(2.0015), "2.002");
    EXPECT_EQ(RowNumber(1e300), "1E+300");
}

// 3 decimals, one more for each tenfold below a width of 0.1, more where a neighbour would print alike;
// never more than the 6 of the roots.
TEST(RowNumbers, DecimalsGrowOnNarrowRangesAndBetweenNeighbours) {
    EXPECT_EQ(RangeDecimals(-10, 10), 3);
    EXPECT_EQ(RangeDecimals(0, 0.1), 3);
    EXPECT_EQ(RangeDecimals(0, 0.05), 4);
    EXPECT_EQ(RangeDecimals(0.001, 0.002), 5);
    EXPECT_EQ(RangeDecimals(0, 1e-12), 6);
    EXPECT_EQ(DecimalsApart(9.9996, {-10, 10}, 3), 4);
    EXPECT_EQ(DecimalsApart(10, {-10, 10}, 3), 3);
    EXPECT_EQ(DecimalsApart(-0.0001, {0.0001, 0}, 3), 4);
    EXPECT_EQ(DecimalsApart(1e-7, {0}, 3), 6);
    EXPECT_EQ(RowNumber(0.0015, 4), "0.0015");
}

}  // namespace
}  // namespace analysis
