/*
 * Rounds a value to a number of decimal places by scaling with a power of ten and rounding half to
 * even, then turns the result into engine number text.
 */
#include "tools/solvers/common/decimaltext.h"

#include <cmath>

#include "engine/numbertext.h"
#include "engine/rounding.h"

namespace solvers {

double RoundedTo(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    if (!std::isfinite(scaled)) return value;  // too large to carry decimals
    // 0.125 to 2 places: 12.5 rounds half-even to 12, giving 0.12.
    return engine::RoundHalfEven(scaled) / scale;
}

std::string DecimalText(double value, int decimals) {
    return engine::NumberText(RoundedTo(value, decimals));
}

}  // namespace solvers
