/*
 * ReplaceAll swaps each literal occurrence of one text for another, and ApplyReplacements runs a
 * chain of such swaps in which each step works on the output of the step before.
 */
#include "engine/textreplace.h"

namespace engine {

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(text);
    std::string result;
    result.reserve(text.size());
    std::size_t start = 0;
    // Each search starts past the end of the last match, so the matches never overlap: "aaa" with
    // "aa" made "b" gives "ba".
    for (std::size_t found = text.find(from); found != std::string_view::npos;
         found = text.find(from, start)) {
        result.append(text, start, found - start);
        result.append(to);
        start = found + from.size();
    }
    result.append(text, start);
    return result;
}

std::string ApplyReplacements(std::string text, std::span<const Replacement> chain) {
    for (const Replacement& step : chain) {
        // When a step's text does not occur, no copy is built.
        if (text.find(step.from) != std::string::npos) text = ReplaceAll(text, step.from, step.to);
    }
    return text;
}

}  // namespace engine
