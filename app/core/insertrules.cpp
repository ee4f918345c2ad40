#include "app/core/insertrules.h"

#include "app/core/domainclauses.h"
#include "app/core/implicitmultiplication.h"
#include "engine/textreplace.h"

#include <utility>

namespace core {

std::optional<std::string> LinearToMarkup(std::string_view linear) {
    const bool command = linear.starts_with("command");
    std::string markup =
        InequalityToDeclare(command ? std::string(linear) : InsertImplicitMultiplication(linear));
    if (markup.empty() && !linear.empty()) return std::nullopt;
    return markup;
}

InequalityParts SplitInequality(std::string_view text) {
    InequalityParts parts;
    const size_t greater = text.find('>');
    const size_t less = text.find('<');
    if (greater != std::string_view::npos) {
        parts.right = text.substr(greater + 1);
    } else {
        parts.right = text.substr(less == std::string_view::npos ? 0 : less + 1);
    }
    std::erase(parts.right, '=');
    if (text.find(">=") != std::string_view::npos) {
        parts.op = ">=";
    } else if (text.find("<=") != std::string_view::npos) {
        parts.op = "<=";
    } else {
        parts.op = less != std::string_view::npos ? "<" : ">";
    }
    return parts;
}

std::string RightOfEquals(std::string_view text) {
    const size_t equals = text.find('=');
    return std::string(equals == std::string_view::npos ? text : text.substr(equals + 1));
}

// "###" only marks the roots that were one already.
std::string RenameRoots(std::string text) {
    static constexpr engine::Replacement kRenames[] = {{"sqrt", "###"}, {"sqr", "sqrt"}, {"###", "sqrt"}};
    return engine::ApplyReplacements(std::move(text), kRenames);
}

std::string ViewCommandRow(std::string_view word) {
    return "command==>[" + std::string(word) + "]";
}

}  // namespace core
