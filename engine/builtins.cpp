/*
 * Looks up the language's built-in functions by name, ignoring letter case, and says how many
 * arguments each one accepts.
 */
#include "engine/builtins.h"

#include <array>
#include "engine/textcase.h"

namespace engine {

namespace {

// The order must match the Builtin enumerators, because FindBuiltin casts a name's index to
// Builtin.
constexpr std::array<std::string_view, 12> kNames = {"sin", "cos", "tan", "atn", "exp", "log",
                                                     "sqr", "abs", "sgn", "int", "fix", "rnd"};

}  // namespace

bool FindBuiltin(std::string_view name, Builtin& out) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (EqualsIgnoreCase(kNames[i], name)) {
            out = static_cast<Builtin>(i);
            return true;
        }
    }
    return false;
}

bool BuiltinTakes(Builtin builtin, int count) {
    // Only rnd accepts no arguments.
    return count == 1 || (builtin == Builtin::kRnd && count == 0);
}

}  // namespace engine
