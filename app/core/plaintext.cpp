/*
 * Small string helpers that copy their results into new strings.
 */
#include "app/core/plaintext.h"

namespace core {

std::size_t Occurrences(std::string_view text, std::string_view part) {
    // An empty part would match at every position without advancing, so it counts as none.
    if (part.empty()) return 0;
    std::size_t count = 0;
    // Resuming past each match keeps counts non-overlapping: "aa" occurs once in "aaa".
    for (std::size_t at = text.find(part); at != std::string_view::npos;
         at = text.find(part, at + part.size()))
        ++count;
    return count;
}

std::vector<std::string> Split(std::string_view text, std::string_view sep) {
    std::vector<std::string> pieces;
    std::size_t from = 0;
    for (std::size_t at = text.find(sep); at != std::string_view::npos; at = text.find(sep, from)) {
        pieces.emplace_back(text.substr(from, at - from));
        from = at + sep.size();
    }
    // The text after the last separator is always a piece, so empty text gives one.
    pieces.emplace_back(text.substr(from));
    return pieces;
}

std::string TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

}  // namespace core
