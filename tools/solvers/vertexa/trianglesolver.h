#pragma once

#include <array>
#include <string>

namespace vertexa {

// The five boxes of a right triangle with its right angle at C: the legs a (A to C) and b (C to B), the
// hypotenuse c, and the angles A and B in degrees.
enum Box : int { kSideA, kSideB, kSideC, kAngleA, kAngleB, kBoxCount };
using BoxTexts = std::array<std::string, kBoxCount>;

struct TriangleResult {
    BoxTexts boxes;                         // the box texts after solving
    std::array<bool, kBoxCount> invalid{};  // given quantities that keep the triangle from being solved
    // The leg (a or b) given with the hypotenuse c not longer than it; kBoxCount when there is none.
    Box legNotShorter = kBoxCount;
    std::string area = " 0";  // the area label's text
    // When no pair of given quantities selects a case: what is missing, in words; empty otherwise.
    std::string missing;
};

// Solves the triangle from the first pair of given quantities that selects a case. Both must be numbers,
// sides above 0 and angles strictly between 0 and 90, and a hypotenuse longer than the leg given with it;
// otherwise nothing is solved and they (the hypotenuse of the last) are marked invalid. The given pair is
// never rewritten; computed sides and the area show 4 decimals (below 0.0001, 5 significant digits in
// exponent form: 1.4142E-06), angles computed from sides whole degrees, and 90 minus a given angle its
// exact difference. The area of an unsolved triangle is 0. When no pair selects a case, `missing` says
// what to type, and a box whose text is no number is marked invalid.
TriangleResult SolveTriangle(const BoxTexts& boxes);

}  // namespace vertexa
