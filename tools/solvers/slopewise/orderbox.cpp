#include "tools/solvers/slopewise/orderbox.h"

#include <cmath>

#include "engine/numbertext.h"

namespace slopewise {

namespace {

constexpr double kHighest = 20;
constexpr double kLowest = 2;

}  // namespace

int OrderOf(std::string_view text) {
    const double whole = std::trunc(engine::LeadingNumber(text));
    if (!(whole > -32768)) return -32768;
    if (!(whole < 32767)) return 32767;
    return static_cast<int>(whole);
}

std::optional<std::string> CorrectedOrderText(std::string_view text) {
    const double number = engine::LeadingNumber(text);
    if (number > kHighest) return engine::NumberText(kHighest);
    if (!(number > 1) && !text.empty()) return engine::NumberText(kLowest);
    return std::nullopt;
}

std::string OrderTextOnLeaving(std::string_view text) {
    const std::string corrected = CorrectedOrderText(text).value_or(std::string(text));
    return engine::NumberText(std::trunc(engine::LeadingNumber(corrected)));
}

}  // namespace slopewise
