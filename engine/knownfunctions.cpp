#include "engine/knownfunctions.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

constexpr std::array<std::string_view, 39> kKnownFunctions = {
    "cos",   "sin",   "tan",   "sec",   "csc",  "cot",   "asin",   "acos",   "atan",   "acsc",
    "asec",  "acot",  "sinh",  "cosh",  "tanh", "sech",  "csch",   "coth",   "asinh",  "acosh",
    "atanh", "acsch", "asech", "acoth", "log",  "lg",    "ln",     "abs",    "sgn",    "int",
    "sqr",   "sqrt",  "exp",   "loga",  "deg",  "cosec", "acosec", "cosech", "acosech"};

constexpr std::size_t kShortest = 2;
constexpr std::size_t kLongest = 7;

}  // namespace

bool IsKnownFunction(std::string_view name) {
    return std::find(kKnownFunctions.begin(), kKnownFunctions.end(), name) != kKnownFunctions.end();
}

std::size_t KnownFunctionPrefix(std::string_view text) {
    for (std::size_t length = std::min(kLongest, text.size()); length >= kShortest; --length) {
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
