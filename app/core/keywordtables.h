#pragma once

#include <array>
#include <string_view>

namespace core {

// The names a parameter row such as a=2 may define, spelt as the markup translation writes
// them. e, i, p, r, t, x, y and z are no parameters; slots 7 and 14 are empty.
inline constexpr std::array<std::string_view, 28> ParamLetters = {
    "a", "b", "c", "d", "f", "g", "h",     "",     "j",     "k",      "l",   "m",   "n",   "o",
    "",  "q", "s", "u", "v", "w", "alpha", "beta", "theta", "lambda", "phi", "meu", "tau", "rho"};

// Whether text, in lower case, equals a slot of ParamLetters (the empty slots included, so the
// empty text counts as a parameter name).
bool IsParameterLetter(std::string_view text);

}  // namespace core
