#include "plot/render/decimalrounding.h"

#include <array>
#include <cmath>

namespace plot {

double RoundToDecimals(double v, int decimals) {
    static constexpr std::array<double, 6> kPowers = {1, 10, 100, 1000, 10000, 100000};
    const double power = kPowers.at(static_cast<std::size_t>(decimals));
    const double scaled = v * power;
    if (!std::isfinite(scaled) || std::abs(scaled) >= 4503599627370496.0) return v;  // already whole
    return std::nearbyint(scaled) / power;
}

}  // namespace plot
