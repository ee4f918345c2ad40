#pragma once

#include <string_view>

#include "engine/randomsource.h"

namespace engine {

// VBScript's built-in functions of the language subset.
enum class Builtin { kSin, kCos, kTan, kAtn, kExp, kLog, kSqr, kAbs, kSgn, kInt, kFix, kRnd };

// The built-in of that name (any letter case); false when there is none.
bool FindBuiltin(std::string_view name, Builtin& out);
// Whether the built-in takes `count` arguments (rnd takes none or one, the others one).
bool BuiltinTakes(Builtin builtin, int count);
// Calls a built-in; returns 0 or the run-time error it raises.
int CallBuiltin(Builtin builtin, const double* args, int count, RandomSource& random, double& out);

}  // namespace engine
