#pragma once

#include <span>
#include <string>
#include <string_view>

namespace engine {

// One step of a rewrite chain: every occurrence of `from`, found scanning left to right without
// overlap and compared exactly, becomes `to`.
struct Replacement {
    std::string_view from;
    std::string_view to;
};

// Replaces every occurrence of `from` (left to right, no overlap, case-sensitive). An empty `from`
// replaces nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Applies the steps of a chain one after the other, in table order.
std::string ApplyReplacements(std::string text, std::span<const Replacement> chain);

}  // namespace engine
