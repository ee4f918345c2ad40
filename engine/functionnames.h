#pragma once

#include <string>
#include <string_view>

namespace engine {

// The engine's profile of name masking (engine/namemasks.h): the registry's names
// (engine/functionregistry.h) with an engine number n, each replaced by its placeholder "*_n_".
std::string ProtectFunctionNames(std::string_view text);

// Puts the names back: unless mode is -1 first every "*_n_", then in every case every "_n_*" (the
// form a placeholder takes once pre-processing has moved its sign behind it).
std::string RestoreFunctionNames(std::string_view text, int mode);

// Replaces every occurrence of the variable name by the replacement, leaving function names alone
// (substituting t in tan(t) touches only the argument).
std::string SubstituteVariable(std::string_view text, std::string_view variable,
                               std::string_view replacement);

}  // namespace engine
