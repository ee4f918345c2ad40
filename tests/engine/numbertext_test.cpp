/*
 * Checks NumberText, which writes a double with at most 15 significant digits and switches to E
 * notation at 1E+15 and below 0.0001. RoundTripNumber must always equal the value read back from
 * that text. Further tests cover LeadingNumber, which reads the number a text starts with,
 * DecimalText, which writes fixed decimals, and the agreement of the pi and e constants with their
 * texts.
 */
#include "engine/numbertext.h"

#include "tests/support/textcases.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "engine/constants.h"

namespace engine {
namespace {

TEST(NumberTextTest, WritesShortestFifteenDigitText) {
    // 0.1+0.2 prints as 0.3 because only 15 digits are kept. 1e14 still fits in 15 digits and is
    // written out, but 1e15 needs 16 and is not.
    const std::vector<TextCaseOf<double>> cases = {
        {0, "0"},
        {-0.0, "0"},
        {1, "1"},
        {-2.5, "-2.5"},
        {0.1 + 0.2, "0.3"},
        {3.14159265358979, "3.14159265358979"},
        {3.141592653589793, "3.14159265358979"},
        {2.718281828459045, "2.71828182845905"},
        {1e20, "1E+20"},
        {1e15, "1E+15"},
        {1e14, "100000000000000"},
        {123456789012345678.0, "1.23456789012346E+17"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {-1.5e-7, "-1.5E-07"},
        {1e300, "1E+300"},
        {987654321.020507, "987654321.020507"},
    };
    for (const TextCaseOf<double>& c : cases)
        EXPECT_EQ(NumberText(c.input), c.expected) << c.expected;
}

// The round trip through the text, computed without the text, must agree with reading the text back.
TEST(NumberTextTest, RoundTripAgreesWithTheText) {
    // A fixed seed keeps all 80,012 values the same on every run.
    std::mt19937_64 random(42);
    std::vector<double> values = {0.1,  1.0 / 3, 2.9999999999999996, 1e-320, 4.9e-324, 1.7976931348623157e308,
                                  1e22, 1e23,    123456789012345.5,  0.5,    1e-5,     -7.77};
    std::uniform_real_distribution<double> unit(-1, 1);
    std::uniform_int_distribution<int> exponent(-40, 40);
    for (int i = 0; i < 20000; ++i)
        values.push_back(unit(random) * std::pow(10.0, exponent(random)));
    for (int i = 0; i < 20000; ++i) {
        values.push_back(static_cast<double>(random() % 2000000000000000ULL) / 10.0);
        // Halves and near-halves at the 16th digit.
        const double digits = static_cast<double>(100000000000000ULL + random() % 900000000000000ULL);
        values.push_back((digits + 0.5) * std::pow(10.0, exponent(random) - 14));
        values.push_back(std::nextafter((digits + 0.5) / 1e14, 0.0));
    }
    for (const double value : values) {
        const std::string text = NumberText(value);
        double back = 0;
        // The largest double prints as 1.79769313486232E+308, which lies above the range, so
        // from_chars fails and RoundTripNumber must then be infinite.
        if (std::from_chars(text.data(), text.data() + text.size(), back).ec != std::errc()) {
            ASSERT_TRUE(std::isinf(RoundTripNumber(value))) << text;
            continue;
        }
        ASSERT_EQ(RoundTripNumber(value), back) << text;
    }
}

TEST(NumberTextTest, LeadingNumberReadsLikeVal) {
    const std::vector<std::pair<const char*, double>> cases = {
        {"12abc", 12}, {"  -3.5x", -3.5}, {"1 2 3", 123}, {"2e3", 2000},  {"2E-2*", 0.02}, {"1e", 1},
        {".5", 0.5},   {"abc", 0},        {"", 0},        {"-", 0},       {"+7", 7},       {"1e400", 0},
        {"3.", 3},     {"1.2.3", 1.2},    {"1D3", 1000},  {"2d-2", 0.02},
    };
    // Blanks between digits are skipped, D counts as E and a trailing lone e is ignored. An
    // overflowing or absent number reads as 0.
    for (const auto& [text, value] : cases)
        EXPECT_DOUBLE_EQ(LeadingNumber(text), value) << text;
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(DecimalTextTest, FixedDecimalsWithoutExponentOrTrailingZeros) {
    const std::vector<TextCaseOf<double>> cases = {
        {-0.000005, "-0.000005"},        {0.25, "0.25"}, {3, "3"},       {-0.0000004, "0"}, {-0.0, "0"},
        {1e20, "100000000000000000000"}, {2.5e-7, "0"},  {-1.5, "-1.5"},
    };
    // With six decimals, values that round to zero print as 0 without a minus, and 1e20 is written
    // out in full.
    for (const TextCaseOf<double>& c : cases)
        EXPECT_EQ(DecimalText(c.input, 6), c.expected) << c.expected;
    EXPECT_EQ(DecimalText(1.23456, 2), "1.23");
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Formulas get pi and e as values in one place and as texts in another: both must be the same number.
TEST(ConstantsTest, TextsAreTheValuesPrinted) {
    EXPECT_EQ(NumberText(kPi), kPiText);
    EXPECT_EQ(NumberText(kE), kEText);
    EXPECT_EQ(LeadingNumber(kPiText), kPi);
    EXPECT_EQ(LeadingNumber(kEText), kE);
}

}  // namespace
}  // namespace engine
