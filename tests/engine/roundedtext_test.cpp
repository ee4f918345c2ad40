#include "engine/numbertext.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(RoundedTextTest, RoundsHalvesToEvenThenPrintsFifteenDigits) {
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        // halves go to the even neighbour
        {22.5, 0, "22"},
        {23.5, 0, "24"},
        {-2.5, 0, "-2"},
        {0.125, 2, "0.12"},
        {2.0015, 3, "2.002"},
        // the usual decimals of the tools
        {1.0 / 3, 5, "0.33333"},
        {2.0 / 3, 4, "0.6667"},
        {-2.0 / 3, 4, "-0.6667"},
        {4.35889894354, 4, "4.3589"},
        {59.5, 10, "59.5"},
        {90 - 89.9, 10, "0.1"},
        // whatever rounds to zero, and zero itself, reads "0"
        {-0.0, 3, "0"},
        {-0.00001, 4, "0"},
        {-1e-9, 5, "0"},
        // too large to carry decimals: the value as it is, to 15 digits
        {123456789012.34567, 4, "123456789012.346"},
        {6.8893757691411855e+218, 4, "6.88937576914119E+218"},
        {1e300, 4, "1E+300"},
        {-1e300, 4, "-1E+300"},
        // no number: the value's own text
        {kInfinity, 3, "inf"},
        {-kInfinity, 3, "-inf"},
        {std::numeric_limits<double>::quiet_NaN(), 3, "nan"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundedText(c.value, c.decimals), c.text) << c.value << " to " << c.decimals;
}

}  // namespace
}  // namespace engine
