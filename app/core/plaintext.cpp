#include "app/core/plaintext.h"

namespace core {

std::string ReplaceAll(std::string_view text, std::string_view find, std::string_view replace) {
    if (find.empty()) return std::string(text);
    std::string result;
    result.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t at = text.find(find); at != std::string_view::npos; at = text.find(find, from)) {
        result.append(text, from, at - from);
        result.append(replace);
        from = at + find.size();
    }
    result.append(text, from);
    return result;
}

std::string ApplyChain(std::string text, std::span<const Replacement> chain) {
    for (const Replacement& step : chain)
        text = ReplaceAll(text, step.find, step.replace);
    return text;
}

std::size_t Occurrences(std::string_view text, std::string_view part) {
    if (part.empty()) return 0;
    std::size_t count = 0;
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
    pieces.emplace_back(text.substr(from));
    return pieces;
}

std::string TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string ToLowerAscii(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return result;
}

}  // namespace core
