#include "tools/analysis/rownumbers.h"

#include <cmath>

#include "engine/numbertext.h"

namespace analysis {

std::string RowNumber(double value) {
    const double scaled = value * 1000;
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 4503599627370496.0) return engine::NumberText(value);
    return engine::NumberText(std::nearbyint(scaled) / 1000);
}

}  // namespace analysis
