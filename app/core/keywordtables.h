#pragma once

#include <array>
#include <string_view>

namespace core {

// Function names that replacements must never touch. A name comes before every shorter name
// that it contains, so masking in slot order never splits a longer name. The slot numbers are
// part of the name tokens (see namemasking.h) and must not change.
inline constexpr std::array<std::string_view, 45> FunctionKeywords = {
    "asinh", "acosh", "atanh", "acsch", "asech", "acoth", "asin", "acos",  "atan", "acsc", "asec", "acot",
    "sinh",  "cosh",  "tanh",  "csch",  "sech",  "coth",  "sin",  "cos",   "tan",  "csc",  "sec",  "cot",
    "rnd",   "abs",   "xlog",  "sqrt",  "sqr",   "log10", "ln",   "loga",  "deg",  "log",  "exp",  "int",
    "rho",   "fact",  "fix",   "lg",    "sgn",   "xroot", "",     "const", "theta"};

// The names a parameter row such as a=2 may define, spelt as the markup translation writes
// them. e, i, p, r, t, x, y and z are no parameters; slots 7 and 14 are empty.
inline constexpr std::array<std::string_view, 28> ParamLetters = {
    "a", "b", "c", "d", "f", "g", "h",     "",     "j",     "k",      "l",   "m",   "n",   "o",
    "",  "q", "s", "u", "v", "w", "alpha", "beta", "theta", "lambda", "phi", "meu", "tau", "rho"};

// Whether text, in lower case, equals a slot of ParamLetters (the empty slots included, so the
// empty text counts as a parameter name).
bool IsParameterLetter(std::string_view text);

}  // namespace core
