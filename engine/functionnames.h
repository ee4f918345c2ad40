#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine {

// The function names that pre-processing protects from rewriting and from variable substitution.
// Longer names stand before the names they contain, so a long name is masked before its prefix.
// The name in slot n is masked as "*_n_".
inline constexpr std::array<std::string_view, 44> kFunctionNames = {
    "asinh", "acosh", "atanh", "acsch", "asech", "acoth", "asin", "acos",  "atan",  "acsc", "asec",
    "acot",  "sinh",  "cosh",  "tanh",  "csch",  "sech",  "coth", "sin",   "cos",   "tan",  "csc",
    "sec",   "cot",   "rnd",   "abs",   "xlog",  "sqrt",  "sqr",  "log10", "ln",    "loga", "deg",
    "der",   "exp",   "int",   "yy",    "fact",  "fix",   "log",  "sgn",   "xroot", "lg",   "const"};

// The engine's profile of name masking (engine/namemasks.h).
// Replaces each table name, slot by slot, by its placeholder "*_n_".
std::string ProtectFunctionNames(std::string_view text);

// Puts the names back: unless mode is -1 first every "*_n_", then in every case every "_n_*" (the
// form a placeholder takes once pre-processing has moved its sign behind it).
std::string RestoreFunctionNames(std::string_view text, int mode);

// Replaces every occurrence of the variable name by the replacement, leaving function names alone
// (substituting t in tan(t) touches only the argument).
std::string SubstituteVariable(std::string_view text, std::string_view variable,
                               std::string_view replacement);

}  // namespace engine
