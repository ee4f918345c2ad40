/*
 * Rounds a double to a count of decimals by scaling with an exact power of ten, rounding to a
 * whole number in the current rounding mode and dividing back.
 */
#include "plot/render/decimalrounding.h"

#include <array>
#include <cmath>

namespace plot {

double RoundToDecimals(double v, int decimals) {
    static constexpr std::array<double, 23> kPowers = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    // at() throws std::out_of_range for a count outside 0 to 22; a negative count becomes a huge
    // index after the cast.
    const double power = kPowers.at(static_cast<std::size_t>(decimals));
    const double scaled = v * power;
    // From 2^52 on, every double is a whole number, so scaling could only lose digits.
    if (!std::isfinite(scaled) || std::abs(scaled) >= 4503599627370496.0) return v;  // already whole
    return std::nearbyint(scaled) / power;
}

}  // namespace plot
