#include "engine/derivative.h"

#include <array>

#include "engine/knownfunctions.h"
#include "engine/numbertext.h"
#include "engine/numericvalue.h"

namespace engine {

namespace {

// Deepest recursion of the rules; a deeper text gives the empty derivative instead of exhausting the stack.
constexpr int kMaxDepth = 1000;

std::string Expand(std::string_view pattern, std::string_view rest, std::string_view bracketed) {
    std::string result;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size()) {
            result.append(pattern[i + 1] == 'r' ? rest : bracketed);
            ++i;
        } else {
            result.push_back(pattern[i]);
        }
    }
    return result;
}

bool ContainsX(std::string_view text) {
    return text.find('x') != std::string_view::npos;
}

bool IsNonNegativeNumber(std::string_view text) {
    double value = 0;
    return ReadsAsNumber(text, value) && value >= 0;
}

bool IsNumberZero(std::string_view text) {
    double value = 0;
    return ReadsAsNumber(text, value) && value == 0;
}

// Bracket depth before position i is tested, counting "(" up and ")" down as they are met.
void Step(char ch, int& depth) {
    if (ch == '(') ++depth;
    if (ch == ')') --depth;
}

// A sign right after "^", "*" or "/", or inside a number's exponent, belongs to its operand.
bool IsSplitSign(std::string_view text, std::size_t pos) {
    if (text[pos] != '+' && text[pos] != '-') return false;
    if (pos == 0) return true;
    const char prev = text[pos - 1];
    if (prev == '^' || prev == '*' || prev == '/') return false;
    const bool exponent = (prev == 'e' || prev == 'E') && pos >= 2 && IsNumberChar(text[pos - 2]) &&
                          pos + 1 < text.size() && text[pos + 1] >= '0' && text[pos + 1] <= '9';
    return !exponent;
}

// The first "+" or "-" from `from` on that splits the text at depth 0, or npos.
std::size_t FindSplitSign(std::string_view text, std::size_t from) {
    int depth = 0;
    for (std::size_t i = from; i < text.size(); ++i) {
        Step(text[i], depth);
        if (depth == 0 && IsSplitSign(text, i)) return i;
    }
    return std::string_view::npos;
}

// The last of `chars` at depth 0, scanning from the right, or npos.
std::size_t FindLastTopLevel(std::string_view text, std::string_view chars) {
    int depth = 0;
    for (std::size_t i = text.size(); i-- > 0;) {
        Step(text[i], depth);
        if (depth == 0 && chars.find(text[i]) != std::string_view::npos) return i;
    }
    return std::string_view::npos;
}

// The text is one bracket group, possibly after a known function name.
bool IsOneGroup(std::string_view text) {
    std::size_t start = KnownFunctionPrefix(text);
    if (start + 2 > text.size()) start = 0;
    if (text.size() < 2 || text[start] != '(' || text.back() != ')') return false;
    int depth = 0;
    for (std::size_t i = start + 1; i + 1 < text.size(); ++i) {
        Step(text[i], depth);
        if (depth < 0) return false;
    }
    return true;
}

std::string Enclose(std::string_view text) {
    return "(" + std::string(text) + ")";
}

class Differentiator {
  public:
    Differentiator(const NormalizerProfile& profile, SCForm& host) : profile_(profile), host_(host) {}

    std::string Differentiate(std::string_view s, bool insideBracket = false) {
        if (depth_ >= kMaxDepth) return {};
        ++depth_;
        std::string result = Rules(s, insideBracket);
        --depth_;
        return result;
    }

  private:
    std::string Rules(std::string_view s, bool insideBracket) {
        if (s == "x") return "1";
        if (!ContainsX(s)) return "0";
        if (const std::size_t sign = FindSplitSign(s, 0); sign != std::string_view::npos) {
            return s[sign] == '+' ? Sum(s, sign) : Difference(s, sign);
        }
        if (const std::size_t op = FindLastTopLevel(s, "*/"); op != std::string_view::npos) {
            return s[op] == '*' ? Product(s.substr(0, op), s.substr(op + 1))
                                : Quotient(s.substr(0, op), s.substr(op + 1));
        }
        if (const std::size_t power = FindLastTopLevel(s, "^"); power != std::string_view::npos) {
            return Power(s, s.substr(0, power), s.substr(power + 1));
        }
        if (const std::size_t name = KnownFunctionPrefix(s); name > 0) {
            return Function(s.substr(0, name), s.substr(name));
        }
        if (s.size() >= 2 && s.front() == '(' && s.back() == ')') {
            const std::string inner = Differentiate(s.substr(1, s.size() - 2), true);
            return insideBracket ? inner : Enclose(inner);
        }
        return {};
    }

    std::string Sum(std::string_view s, std::size_t sign) {
        const std::string_view a = s.substr(0, sign);
        const std::string_view b = s.substr(sign + 1);
        std::string result;
        if (ContainsX(a)) result = Differentiate(a);
        if (ContainsX(a) && ContainsX(b)) result += "+";
        if (ContainsX(b)) result += Differentiate(b);
        return Fold(std::move(result));
    }

