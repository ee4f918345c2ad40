/*
 * Finds the first name in a formula that nothing would give a value to. The text is tokenised and
 * each name is lower-cased. A name followed by "(" is checked against the computed functions and
 * the program's calls; any other name is checked against the fixed words and the variables. The
 * first miss is returned with its offset, so UnreadNameMessage can phrase it.
 */
#include "engine/formulareader.h"

#include <algorithm>

#include "engine/builtins.h"
#include "engine/functionregistry.h"
#include "engine/lexer.h"
#include "engine/mathfunctions.h"
#include "engine/textcase.h"

namespace engine {

namespace {

// Names that read without being variables; pi and e are the ones the formula engine assigns.
constexpr std::string_view kWords[] = {"pi", "e", "and", "true", "false", "empty"};

// Built-ins count first. Where a library is given, only its members count besides them, and the
// registry is not consulted. Without a library, a registry row counts when it is a Function that
// something computes.
bool IsComputed(std::string_view name, const MathFunctions* library) {
    Builtin builtin{};
    if (FindBuiltin(name, builtin)) return true;
    if (library != nullptr) return library->FindMember(name) >= 0;
    const FunctionName* row = FindFunctionName(name);
    return row != nullptr && row->kind == NameKind::Function && row->computedBy != ComputedBy::Nothing;
}

}  // namespace

std::optional<UnreadName> FirstUnreadName(std::string_view text, std::span<const std::string_view> variables,
                                          const MathFunctions* library,
                                          std::span<const std::string_view> calls) {
    Lexer lexer(text);
    Token token = lexer.Next();
    while (token.kind != TokenKind::kEnd) {
        // One token of lookahead tells a call (a name followed by "(") from a plain name.
        const Token next = lexer.Next();
        if (token.kind == TokenKind::kName) {
            // Only the name is lower-cased, while variables and calls are compared as given, so
            // they match only when written in lower case.
            const std::string name = LowerCase(std::string(token.text));
            const bool called = next.kind == TokenKind::kOpen;
            const auto is = [&name](std::string_view word) { return word == name; };
            const bool reads = called ? IsComputed(name, library) || std::ranges::any_of(calls, is)
                                      : std::ranges::any_of(kWords, is) || std::ranges::any_of(variables, is);
            if (!reads) {
                // Token text is a view into text, so the pointer difference is the offset: in
                // "2*a" the name a is at 2.
                const auto position = static_cast<std::size_t>(token.text.data() - text.data());
                return UnreadName{name, position, called};
            }
        }
        token = next;
    }
    return std::nullopt;
}

std::string UnreadNameMessage(const UnreadName& unread) {
    return (unread.called ? "unknown function \"" : "unknown name \"") + unread.name + "\"";
}

}  // namespace engine
