#include "engine/knownfunctions.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

// The known functions with their derivatives.
constexpr std::array<KnownFunction, 42> kKnownFunctions = {{
    {"sin", "cos%r"},
    {"cos", "-sin%r"},
    {"tan", "sec%r^2"},
    {"cot", "-csc%r^2"},
    {"sec", "sec%r*tan%r"},
    {"csc", "-csc%r*cot%r"},
    {"cosec", "-cosec%r*cot%r"},
    {"asin", "1/sqr(1-%U^2)"},
    {"acos", "-1/sqr(1-%U^2)"},
    {"atan", "1/(1+%U^2)"},
    {"asec", "1/(abs%r*sqr(%U^2-1))"},
    {"acsc", "-1/(abs%r*sqr(%U^2-1))"},
    {"acosec", "-1/(abs%r*sqr(%U^2-1))"},
    {"acot", "-1/(1+%U^2)"},
    {"sinh", "cosh%r"},
    {"cosh", "sinh%r"},
    {"tanh", "1/cosh%r^2"},
    {"sech", "-sech%r*tanh%r"},
    {"csch", "-csch%r*coth%r"},
    {"cosech", "-cosech%r*coth%r"},
    {"coth", "-csch%r^2"},
    {"asinh", "1/sqr(%U^2+1)"},
    {"acosh", "1/sqr(%U^2-1)"},
    {"atanh", "1/(1-%U^2)"},
    {"asech", "-1/(abs%r*sqr(1-%U^2))"},
    {"acsch", "-1/(abs%r*sqr(1+%U^2))"},
    {"acosech", "-1/(abs%r*sqr(1+%U^2))"},
    {"acoth", "1/(1-%U^2)"},
    {"log", "1/(%U*ln(10))"},
    {"ln", "1/%U"},
    {"lg", "1/(%U*ln(10))"},
    {"log10", "1/(%U*ln(10))"},
    {"loga", "1/(%U*ln(10))"},
    {"xlog", "1/(%U*ln(%B))"},  // two arguments: %U the first, %B the base
    {"nlog", "1/(%U*ln(%B))"},
    {"exp", "exp%r"},
    {"deg", "0.0174532925199433"},  // pi/180
    {"abs", "sgn%r"},
    {"sgn", "0"},
    {"int", "0"},
    {"sqrt", "1/(2*sqrt%r)"},
    {"sqr", "0.5*%r^(-0.5)"},
}};

constexpr std::size_t kShortest = 2;
constexpr std::size_t kLongest = 7;

}  // namespace

const KnownFunction* FindKnownFunction(std::string_view name) {
    const auto found = std::find_if(kKnownFunctions.begin(), kKnownFunctions.end(),
                                    [name](const KnownFunction& function) { return function.name == name; });
    return found == kKnownFunctions.end() ? nullptr : &*found;
}

bool IsKnownFunction(std::string_view name) {
    return FindKnownFunction(name) != nullptr;
}

std::size_t KnownFunctionPrefix(std::string_view text) {
    std::size_t letters = 0;
    // A name is a letter followed by letters or digits (log10).
    while (letters < kLongest && letters < text.size() &&
           ((text[letters] >= 'a' && text[letters] <= 'z') ||
            (letters > 0 && text[letters] >= '0' && text[letters] <= '9')))
        ++letters;
    for (std::size_t length = letters; length >= kShortest; --length) {
        if (IsKnownFunction(text.substr(0, length))) return length;
    }
    return 0;
}

std::size_t KnownFunctionCall(std::string_view text, std::size_t pos) {
    for (std::size_t length = kShortest; length <= kLongest && pos + length < text.size(); ++length) {
        if (IsKnownFunction(text.substr(pos, length)) && text[pos + length] == '(') return length;
    }
    return 0;
}

}  // namespace engine
