#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

// Rounds to the nearest whole number, halves to the even neighbour.
inline double RoundHalfEven(double value) {
    return std::nearbyint(value);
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
