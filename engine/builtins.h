#pragma once

#include <cmath>
#include <string_view>

#include "engine/operations.h"
#include "engine/randomsource.h"

namespace engine {

// VBScript's built-in functions of the language subset.
enum class Builtin { kSin, kCos, kTan, kAtn, kExp, kLog, kSqr, kAbs, kSgn, kInt, kFix, kRnd };

// The built-in of that name (any letter case); false when there is none.
bool FindBuiltin(std::string_view name, Builtin& out);
// Whether the built-in takes `count` arguments (rnd takes none or one, the others one).
bool BuiltinTakes(Builtin builtin, int count);
// Calls a built-in; returns 0 or the run-time error it raises. Inline: the numeric machine calls it for
// every sample.
inline int CallBuiltin(Builtin builtin, const double* args, int count, RandomSource& random, double& out) {
    const double x = count > 0 ? args[0] : 1.0;
    switch (builtin) {
        case Builtin::kSin:
            out = std::sin(x);
            return 0;
        case Builtin::kCos:
            out = std::cos(x);
            return 0;
        case Builtin::kTan:
            return operations::Checked(std::tan(x), out);
        case Builtin::kAtn:
            out = std::atan(x);
            return 0;
        case Builtin::kExp:
            return operations::Checked(std::exp(x), out);
        case Builtin::kLog:
            return operations::Log(x, out);
        case Builtin::kSqr:
            return operations::Sqr(x, out);
        case Builtin::kAbs:
            out = std::fabs(x);
            return 0;
        case Builtin::kSgn:
            out = x > 0.0 ? 1.0 : (x < 0.0 ? -1.0 : 0.0);
            return 0;
        case Builtin::kInt:
            out = std::floor(x);
            return 0;
        case Builtin::kFix:
            out = std::trunc(x);
            return 0;
        case Builtin::kRnd:
            out = random.Rnd(x);
            return 0;
    }
    return kTypeMismatch;
}

}  // namespace engine
