#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/textreplace.h"

namespace engine {

// How a program normalises formula text: its renames (pi to a number, the names its math library
// expects) and what the "*" insertion does on reaching exp or fix.
struct NormalizerProfile {
    std::span<const Replacement> renames;
    // True: the rewriting ends at the first exp or fix (the engine's rule). False: it leaves that spot
    // and goes on (the tools' rule).
    bool stopAtExpOrFix = true;
};

// The engine's profile: pi, atn -> atan, xroot -> nroot, xlog -> nlog.
const NormalizerProfile& EngineNormalizer();
// The tools' profile: pi, sqrt -> sqr, atn -> atan; exp and fix are stepped over.
const NormalizerProfile& ToolNormalizer();

// Brings formula text into the shape the derivative rules and the root finder work on: lower case,
// pi as a number, the library's function names, folded sign pairs, no blanks, and "*" between adjacent
// operands. Unless keepMinus, a minus between operands becomes "+(-1)*" and a leading minus "(-1)*".
// Numbers with an exponent (1.8e-15, 1e5) stay numbers.
std::string NormalizeExpression(std::string_view text, bool keepMinus,
                                const NormalizerProfile& profile = EngineNormalizer());

// Ten passes that each replace "++" by "+", "--" by "+", "+-" by "-" and "-+" by "-", in this order.
std::string FoldSignPairs(std::string text);

bool IsLetter(char ch);
bool IsNumberChar(char ch);
bool IsOperatorChar(char ch);

// The exponent part of a number starts at `pos` ("e" then digits, optionally signed): its length, or 0.
std::size_t ExponentLength(std::string_view text, std::size_t pos);

// The first `pos` characters, then `insert`, then the characters after position pos + count.
std::string SpliceText(std::string_view text, std::size_t pos, std::size_t count, std::string_view insert);

}  // namespace engine
