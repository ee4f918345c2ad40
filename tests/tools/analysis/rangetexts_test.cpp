#include "tools/analysis/rangetexts.h"

#include <gtest/gtest.h>

#include <vector>

#include "tools/analysis/rownumbers.h"

namespace analysis {
namespace {

TEST(RangeTexts, CleaningKeepsTheLeadingNumber) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"12abc", "12"}, {"abc", "0"}, {"1e3", "1000"}, {" -2.50 ", "-2.5"},
        {"", "0"},       {"-0", "0"},  {"0.1", "0.1"},  {"1e400", "0"},
    };
    for (const auto& [text, cleaned] : cases)
        EXPECT_EQ(CleanRangeText(text), cleaned) << text;
}

TEST(RangeTexts, FaultsWhereMinIsNotBelowMax) {
    EXPECT_FALSE(CheckRange({}).Any());
    const RangeFaults x = CheckRange({"5", "5", "-1", "1"});
    EXPECT_TRUE(x.x);
    EXPECT_FALSE(x.y);
    const RangeFaults y = CheckRange({"0", "1", "abc", "-1"});
    EXPECT_FALSE(y.x);
    EXPECT_TRUE(y.y);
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

}  // namespace
}  // namespace analysis
