#pragma once

#include <cstddef>
#include <string_view>

#include "engine/functionregistry.h"

namespace engine {

// The functions the derivative rules and the validator know: the registry's rows with a derivative
// (FunctionName::derivative; the chain factor is appended by the rule).
const FunctionName* FindKnownFunction(std::string_view name);
bool IsKnownFunction(std::string_view name);

// The length of the longest known function name that `text` starts with, 0 when there is none.
std::size_t KnownFunctionPrefix(std::string_view text);

// The length of the shortest known function name at `pos` that a "(" follows, 0 when there is none.
std::size_t KnownFunctionCall(std::string_view text, std::size_t pos);

}  // namespace engine
