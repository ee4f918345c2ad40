/*
 * Checks the conversion between OLE colour integers, red in the low byte, and QColor, both ways
 * and with an alpha.
 */
#include "plot/render/olecolor.h"

#include <gtest/gtest.h>

namespace plot {
namespace {

TEST(OleColor, RedIsTheLowByte) {
    EXPECT_EQ(ToQColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(ToQColor(0x00FF00), QColor(0, 255, 0));
    EXPECT_EQ(ToQColor(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(ToQColor(0x12345678).rgb(), QColor(0x78, 0x56, 0x34).rgb());  // the high byte is not a colour
    // An alpha of 0.5 rounds to 128 of 255; 7 is held at 255.
    EXPECT_EQ(ToQColor(0xFF, 0.5).alpha(), 128);
    EXPECT_EQ(ToQColor(0xFF, 7).alpha(), 255);
    EXPECT_EQ(ToOleColor(QColor(0x12, 0x34, 0x56)), 0x563412u);
}

}  // namespace
}  // namespace plot
