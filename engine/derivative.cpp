#include "engine/derivative.h"

#include <array>
#include <functional>
#include <utility>
#include <variant>
#include <vector>

#include "engine/knownfunctions.h"
#include "engine/numbertext.h"
#include "engine/numericvalue.h"

namespace engine {

namespace {

// Deepest nesting of the rules (brackets, powers, function arguments); a deeper text fails the derivative
// instead of exhausting the stack. A level takes up to about 10 KB of stack in the sanitizer build, so
// the deepest text takes about 2 MB there, a quarter of a thread's usual 8 MB; the compiler reads no
// deeper nesting either.
constexpr int kMaxDepth = 200;
// The parts' derivatives built on the way may add up to twice the length budget.
constexpr std::size_t kWorkShare = 2;

std::string Expand(std::string_view pattern, std::string_view rest, std::string_view bracketed,
                   std::string_view base) {
    std::string result;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size()) {
            result.append(pattern[i + 1] == 'r' ? rest : (pattern[i + 1] == 'B' ? base : bracketed));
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

// The first argument of a function of two and its second: "x,2" gives "x" and "2"; no second without a
// "," outside all brackets.
std::pair<std::string_view, std::string_view> SplitArguments(std::string_view argument) {
    int depth = 0;
    for (std::size_t i = 0; i < argument.size(); ++i) {
        Step(argument[i], depth);
        if (depth == 0 && argument[i] == ',') return {argument.substr(0, i), argument.substr(i + 1)};
    }
    return {argument, {}};
}

// The rules, with sums and products walked in a loop: the text after a sum's first sign and the factors
// before a product's last operator are taken in turn by the same loop, so only brackets, powers and
// function arguments nest. A nesting deeper than the rules go, or a derivative text longer than the
// budget, fails the whole derivative: the empty text, never a text with a part missing.
class Differentiator {
  public:
    Differentiator(SCForm& host, const DerivativeOptions& options) : host_(host), options_(options) {}

    std::string Differentiate(std::string_view s, bool insideBracket = false) {
        if (failed_) return {};
        if (depth_ >= kMaxDepth) return Fail(DerivativeFailure::TooDeep);
        ++depth_;
        std::string result = Walk(s, insideBracket);
        --depth_;
        return Check(std::move(result));
    }

    bool Failed() const { return failed_; }
    DerivativeFailure Failure() const { return failure_; }
    // A part of the text that no rule reads was left out of the derivative.
    bool LeftAGap() const { return gap_; }

  private:
    // What a sum or product leaves for the loop: the derivative of `inner` goes into `finish`. A sum's
    // finish puts `head` (its terms so far) before it; a product's finish is `wrap`.
    struct Frame {
        std::string_view inner;
        std::string head;
        std::function<std::string(std::string)> wrap;
    };
    using Outcome = std::variant<std::string, Frame>;

    std::string Fail(DerivativeFailure why) {
        if (!failed_) failure_ = why;
        failed_ = true;
        return {};
    }

    // Every part's text counts against the work as well: a text whose parts each stay within the
    // budget may still build so many of them (a product of hundreds of factors, a tower of powers) that
    // building them takes seconds.
    std::string Check(std::string text) {
        if (failed_) return {};
        built_ += text.size();
        if (text.size() > options_.lengthBudget || built_ > kWorkShare * options_.lengthBudget)
            return Fail(DerivativeFailure::TooLong);
        return text;
    }

    // A head that holds x stays in the result as it is: it counts against the budget at once.
    void Hold(const std::string& head) {
        if (!ContainsX(head)) return;
        held_ += head.size();
        if (held_ > options_.lengthBudget) Fail(DerivativeFailure::TooLong);
    }

    std::string Walk(std::string_view s, bool insideBracket) {
        std::vector<Frame> frames;
        std::string result;
        for (std::string_view text = s;;) {
            Outcome outcome = Rules(text, frames.empty() && insideBracket);
            if (failed_) return {};
            if (std::holds_alternative<std::string>(outcome)) {
                result = std::move(std::get<std::string>(outcome));
                break;
            }
            Frame& frame = std::get<Frame>(outcome);
            text = frame.inner;
            Hold(frame.head);
            frames.push_back(std::move(frame));
        }
        return Unwind(frames, std::move(result));
    }

    // Finishes the frames from the innermost out. Heads over a result that holds x need no folding: they
    // are collected and joined once, so a long sum costs its length, not its length squared.
    std::string Unwind(std::vector<Frame>& frames, std::string result) {
        std::vector<const std::string*> heads;
        const auto join = [&heads, &result] {
            std::string joined;
            for (auto it = heads.rbegin(); it != heads.rend(); ++it)
                joined += **it;
            joined += result;
            heads.clear();
            return joined;
        };
        bool resultHasX = ContainsX(result);
        for (auto it = frames.rbegin(); it != frames.rend() && !failed_; ++it) {
            if (it->wrap) {
                result = Check(it->wrap(join()));
                resultHasX = ContainsX(result);
            } else if (resultHasX || ContainsX(it->head)) {
                heads.push_back(&it->head);
                resultHasX = true;
            } else {
                result = Fold(it->head + result);
            }
        }
        return failed_ ? std::string() : join();
    }

    Outcome Rules(std::string_view s, bool insideBracket) {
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
        gap_ = true;  // no rule reads this part: it is left out
        return std::string();
    }

    Outcome Sum(std::string_view s, std::size_t sign) {
        const std::string_view a = s.substr(0, sign);
        const std::string_view b = s.substr(sign + 1);
        std::string head;
        if (ContainsX(a)) head = Differentiate(a);
        if (!ContainsX(b)) return Fold(std::move(head));
        if (ContainsX(a)) head += "+";
        return Frame{b, std::move(head), {}};
    }

    // The minus applies to the one term after it; the terms after that keep their own signs.
    Outcome Difference(std::string_view s, std::size_t sign) {
        const std::string_view a = s.substr(0, sign);
        std::size_t termEnd = s.size();
        if (sign + 1 < s.size() && s[sign + 1] != '+' && s[sign + 1] != '-') {
            termEnd = std::min(s.size(), FindSplitSign(s, sign + 1));
        }
        const std::string_view term = s.substr(sign + 1, termEnd - sign - 1);
        const std::string_view rest = s.substr(termEnd);
        std::string head;
        if (ContainsX(a)) head = Differentiate(a);
        if (ContainsX(term)) head += "-" + BracketIfSum(Differentiate(term));
        if (!ContainsX(rest)) return Fold(std::move(head));
        if (!head.empty()) head += "+";
        return Frame{rest, std::move(head), {}};
    }

    Outcome Product(std::string_view a, std::string_view b) {
        std::string head;
        if (a != "0" && ContainsX(b)) {
            head = Check(DropUnitFactor(std::string(a) + "*" + BracketIfSum(Differentiate(b))));
        }
        if (b == "0" || !ContainsX(a)) return Fold(std::move(head));
        if (!head.empty()) head += "+";
        Hold(head);
        return Frame{a, {}, [this, head = std::move(head), b](std::string inner) {
                         return Fold(head + DropUnitFactor(std::string(b) + "*" + BracketIfSum(inner)));
                     }};
    }

    Outcome Quotient(std::string_view a, std::string_view b) {
        std::string tail;
        if (a != "0" && ContainsX(b)) {
            tail = Check("-" + DropUnitFactor(std::string(a) + "*" + Bracket(Differentiate(b))));
        }
        const auto finish = [this, b, tail](std::string result) {
            result += tail;
            if (!result.empty()) result = Bracket(result) + "/" + BracketIfSum(b) + "^2";
            return Fold(std::move(result));
        };
        if (b == "0" || !ContainsX(a)) return finish({});
        Hold(tail);
        return Frame{a, {}, [finish, b](std::string inner) {
                         return finish(DropUnitFactor(std::string(b) + "*" + Bracket(inner)));
                     }};
    }

    std::string Power(std::string_view s, std::string_view a, std::string_view b) {
        if (!ContainsX(b)) {
            std::string n;
            std::string less;
            if (options_.foldConstant) {
                n = options_.foldConstant(b);
                less = options_.foldConstant(std::string(b) + "-1");
            } else {
                const double value = NumericValue(b, host_, *options_.normalizer);
                n = NumberText(value);
                less = NumberText(value - 1);
            }
            return BracketIfSum(n) + "*" + std::string(a) + DropPowerOne("^" + BracketIfSum(less)) +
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

    // A function of a constant argument (exp(2), sin(x-x)) has the derivative 0. A logarithm to a base
    // (xlog(u,b)) takes the chain factor of u; a base that holds x makes it ln(u)/ln(b).
    std::string Function(std::string_view name, std::string_view rest) {
        const bool bracketed = rest.size() >= 2 && rest.front() == '(' && rest.back() == ')';
        const std::string_view argument = bracketed ? rest.substr(1, rest.size() - 2) : rest;
        const FunctionName* function = FindKnownFunction(name);
        const bool withBase =
            function != nullptr && function->derivative.find("%B") != std::string_view::npos;
        const auto [first, base] =
            withBase ? SplitArguments(argument) : std::pair{argument, std::string_view()};
        if (withBase && ContainsX(base)) {
            const std::string quotient = "ln(" + std::string(first) + ")/ln(" + std::string(base) + ")";
            return Differentiate(quotient);
        }
        const std::string inner = Differentiate(first);
        if (inner == "0") return "0";
        std::string result =
            function ? Expand(function->derivative, rest, Bracket(first), base) : std::string();
        if (inner != "1" && result != "0") result += "*" + Bracket(inner);
        return result.empty() ? "0" : result;
    }

    std::string Fold(std::string result) {
        if (result.empty()) return "0";
        if (failed_ || ContainsX(result)) return result;
        if (options_.foldConstant) return options_.foldConstant(result);
        return NumberText(NumericValue(result, host_, *options_.normalizer));
    }

    SCForm& host_;
    const DerivativeOptions& options_;
    int depth_ = 0;
    std::size_t held_ = 0;
    std::size_t built_ = 0;  // the length of every part's derivative built so far
    bool failed_ = false;
    bool gap_ = false;
    DerivativeFailure failure_ = DerivativeFailure::None;
};

}  // namespace

std::string Derivative(std::string_view text, SCForm& host, const DerivativeOptions& options) {
    return DerivativeOf(text, host, options);
}

namespace {

// The derivative, and why it failed. A part no rule reads (a name without a rule, a list of arguments
// where none is read) makes it Unreadable.
DerivativeResult Derive(std::string_view text, SCForm& host, const DerivativeOptions& options) {
    Differentiator differentiator(host, options);
    const std::string derivative =
        differentiator.Differentiate(NormalizeExpression(text, true, *options.normalizer));
    if (differentiator.Failed()) return {{}, differentiator.Failure()};
    std::string folded = FoldSignPairs(ReplaceAll(derivative, " ", ""));
    if (folded.empty() || differentiator.LeftAGap()) return {{}, DerivativeFailure::Unreadable};
    return {std::move(folded), DerivativeFailure::None};
}

}  // namespace

std::string DerivativeOf(std::string_view text, SCForm& host, const DerivativeOptions& options) {
    return Derive(text, host, options).text;
}

DerivativeResult TryDerivative(std::string_view text, SCForm& host, const DerivativeOptions& options) {
    return Derive(text, host, options);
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
