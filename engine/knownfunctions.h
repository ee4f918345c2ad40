#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// The function names the derivative rules and the validator know.
bool IsKnownFunction(std::string_view name);

// The length of the longest known function name that `text` starts with, 0 when there is none.
std::size_t KnownFunctionPrefix(std::string_view text);

// The length of the shortest known function name at `pos` that a "(" follows, 0 when there is none.
std::size_t KnownFunctionCall(std::string_view text, std::size_t pos);

}  // namespace engine
