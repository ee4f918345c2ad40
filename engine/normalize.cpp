#include "engine/normalize.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/constants.h"
#include "engine/textcase.h"

namespace engine {

namespace {

constexpr std::string_view kLog10 = "log10";

constexpr std::array<Replacement, 4> kSignPairs = {{{"++", "+"}, {"--", "+"}, {"+-", "-"}, {"-+", "-"}}};
constexpr int kSignPasses = 10;

bool IsOperandEnd(char ch) {
    return ch == ')' || IsNumberChar(ch);
}

// The Greek names that stand for variables (theta of polar curves, the Greek parameter names). A product
// typed straight after one (thetasin(theta), theta(1+theta)) gets its "*" as after x.
constexpr std::array<std::string_view, 8> kGreekVariables = {"theta", "alpha", "beta", "lambda",
                                                             "phi",   "meu",   "tau",  "rho"};

// Whether the text before `end` ends with a whole Greek variable name (not the tail of a longer name).
bool AfterGreekVariable(std::string_view text, std::size_t end) {
    // every name ends in one of these: most places are passed over at once
    if (end == 0 || std::string_view("aiou").find(text[end - 1]) == std::string_view::npos) return false;
    const std::string_view before = text.substr(0, end);
    return std::any_of(kGreekVariables.begin(), kGreekVariables.end(), [before](std::string_view name) {
        return before.ends_with(name) &&
               (before.size() == name.size() || !IsLetter(before[before.size() - name.size() - 1]));
    });
}

// Whether the "e" two places before i belongs to a number's exponent that ends at i (1e5sin).
bool AfterShortExponent(std::string_view text, std::size_t i) {
    return i >= 3 && IsNumberChar(text[i - 3]) && ExponentLength(text, i - 2) == 2;
}

// Whether xlog or xroot starts at `pos`: a profile that keeps the name must not split it into x*log
// or x*root.
bool StartsXName(std::string_view text, std::size_t pos) {
    const std::string_view rest = text.substr(pos);
    return (pos == 0 || !IsLetter(text[pos - 1])) &&
           (rest.starts_with("xlog(") || rest.starts_with("xroot("));
}

enum class Action { None, Changed, Stop };

// Tries the rewrite rules at position i, in their order; changes the text at most once.
Action RewriteAt(std::string& text, std::size_t i, bool keepMinus, const NormalizerProfile& profile) {
    const char ch = text[i];
    if (ch == ' ') {
        text.erase(i, 1);
        return Action::Changed;
    }
    if (i == 0) return Action::None;
    const char prev = text[i - 1];
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    if (!keepMinus && ch == '-' && prev != 'e' && prev != '*' && prev != '/' && prev != '^' && next != '1') {
        text = SpliceText(text, i, 1, "+(-1)*");
        return Action::Changed;
    }
    const bool afterOperand = prev == 'x' || prev == 'y' || IsOperandEnd(prev);
    bool insert = false;
    if (ch == 'x' && (prev == 'y' || IsOperandEnd(prev))) {
        insert = true;
    } else if (ch == 'y' && (prev == 'x' || IsOperandEnd(prev))) {
        insert = true;
    } else if (IsLetter(ch) && afterOperand) {
        if (ch == 'e' && IsNumberChar(prev) && ExponentLength(text, i) > 0) return Action::None;
        if (StartsXName(text, i - 1)) return Action::None;
        if (i >= 2 && text[i - 2] == 'e' && !AfterShortExponent(text, i)) {
            return profile.stopAtExpOrFix ? Action::Stop : Action::None;
        }
        insert = true;
    } else if (ch == '(' && afterOperand) {
        if (std::string_view(text).substr(0, i).ends_with(kLog10)) return Action::None;  // digits end it
        if (i >= 3 && text.compare(i - 3, 2, "fi") == 0) {
            return profile.stopAtExpOrFix ? Action::Stop : Action::None;
        }
        insert = true;
    } else if ((IsLetter(ch) || ch == '(') && AfterGreekVariable(text, i)) {
        insert = true;
    }
    if (!insert) return Action::None;
    text.insert(i, 1, '*');
    return Action::Changed;
}

}  // namespace

const NormalizerProfile& EngineNormalizer() {
    static const std::string pi = "(" + std::string(kPiText) + ")";
    static const std::array<Replacement, 4> renames = {{
        {"pi", pi},
        {"atn(", "atan("},
        {"xroot(", "nroot("},
        {"xlog(", "nlog("},
    }};
    static const NormalizerProfile profile{renames, true};
    return profile;
}

const NormalizerProfile& ToolNormalizer() {
    // The blank inside the pi text goes with the other blanks when the text is rewritten.
    static const std::string pi = "( " + std::string(kPiText) + ")";
    static const std::array<Replacement, 3> renames = {{
        {"pi", pi},
        {"sqrt(", "sqr("},
        {"atn(", "atan("},
    }};
    static const NormalizerProfile profile{renames, false};
    return profile;
}

std::string NormalizeExpression(std::string_view text, bool keepMinus, const NormalizerProfile& profile) {
    std::string result = ApplyReplacements(LowerCase(text), profile.renames);
    result = FoldSignPairs(std::move(result));

    // A change at position i leaves every rule before i - 1 as it was (no rule looks further ahead
    // than the next character), so the scan resumes there instead of at the start.
    std::size_t i = 0;
    while (i < result.size()) {
        const Action action = RewriteAt(result, i, keepMinus, profile);
        if (action == Action::Stop) break;
        if (action == Action::Changed) {
            i = i > 0 ? i - 1 : 0;
        } else {
            ++i;
        }
    }
    if (!keepMinus && !result.empty() && result.front() == '-') result = SpliceText(result, 0, 1, "(-1)*");
    return result;
}

std::string FoldSignPairs(std::string text) {
    // A pass that finds no pair leaves the text as it is, and so would every later pass.
    for (int pass = 0; pass < kSignPasses; ++pass) {
        const bool anyPair = std::any_of(
            kSignPairs.begin(), kSignPairs.end(),
            [&text](const Replacement& pair) { return text.find(pair.from) != std::string::npos; });
        if (!anyPair) break;
        text = ApplyReplacements(std::move(text), kSignPairs);
    }
    return text;
}

bool IsLetter(char ch) {
    return ch >= 'a' && ch <= 'z';
}

bool IsNumberChar(char ch) {
    return (ch >= '0' && ch <= '9') || ch == '.';
}

bool IsOperatorChar(char ch) {
    return ch == '-' || ch == '+' || ch == '*' || ch == '/' || ch == '^';
}

std::size_t ExponentLength(std::string_view text, std::size_t pos) {
    if (pos >= text.size() || (text[pos] != 'e' && text[pos] != 'E')) return 0;
    std::size_t end = pos + 1;
    if (end < text.size() && (text[end] == '+' || text[end] == '-')) ++end;
    const std::size_t digits = end;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9')
        ++end;
    return end > digits ? end - pos : 0;
}

std::string SpliceText(std::string_view text, std::size_t pos, std::size_t count, std::string_view insert) {
    std::string result(text.substr(0, pos));
    result.append(insert);
    if (pos + count < text.size()) result.append(text.substr(pos + count));
    return result;
}

}  // namespace engine
