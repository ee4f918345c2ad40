#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class MathFunctions;

// A name a formula uses that nothing gives a value to or computes. The script engine would read it
// as an empty variable, worth 0, and draw or compute something other than what was typed.
struct UnreadName {
    std::string name;          // in lower case
    std::size_t position = 0;  // where it starts in the text read
    bool called = false;       // followed by "(": a function nobody computes
};

// The first name of a formula, in the shape its program evaluates it (products written out), that
// is neither one of `variables`, pi, e, a word of conditions (and, true, false, empty), nor a call
// of a function the programs compute (the registry's functions and the script's built-ins; of
// `library`'s members only, where one is given) or of `calls` (a program's own functions).
// Nothing when every name reads. Letter case does not count.
std::optional<UnreadName> FirstUnreadName(std::string_view text, std::span<const std::string_view> variables,
                                          const MathFunctions* library = nullptr,
                                          std::span<const std::string_view> calls = {});

// What the user is told of such a name: unknown function "floor", unknown name "a".
std::string UnreadNameMessage(const UnreadName& unread);

}  // namespace engine
