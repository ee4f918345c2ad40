/*
 * Rewrites typed formula text into the script's syntax and splits chained range comparisons into
 * two joined ones. PrepareFormula runs a fixed chain of whole-text steps, mostly plain string
 * replacements, over one string from start to end. PrepareFormulaChain and ApplyPrepareStep expose
 * the same steps one at a time. The remaining functions are small helpers: counting a substring,
 * minimum, maximum and folding a value into one period.
 */
#include "engine/preprocess.h"

#include <array>
#include <vector>

#include "engine/functionnames.h"
#include "engine/textcase.h"

namespace engine {

namespace {

constexpr PrepareStep Replace(std::string_view from, std::string_view to) {
    return {PrepareStep::Kind::Replace, {from, to}};
}
constexpr PrepareStep Step(PrepareStep::Kind kind) {
    return {kind, {}};
}

// Marks a user-written ^ while the wrapping inserts its own ^ signs; it turns back into ^ near the
// end of the chain.
constexpr std::string_view kPowerMarker = "```";
// Begins with < and ends with >, so the rules that drop inserted signs next to < and > also clean
// the text's ends: "<~>*x^<~>" becomes "<~>x<~>".
constexpr std::string_view kEnds = "<~>";

using Kind = PrepareStep::Kind;
// clang-format off
constexpr std::array kPrepareChain = {
    Replace("^-", "<!?>"),                                  // mark powers with a negative exponent
    Replace(" ", ""),
    Step(Kind::Enclose),                                    // mark the ends
    Step(Kind::LowerCase),
    Replace("[", "fix("), Replace("]", ")"),                // integer brackets
    Step(Kind::ProtectNames),
    Replace("^", kPowerMarker),                             // mark the user's powers
    Replace("x", "*x^"), Replace("pi", "*pi^"),             // wrap the operands
    Replace("(", "*("), Replace(")", ")^"),
    Replace("***", "*"), Replace("**", "*"), Replace("^^", "^"),
    Replace("^-", "-"), Replace("<!?>", "^-"), Replace("**", "*"),
    Replace("^=", "="), Replace("=*", "="),                 // no signs at comparisons
    Replace("^<", "<"), Replace("<*", "<"), Replace("^>", ">"), Replace(">*", ">"),
    Replace("^+", "+"), Replace("^/", "/"), Replace("^\\", "\\"), Replace("^)", ")"),  // nor at operators
    Replace("(*", "("), Replace("+*", "+"), Replace("-*", "-"), Replace("/*", "/"), Replace("\\*", "\\"),
    Replace("^*", "*"),                                     // a sign pair between operands: a product
    Replace(kPowerMarker, "^"), Replace("^*", "^"), Replace("^^", "^"),
    Replace("&&&", "deg"),
    Replace("^;", ";"), Replace(";*", ";"),                 // domain conditions
    Replace(">=", "=>"), Replace("<=", "=<"),               // the engine's comparisons
    Replace("<x=<", "<x<"), Replace("=<x=<", "<x<"), Replace("=<x<", "<x<"),  // chained ranges
    Replace(",*", ","), Replace("x^,", "x,"),               // argument lists
    Step(Kind::RestoreNames),
    Replace(kEnds, ""),
};
// clang-format on

std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    // Splits at every separator and keeps empty pieces, so n separators give n+1 pieces: "a<b<c"
    // gives three, and a text without one gives the whole text.
    for (std::size_t found = text.find(separator); found != std::string_view::npos;
         found = text.find(separator, start)) {
        pieces.push_back(text.substr(start, found - start));
        start = found + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

std::string JoinRange(std::string_view low, std::string_view middle, std::string_view high) {
    std::string result;
    // Example: low -1, middle x and high 1 give "-1<x and x<1".
    result.append(low).append("<").append(middle).append(" and ").append(middle).append("<").append(high);
    return result;
}

}  // namespace

std::span<const PrepareStep> PrepareFormulaChain() {
    return kPrepareChain;
}

std::string ApplyPrepareStep(std::string text, const PrepareStep& step) {
    switch (step.kind) {
        case Kind::Replace:
            return ReplaceAll(text, step.replacement.from, step.replacement.to);
        case Kind::Enclose:
            return std::string(kEnds) + text + std::string(kEnds);
        case Kind::LowerCase:
            return LowerCase(text);
        case Kind::ProtectNames:
            return ProtectFunctionNames(text);
        case Kind::RestoreNames:
            return RestoreFunctionNames(text, -1);
    }
    // Reached only for a kind value outside the enum, in which case the text comes back unchanged.
    return text;
}

std::string PrepareFormula(std::string_view text) {
    std::string result(text);
    // Each step takes the previous result by move, so the order of the array is the order of the
    // rewrites.
    for (const PrepareStep& step : kPrepareChain)
        result = ApplyPrepareStep(std::move(result), step);
    return result;
}

std::optional<std::string> ExpandRangeInequality(std::string_view text) {
    // Removing every = first makes <= read like < and >= like >, so "-1<=x<=1" becomes "-1<x<1"
    // and then "-1<x and x<1".
    const std::string plain = ReplaceAll(text, "=", "");
    const std::vector<std::string_view> byLess = SplitAt(plain, '<');
    const std::vector<std::string_view> byGreater = SplitAt(plain, '>');
    // Exactly one < or one > means a single comparison, which is returned apart from its = signs.
    if (byLess.size() == 2 || byGreater.size() == 2) return plain;
    // A > chain is read right to left so that the joined form still uses <: "5>x>1" gives "1<x and
    // x<5".
    if (byGreater.size() == 3) return JoinRange(byGreater[2], byGreater[1], byGreater[0]);
    if (byLess.size() < 3) return std::nullopt;
    return JoinRange(byLess[0], byLess[1], byLess[2]);
}

std::optional<double> CountOf(std::string_view text, std::string_view part) {
    if (part.empty()) return std::nullopt;
    // The count is the length removed divided by the part's length: "x*x*x" with "x" removes 3
    // characters, giving 3.
    const std::size_t removed = text.size() - ReplaceAll(text, part, "").size();
    return static_cast<double>(removed) / static_cast<double>(part.size());
}

double MaxOf(double a, double b) {
    return a > b ? a : b;
}

double MinOf(double a, double b) {
    return a >= b ? b : a;
}

double WrapToPeriod(double value, double period) {
    constexpr int kRounds = 41;
    double result = value;
    // Zero and negative values are raised by one addition plus up to 41 more; for example, -5 with
    // period 2 goes to -3, -1 and then 1. Exactly 0 becomes the period itself.
    if (value <= 0) {
        result = value + period;
        for (int round = 0; round < kRounds; ++round) {
            if (result <= 0) result += period;
        }
    } else if (value > period) {
        result = value - period;
        for (int round = 0; round < kRounds; ++round) {
            if (result > period) result -= period;
        }
    }
    return result;
}

}  // namespace engine
