/*
 * Solves a right triangle from two of its five quantities, which arrive as box texts. SelectCase
 * picks the first pair in a fixed order, GivenBoxes names that pair's boxes, IsUsable checks their
 * ranges, and Complete computes the remaining quantities in degrees. SolveTriangle then formats
 * the other three boxes and the area and leaves the given pair's text untouched. Each failure
 * returns early with the offending boxes marked, so no box is rewritten unless the whole triangle
 * is finite.
 */
#include "tools/solvers/vertexa/trianglesolver.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/constants.h"
#include "engine/numbertext.h"
#include "engine/numericvalue.h"
#include "tools/common/significanttext.h"

namespace vertexa {

namespace {

constexpr int kSideDecimals = 4;
// A length or area below this shows its significant digits in exponent form, not a rounded 0.
constexpr double kSmallLength = 1e-4;
constexpr int kSmallLengthDigits = 5;
constexpr int kComputedAngleDecimals = 0;
// 90 minus a given angle drops the binary noise of the subtraction (90 - 89.9).
constexpr int kComplementDecimals = 10;

// The pairs of given quantities that select how the triangle is solved.
enum class Case { None, AB, AC, AAngleA, AAngleB, BC, BAngleA, BAngleB, CAngleA, CAngleB };

std::optional<double> NumberIn(const std::string& text) {
    double value = 0;
    if (!engine::ReadsAsNumber(text, value)) return std::nullopt;
    return value;
}

bool IsNumber(const std::string& text) {
    return NumberIn(text).has_value();
}

// The first pair, tested in a fixed order: with a given, the next non-empty box; without it, numbers only.
Case SelectCase(const BoxTexts& box) {
    // Box a only has to be non-empty here, so a non-number in a still selects a case and IsUsable
    // marks it later. Example: a = "x", b = "3" selects AB and marks a; a empty, b = "x", c = "5",
    // A = "30" skips b and selects CAngleA.
    if (!box[kSideA].empty()) {
        if (!box[kSideB].empty()) return Case::AB;
        if (!box[kSideC].empty()) return Case::AC;
        if (!box[kAngleA].empty()) return Case::AAngleA;
        if (!box[kAngleB].empty()) return Case::AAngleB;
    }
    if (IsNumber(box[kSideB])) {
        if (IsNumber(box[kSideC])) return Case::BC;
        if (IsNumber(box[kAngleA])) return Case::BAngleA;
        if (IsNumber(box[kAngleB])) return Case::BAngleB;
    }
    if (IsNumber(box[kSideC])) {
        if (IsNumber(box[kAngleA])) return Case::CAngleA;
        if (IsNumber(box[kAngleB])) return Case::CAngleB;
    }
    return Case::None;
}

std::array<Box, 2> GivenBoxes(Case c) {
    switch (c) {
        case Case::AB:
            return {kSideA, kSideB};
        case Case::AC:
            return {kSideA, kSideC};
        case Case::AAngleA:
            return {kSideA, kAngleA};
        case Case::AAngleB:
            return {kSideA, kAngleB};
        case Case::BC:
            return {kSideB, kSideC};
        case Case::BAngleA:
            return {kSideB, kAngleA};
        case Case::BAngleB:
            return {kSideB, kAngleB};
        case Case::CAngleA:
            return {kSideC, kAngleA};
        case Case::CAngleB:
            return {kSideC, kAngleB};
        case Case::None:
            break;
    }
    return {kSideA, kSideA};
}

bool IsUsable(Box box, const std::string& text) {
    const auto value = NumberIn(text);
    if (!value) return false;
    // Angles must lie strictly between 0 and 90 because Complete takes the other acute angle as 90
    // minus this one; sides only need to be positive.
    if (box == kAngleA || box == kAngleB) return *value > 0 && *value < 90;
    return *value > 0;
}

double Radians(double degrees) {
    return degrees * engine::kPi / 180;
}

// The angle whose sine is x, in degrees, as the arc tangent of x / sqrt(1 - x^2).
double AngleOfSine(double x) {
    const double cosine = std::sqrt(1 - x * x);
    // A zero cosine would divide by zero. It occurs when c rounds to b: a = 1, b = 1e10 gives c =
    // 1e10, so A is 90 and B is 0.
    if (cosine == 0) return 90;
    return std::atan(x / cosine) * 180 / engine::kPi;
}

struct Triangle {
    double a = 0, b = 0, c = 0, angleA = 0, angleB = 0;
};

// Completes the triangle from its given pair (the other members are computed).
Triangle Complete(Case which, Triangle t) {
    // Side pairs break out of the switch so that both angles are derived from b / c below; angle
    // pairs set the complementary angle first and return, since both angles are then known.
    switch (which) {
        case Case::AB:
            t.c = std::hypot(t.a, t.b);
            break;
        case Case::AC:
            t.b = std::sqrt(t.c * t.c - t.a * t.a);
            break;
        case Case::BC:
            t.a = std::sqrt(t.c * t.c - t.b * t.b);
            break;
        case Case::AAngleA:
        case Case::AAngleB:
            if (which == Case::AAngleA)
                t.angleB = 90 - t.angleA;
            else
                t.angleA = 90 - t.angleB;
            // For example, a = 3 and A = 45 give b = 3 and c ≈ 4.2426.
            t.b = t.a * std::tan(Radians(t.angleA));
            t.c = std::hypot(t.a, t.b);
            return t;
        case Case::BAngleA:
        case Case::BAngleB:
            if (which == Case::BAngleA)
                t.angleB = 90 - t.angleA;
            else
                t.angleA = 90 - t.angleB;
            t.a = t.b * std::tan(Radians(t.angleB));
            t.c = std::hypot(t.a, t.b);
            return t;
        case Case::CAngleA:
        case Case::CAngleB:
            if (which == Case::CAngleA)
                t.angleB = 90 - t.angleA;
            else
                t.angleA = 90 - t.angleB;
            t.a = t.c * std::sin(Radians(t.angleB));
            // fmax stops a rounding excess of a² over c² from reaching sqrt as a negative number.
            t.b = std::sqrt(std::fmax(0, t.c * t.c - t.a * t.a));
            return t;
        case Case::None:
            return t;
    }
    // Two sides given: the angles from the sides.
    t.angleA = AngleOfSine(t.b / t.c);
    t.angleB = 90 - t.angleA;
    return t;
}

// A computed side or area as its box shows it.
std::string LengthText(double value) {
    // Zero, and magnitudes from 0.0001 up, are rounded to 4 decimals; a smaller nonzero value
    // would round to 0, so it keeps 5 significant digits instead.
    if (value == 0 || std::fabs(value) >= kSmallLength) return engine::RoundedText(value, kSideDecimals);
    return tools::SignificantText(value, kSmallLengthDigits);
}

// What keeps every case from being selected, in words: boxes whose text is no number (marked invalid),
// or too few quantities given.
std::string Missing(const BoxTexts& box, std::array<bool, kBoxCount>& invalid) {
    static constexpr std::array<const char*, kBoxCount> kNames = {"a", "b", "c", "A", "B"};
    std::vector<std::string> notNumbers;
    int sides = 0;
    for (int i = 0; i < kBoxCount; ++i) {
        if (box[i].empty()) continue;
        if (IsNumber(box[i])) {
            sides += i <= kSideC ? 1 : 0;
            continue;
        }
        // This runs only when no case was selected, so every filled box that is not a number is
        // marked here.
        invalid[i] = true;
        notNumbers.emplace_back(kNames[i]);
    }
    if (notNumbers.size() == 1) return notNumbers[0] + " is not a number.";
    if (!notNumbers.empty()) {
        std::string names = notNumbers[0];
        // Commas separate the names and " and " precedes the last: invalid a, c and B give "a, c
        // and B are not numbers."
        for (std::size_t i = 1; i < notNumbers.size(); ++i)
            names += (i + 1 == notNumbers.size() ? " and " : ", ") + notNumbers[i];
        return names + " are not numbers.";
    }
    // With numbers alone, two sides or a side and an angle always select a case.
    if (std::all_of(box.begin(), box.end(), [](const std::string& text) { return text.empty(); })) {
        return "Type two of a, b, c, A and B.";
    }
    // Numbers without any side reach here, such as A = 30 alone or A and B together.
    if (sides == 0) return "Type a side too: angles alone give no lengths.";
    // Here the only filled box is a single numeric side.
    return "Type one more side or an angle.";
}

double Area(const Triangle& t) {
    return t.b * 0.5 * t.a;
}

bool IsFinite(const Triangle& t) {
    return std::isfinite(t.a) && std::isfinite(t.b) && std::isfinite(t.c) && std::isfinite(t.angleA) &&
           std::isfinite(t.angleB) && std::isfinite(Area(t));
}

}  // namespace

TriangleResult SolveTriangle(const BoxTexts& boxes) {
    TriangleResult result;
    result.boxes = boxes;
    const Case which = SelectCase(boxes);
    if (which == Case::None) {
        result.missing = Missing(boxes, result.invalid);
        return result;
    }

    const auto given = GivenBoxes(which);
    bool usable = true;
    // Both boxes of the pair are checked before returning, so both can be marked invalid at once.
    for (const Box box : given) {
        if (!IsUsable(box, boxes[box])) {
            result.invalid[box] = true;
            usable = false;
        }
    }
    if (!usable) return result;

    std::array<double, kBoxCount> value{};
    for (const Box box : given)
        value[box] = *NumberIn(boxes[box]);
    // With two sides given, the hypotenuse must exceed the leg; equal lengths also fail, e.g. a =
    // 5, c = 5, which would make b equal 0. Only c is marked, and legNotShorter names the leg for
    // the window's message.
    if (which == Case::AC || which == Case::BC) {
        const Box leg = given[0];
        if (!(value[kSideC] > value[leg])) {
            result.legNotShorter = leg;
            result.invalid[kSideC] = true;
            return result;
        }
    }

    const Triangle t =
        Complete(which, {value[kSideA], value[kSideB], value[kSideC], value[kAngleA], value[kAngleB]});
    // Overflow or NaN in any member or in the area marks the given pair: a = b = 1e200 gives a
    // finite c near 1.41e200 but an infinite area of 5e399.
    if (!IsFinite(t)) {
        for (const Box box : given)
            result.invalid[box] = true;
        return result;
    }

    // A side in the second given box means both angles came from sides and show whole degrees
    // (53.13 shows as 53); an angle there means the other angle is its complement.
    const bool anglesFromSides = given[1] != kAngleA && given[1] != kAngleB;
    const int angleDecimals = anglesFromSides ? kComputedAngleDecimals : kComplementDecimals;
    const std::array<double, kBoxCount> solved = {t.a, t.b, t.c, t.angleA, t.angleB};
    for (int box = 0; box < kBoxCount; ++box) {
        // The given pair keeps its typed text; only the other three boxes are rewritten.
        if (box == given[0] || box == given[1]) continue;
        const bool isAngle = box == kAngleA || box == kAngleB;
        result.boxes[box] =
            isAngle ? engine::RoundedText(solved[box], angleDecimals) : LengthText(solved[box]);
    }
    // The leading space matches the " 0" that is shown before any solution.
    result.area = " " + LengthText(Area(t));
    return result;
}

}  // namespace vertexa