    // The minus applies to the one term after it; the terms after that keep their own signs.
    std::string Difference(std::string_view s, std::size_t sign) {
        const std::string_view a = s.substr(0, sign);
        std::size_t termEnd = s.size();
        if (sign + 1 < s.size() && s[sign + 1] != '+' && s[sign + 1] != '-') {
            termEnd = std::min(s.size(), FindSplitSign(s, sign + 1));
        }
        const std::string_view term = s.substr(sign + 1, termEnd - sign - 1);
        const std::string_view rest = s.substr(termEnd);
        std::string result;
        if (ContainsX(a)) result = Differentiate(a);
        if (ContainsX(term)) result += "-" + BracketIfSum(Differentiate(term));
        if (ContainsX(rest)) {
            if (!result.empty()) result += "+";
            result += Differentiate(rest);
        }
        return Fold(std::move(result));
    }

    std::string Product(std::string_view a, std::string_view b) {
        std::string result;
        if (a != "0" && ContainsX(b)) {
            result = DropUnitFactor(std::string(a) + "*" + BracketIfSum(Differentiate(b)));
        }
        if (!result.empty() && b != "0" && ContainsX(a)) result += "+";
        if (b != "0" && ContainsX(a)) {
            result += DropUnitFactor(std::string(b) + "*" + BracketIfSum(Differentiate(a)));
        }
        return Fold(std::move(result));
    }

    std::string Quotient(std::string_view a, std::string_view b) {
        std::string result;
        if (b != "0" && ContainsX(a))
            result = DropUnitFactor(std::string(b) + "*" + Bracket(Differentiate(a)));
        if (a != "0" && ContainsX(b)) {
            result += "-" + DropUnitFactor(std::string(a) + "*" + Bracket(Differentiate(b)));
        }
        if (!result.empty()) result = Bracket(result) + "/" + BracketIfSum(b) + "^2";
        return Fold(std::move(result));
    }

    std::string Power(std::string_view s, std::string_view a, std::string_view b) {
        if (!ContainsX(b)) {
            const double n = NumericValue(b, profile_, host_);
            return BracketIfSum(NumberText(n)) + "*" + std::string(a) +
                   DropPowerOne("^" + BracketIfSum(NumberText(n - 1))) +
                   DropUnitFactor("*" + Differentiate(a));
        }
        std::string result =
            std::string(s) + "*(" + DropUnitFactor(Differentiate(b) + "*ln(" + std::string(a) + ")");
        const std::string da = Differentiate(a);
        if (!IsNumberZero(da))
            result += "+" + DropUnitFactor(std::string(b) + "*" + da) + "/" + std::string(a);
        result += ")";
        return Fold(std::move(result));
    }

    // A function of a constant argument (exp(2), sin(x-x)) has the derivative 0.
    std::string Function(std::string_view name, std::string_view rest) {
        const bool bracketed = rest.size() >= 2 && rest.front() == '(' && rest.back() == ')';
        const std::string_view argument = bracketed ? rest.substr(1, rest.size() - 2) : rest;
        const std::string inner = Differentiate(argument);
        if (inner == "0") return "0";
        const KnownFunction* function = FindKnownFunction(name);
        std::string result = function ? Expand(function->derivative, rest, Bracket(argument)) : std::string();
        if (inner != "1" && result != "0") result += "*" + Bracket(inner);
        return result.empty() ? "0" : result;
    }

    std::string Fold(std::string result) {
        if (result.empty()) return "0";
        if (ContainsX(result)) return result;
        return NumberText(NumericValue(result, profile_, host_));
    }

    const NormalizerProfile& profile_;
    SCForm& host_;
    int depth_ = 0;
};

}  // namespace

std::string Derivative(std::string_view text, const NormalizerProfile& profile, SCForm& host) {
    return DerivativeOf(text, profile, host);
}

std::string DerivativeOf(std::string_view text, const NormalizerProfile& profile, SCForm& host) {
    Differentiator differentiator(profile, host);
    return FoldSignPairs(
        ReplaceAll(differentiator.Differentiate(NormalizeExpression(text, true, profile)), " ", ""));
}

std::string Bracket(std::string_view text) {
    if (IsOneGroup(text) || text == "x" || IsNonNegativeNumber(text)) return std::string(text);
    return Enclose(text);
}

std::string BracketIfSum(std::string_view text) {
    if (IsOneGroup(text) || text == "x" || IsNonNegativeNumber(text)) return std::string(text);
    return HasTopLevel(text, '-') || HasTopLevel(text, '+') ? Enclose(text) : std::string(text);
}

bool HasTopLevel(std::string_view text, char sign) {
    int depth = 0;
    for (const char ch : text) {
        Step(ch, depth);
        if (depth == 0 && ch == sign) return true;
    }
    return false;
}

std::string DropUnitFactor(std::string_view text) {
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        Step(text[i], depth);
        if (depth != 0 || text[i] != '*') continue;
        if (text.substr(0, i) == "1") return std::string(text.substr(i + 1));
        if (text.substr(i + 1) == "1") return std::string(text.substr(0, i));
    }
    return std::string(text);
}

std::string DropPowerOne(std::string_view text) {
    return text == "^1" || text == "^ 1" ? std::string() : std::string(text);
}

}  // namespace engine
