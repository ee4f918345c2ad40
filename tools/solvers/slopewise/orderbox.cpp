/*
 * Reads a derivative order from box text by taking the number it starts with and truncating it
 * toward zero.
 */
#include "tools/solvers/slopewise/orderbox.h"

#include <algorithm>
#include <cmath>

#include "engine/numbertext.h"

namespace slopewise {

namespace {

constexpr double kHighest = 20;
constexpr double kLowest = 2;

}  // namespace

int OrderOf(std::string_view text) {
    const double whole = std::trunc(engine::LeadingNumber(text));
    // The negated comparisons also catch NaN, which maps to the lower bound, and the limits keep
    // the result within a 16-bit integer's range.
    if (!(whole > -32768)) return -32768;
    if (!(whole < 32767)) return 32767;
    return static_cast<int>(whole);
}

std::string OrderTextOnLeaving(std::string_view text) {
    return engine::NumberText(std::clamp(std::trunc(engine::LeadingNumber(text)), kLowest, kHighest));
}

}  // namespace slopewise
