#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// A function the derivative rules and the validator know, with the text of its derivative: %r stands for
// the bracketed argument as written, %U for the (first) argument bracketed where needed, %B for the second
// argument of a function of two (a logarithm's base); the chain factor is appended by the rule.
struct KnownFunction {
    std::string_view name;
    std::string_view derivative;
};

const KnownFunction* FindKnownFunction(std::string_view name);
bool IsKnownFunction(std::string_view name);

// The length of the longest known function name that `text` starts with, 0 when there is none.
std::size_t KnownFunctionPrefix(std::string_view text);

// The length of the shortest known function name at `pos` that a "(" follows, 0 when there is none.
std::size_t KnownFunctionCall(std::string_view text, std::size_t pos);

}  // namespace engine
