#pragma once

#include <string>
#include <string_view>

namespace engine {

// Turns typed formula text into script syntax: implicit products, integer brackets, comparisons.
std::string PrepareFormula(std::string_view text);

}  // namespace engine
