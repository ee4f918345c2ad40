#include "app/core/insertrules.h"

#include "app/core/domainclauses.h"
#include "app/core/implicitmultiplication.h"
#include "app/core/namemasking.h"
#include "engine/textreplace.h"

#include <utility>

namespace core {

namespace {

// Products inserted between the typed product signs, each stretch on its own: the chain may take
// a star next to a function name for its own mark and drop it ("rnd*x" would read "rndx"), so the
// user's signs never go through it. A function name without a bracket after it, at an end of a
// stretch or after "=", comes out of the chain still masked: it gets its name back.
std::string WithTypedProductsKept(std::string_view linear) {
    std::string result;
    for (size_t start = 0;;) {
        const size_t star = linear.find('*', start);
        result += RestoreBareNameTokens(InsertImplicitMultiplication(linear.substr(start, star - start)));
        if (star == std::string_view::npos) return result;
        result += '*';
        start = star + 1;
    }
}

}  // namespace

std::optional<std::string> LinearToMarkup(std::string_view linear) {
    const bool command = linear.starts_with("command");
    std::string markup = InequalityToDeclare(command ? std::string(linear) : WithTypedProductsKept(linear));
    if (markup.empty() && !linear.empty()) return std::nullopt;
    return markup;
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
