#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// One step of a replace chain: every occurrence of find, left to right and without overlap,
// becomes replace. An empty find changes nothing.
struct Replacement {
    std::string_view find;
    std::string_view replace;
};

std::string ReplaceAll(std::string_view text, std::string_view find, std::string_view replace);

// Applies the steps in table order; the order is part of the result.
std::string ApplyChain(std::string text, std::span<const Replacement> chain);

// How often part occurs in text, counted from the left without overlap; 0 for an empty part.
std::size_t Occurrences(std::string_view text, std::string_view part);

// The pieces between the separators: n separators give n + 1 pieces. sep must not be empty.
std::vector<std::string> Split(std::string_view text, std::string_view sep);

// The text without the blanks at either end.
std::string TrimBlanks(std::string_view text);

// The text with A to Z lowered; every other byte (UTF-8 included) is kept.
std::string ToLowerAscii(std::string_view text);

}  // namespace core
