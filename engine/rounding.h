#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace engine {

// Rounds to the nearest whole number, halves to the even neighbour.
inline double RoundHalfEven(double value) {
    return std::nearbyint(value);
}

// Rounds to 0 to 22 decimals (a count outside is taken as the nearer end), halves to the even
// neighbour; a value too large to have decimals, or not finite, comes back unchanged.
inline double RoundToDecimals(double value, int decimals) {
    static constexpr std::array<double, 23> kPowers = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const double power = kPowers[static_cast<std::size_t>(std::clamp(decimals, 0, 22))];
    const double scaled = value * power;
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 4503599627370496.0) return value;  // 2^52: whole
    return std::nearbyint(scaled) / power;
}

// Basic's conversion to a 32-bit integer (halves to even); false on overflow.
inline bool ToLong(double value, std::int32_t& out) {
    const double rounded = RoundHalfEven(value);
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) return false;
    out = static_cast<std::int32_t>(rounded);
    return true;
}

// Basic's conversion to a 16-bit integer (halves to even); false on overflow.
inline bool ToInteger(double value, std::int16_t& out) {
    const double rounded = RoundHalfEven(value);
    if (!(rounded >= -32768.0 && rounded <= 32767.0)) return false;
    out = static_cast<std::int16_t>(rounded);
    return true;
}

}  // namespace engine
