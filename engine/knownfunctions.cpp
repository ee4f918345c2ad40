/*
 * Narrows the registry to names that have a derivative and finds such names in text. The shortest
 * and longest of those names are worked out at compile time and bound every search.
 * KnownFunctionPrefix tries lengths from the longest down; KnownFunctionCall tries them from the
 * shortest up and also needs a "(" right after the name.
 */
#include "engine/knownfunctions.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

// Only rows with a derivative count; the registry gives 2 (ln) and 7 (acosech).
constexpr std::pair<std::size_t, std::size_t> KnownNameLengths() {
    std::size_t shortest = std::string_view::npos;
    std::size_t longest = 0;
    for (const FunctionName& row : kFunctionRegistry) {
        if (row.derivative.empty()) continue;
        shortest = std::min(shortest, row.name.size());
        longest = std::max(longest, row.name.size());
    }
    return {shortest, longest};
}

constexpr std::size_t kShortest = KnownNameLengths().first;
constexpr std::size_t kLongest = KnownNameLengths().second;

}  // namespace

const FunctionName* FindKnownFunction(std::string_view name) {
    const FunctionName* row = FindFunctionName(name);
    return row != nullptr && !row->derivative.empty() ? row : nullptr;
}

bool IsKnownFunction(std::string_view name) {
    return FindKnownFunction(name) != nullptr;
}

std::size_t KnownFunctionPrefix(std::string_view text) {
    std::size_t letters = 0;
    // A name is a letter followed by letters or digits (log10).
    while (letters < kLongest && letters < text.size() &&
           ((text[letters] >= 'a' && text[letters] <= 'z') ||
            (letters > 0 && text[letters] >= '0' && text[letters] <= '9')))
        ++letters;
    // Only lower-case letters are collected, so "Sin" matches nothing. For "asinx(", five letters
    // are collected; "asinx" is unknown, so "asin" gives 4. Fewer letters than kShortest skip the
    // loop and give 0.
    for (std::size_t length = letters; length >= kShortest; --length) {
        if (IsKnownFunction(text.substr(0, length))) return length;
    }
    return 0;
}

std::size_t KnownFunctionCall(std::string_view text, std::size_t pos) {
    // The check pos + length < size keeps the "(" test in range. In "sinh(x)", sin is rejected
    // because h follows it, so 4 is returned.
    for (std::size_t length = kShortest; length <= kLongest && pos + length < text.size(); ++length) {
        if (IsKnownFunction(text.substr(pos, length)) && text[pos + length] == '(') return length;
    }
    return 0;
}

}  // namespace engine
