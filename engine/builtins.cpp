#include "engine/builtins.h"

#include <array>
#include <cmath>

#include "engine/operations.h"
#include "engine/textcase.h"

namespace engine {

namespace {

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
    return count == 1 || (builtin == Builtin::kRnd && count == 0);
}

int CallBuiltin(Builtin builtin, const double* args, int count, RandomSource& random, double& out) {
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
