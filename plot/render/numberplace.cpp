#include "plot/render/numberplace.h"

#include "engine/rounding.h"

#include <array>
#include <charconv>
#include <cmath>

namespace plot {

namespace {

// The decimals engine::RoundToDecimals reaches.
constexpr int kFixedDecimals = 22;
// Significant digits a double holds at most.
constexpr int kDoubleDigits = 17;

}  // namespace

int DecimalsApart(double spacing) {
    if (!(spacing > 0) || !std::isfinite(spacing)) return 0;
    return static_cast<int>(std::ceil(-std::log10(spacing))) + 1;
}

double RoundToPlace(double value, int decimals) {
    if (decimals <= kFixedDecimals || value == 0 || !std::isfinite(value))
        return engine::RoundToDecimals(value, decimals);
    const int digits = decimals + static_cast<int>(std::floor(std::log10(std::abs(value)))) + 1;
    if (digits < 0) return 0;
    if (digits == 0) {  // below the place: to it, or to 0 where it lies at most half of it
        const double place = std::pow(10.0, -decimals);
        return std::abs(value) > place / 2 ? std::copysign(place, value) : 0;
    }
    if (digits >= kDoubleDigits) return value;
    // The shortest decimal text of so many significant digits, correctly rounded, read back.
    std::array<char, 40> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), value,
                                       std::chars_format::scientific, digits - 1);
    double rounded = value;
    std::from_chars(text.data(), written.ptr, rounded);
    return rounded;
}

}  // namespace plot
