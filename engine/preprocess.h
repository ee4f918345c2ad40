#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/textreplace.h"

namespace engine {

// One step of the formula preparation chain: a replacement, or one of the whole-text operations.
struct PrepareStep {
    enum class Kind { Replace, Enclose, LowerCase, ProtectNames, RestoreNames };
    Kind kind = Kind::Replace;
    Replacement replacement{};
};

// The preparation chain, in the order it runs. Every x and pi is wrapped as "*x^" and "*pi^", every
// bracket gets a "*" before it and a "^" after it, and the later steps drop each inserted sign that
// stands next to an operator, a bracket, a comparison or an end, so only the multiplications between
// two adjacent operands remain. "<~>" marks the ends, "<!?>" a power with a negative exponent and "```"
// a power the user wrote.
std::span<const PrepareStep> PrepareFormulaChain();
std::string ApplyPrepareStep(std::string text, const PrepareStep& step);

// Turns typed formula text into script syntax: implicit products (2x, 3(x+1), (x+1)(x-1)), integer
// brackets ([x] becomes fix(x)), comparisons (>= becomes =>) and chained ranges (-1<=x<=1 becomes -1<x<1).
std::string PrepareFormula(std::string_view text);

// Splits a chained range into two joined comparisons (a<x<b becomes "a<x and x<b", a>x>b becomes
// "b<x and x<a"); a single comparison is returned without its "=" signs. Empty when the text has no
// comparison to split (no "<" and no ">").
std::optional<std::string> ExpandRangeInequality(std::string_view text);

// How often `part` occurs in `text`; empty for an empty part.
std::optional<double> CountOf(std::string_view text, std::string_view part);

double MaxOf(double a, double b);
double MinOf(double a, double b);

// Folds a value into (0, period] by adding or subtracting the period at most 42 times; a value further
// out stays outside.
double WrapToPeriod(double value, double period);

}  // namespace engine
