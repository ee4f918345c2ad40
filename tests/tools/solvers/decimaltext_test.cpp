/*
 * Checks that DecimalText rounds ties to even, drops trailing zeros, never prints -0 and writes
 * huge values with an exponent.
 */
#include "tools/solvers/common/decimaltext.h"

#include <gtest/gtest.h>

namespace solvers {
namespace {

TEST(DecimalTextTest, RoundsHalvesToEvenAndNeverShowsMinusZero) {
    // 22.5 and 23.5 go to the even 22 and 24, and -1e-9 at five decimals reads 0.
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {22.5, 0, "22"},        {23.5, 0, "24"},      {1.0 / 3, 5, "0.33333"},      {2.0 / 3, 4, "0.6667"},
        {-0.00001, 4, "0"},     {-1e-9, 5, "0"},      {4.35889894354, 4, "4.3589"}, {59.5, 10, "59.5"},
        {90 - 89.9, 10, "0.1"}, {1e300, 4, "1E+300"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecimalText(c.value, c.decimals), c.text) << c.value << " to " << c.decimals;
    }
}

}  // namespace
}  // namespace solvers
