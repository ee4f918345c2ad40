#pragma once

#include <cmath>
#include <cstdint>

#include "engine/rounding.h"
#include "engine/scripterror.h"

// Basic's arithmetic on doubles: each operation returns 0 or the run-time error it raises.
namespace engine::operations {

// Any infinite or undefined result is an overflow.
inline int Checked(double value, double& out) {
    out = value;
    return std::isfinite(value) ? 0 : kOverflow;
}

inline int Divide(double a, double b, double& out) {
    if (b == 0.0) return a == 0.0 ? kOverflow : kDivisionByZero;
    return Checked(a / b, out);
}

// "\": both sides rounded to whole numbers, the quotient truncated.
inline int IntDivide(double a, double b, double& out) {
    std::int32_t left = 0;
    std::int32_t right = 0;
    if (!ToLong(a, left) || !ToLong(b, right)) return kOverflow;
    if (right == 0) return kDivisionByZero;
    out = std::trunc(static_cast<double>(left) / static_cast<double>(right));
    return 0;
}

inline int Power(double base, double exponent, double& out) {
    if (base < 0.0 && exponent != std::trunc(exponent)) return kInvalidProcedureCall;
    if (base == 0.0 && exponent < 0.0) return kInvalidProcedureCall;
    return Checked(std::pow(base, exponent), out);
}

inline int Sqr(double x, double& out) {
    if (x < 0.0) return kInvalidProcedureCall;
    out = std::sqrt(x);
    return 0;
}

inline int Log(double x, double& out) {
    if (!(x > 0.0)) return kInvalidProcedureCall;
    out = std::log(x);
    return 0;
}

}  // namespace engine::operations
