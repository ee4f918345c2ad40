/*
 * Rounds a value to a given number of significant digits and writes it in the program's number
 * style.
 */
#include "tools/common/significanttext.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/numbertext.h"

namespace tools {

std::string SignificantText(double value, int digits) {
    std::array<char, 32> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), value,
                                       std::chars_format::scientific, std::clamp(digits, 1, 15) - 1);
    double rounded = value;
    std::from_chars(text.data(), written.ptr, rounded);
    return engine::NumberText(rounded);
}

}  // namespace tools
