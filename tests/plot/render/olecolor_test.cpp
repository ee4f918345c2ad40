#include "plot/render/olecolor.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace plot {
namespace {

TEST(OleColor, StoredDoublesRoundHalfToEvenAndOutOfRangeGivesBlack) {
    const std::vector<std::pair<double, OleColor>> cases = {
        {255, 255},
        {254.5, 254},
        {255.5, 256},
        {16711680, 0xFF0000},
        {4294967295.0, 0xFFFFFFFF},
        {4294967296.0, 0},
        {-1, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {std::numeric_limits<double>::infinity(), 0},
    };
    for (const auto& [stored, ole] : cases)
        EXPECT_EQ(OleColorFromDouble(stored), ole) << stored;
}

TEST(OleColor, RedIsTheLowByte) {
    EXPECT_EQ(ToQColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(ToQColor(0x00FF00), QColor(0, 255, 0));
    EXPECT_EQ(ToQColor(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(ToQColor(0x12345678).rgb(), QColor(0x78, 0x56, 0x34).rgb());  // the high byte is not a colour
    EXPECT_EQ(ToQColor(0xFF, 0.5).alpha(), 128);
    EXPECT_EQ(ToQColor(0xFF, 7).alpha(), 255);
    EXPECT_EQ(ToOleColor(QColor(0x12, 0x34, 0x56)), 0x563412u);
}

}  // namespace
}  // namespace plot
