#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// How often part occurs in text, counted from the left without overlap; 0 for an empty part.
std::size_t Occurrences(std::string_view text, std::string_view part);

// The pieces between the separators: n separators give n + 1 pieces. sep must not be empty.
std::vector<std::string> Split(std::string_view text, std::string_view sep);

// The text without the blanks at either end.
std::string TrimBlanks(std::string_view text);

}  // namespace core
