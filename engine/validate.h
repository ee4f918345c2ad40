#pragma once

#include <string_view>

namespace engine {

// Checks formula text token by token: brackets balanced, each token fits its neighbours, no doubled
// operators. The single letters x, y and t count as operands only where allowed; e always does.
// A number may carry an exponent (1.8e-15).
bool IsValidExpression(std::string_view text, bool allowX, bool allowY, bool allowT);

}  // namespace engine
