#pragma once

#include <string>
#include <string_view>

namespace core {

// Rewrites a typed formula into script syntax: blanks removed, lower case, a "*" for every
// implicit product next to x, pi, a bracket or a function name, and a "^" for a number or letter
// right after x, pi or ")" (x2 is x squared). Never fails.
std::string InsertImplicitMultiplication(std::string_view text);

}  // namespace core
