/*
 * Decides whether a formula text is well formed. Tokenize sorts each character run into one of
 * five token kinds and balances the brackets, and FitsAfter checks each pair of neighbouring
 * tokens. IsValidExpression then checks the first and last token, a list of banned character pairs
 * and the first character. x, y and t count as operands only when allowed; e always counts as one.
 */
#include "engine/validate.h"

#include <array>
#include <vector>

#include "engine/knownfunctions.h"
#include "engine/normalize.h"

namespace engine {

namespace {

enum class Token { Num, Oper, Open, Close, Func };

// Any of these pairs anywhere in the text rejects it. The token check alone lets "(*" through,
// because an operator may follow an opening bracket.
constexpr std::array<std::string_view, 24> kForbiddenPairs = {"//", "**", "^^", "/*", "*/", "/^", "^/", "*^",
                                                              "^*", "+*", "+/", "-*", "-/", "+^", "-^", "(*",
                                                              "(/", "(^", "^+", "^-", "*+", "*-", "/+", "/-"};

bool IsSingleOperand(char ch, bool allowX, bool allowY, bool allowT) {
    return (ch == 'x' && allowX) || (ch == 'y' && allowY) || (ch == 't' && allowT) || ch == 'e';
}

// Splits the text into tokens; false when a character fits no token or a bracket closes unopened.
bool Tokenize(std::string_view text, bool allowX, bool allowY, bool allowT, std::vector<Token>& tokens) {
    int open = 0;
    int closed = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char ch = text[i];
        if (ch == '(') {
            tokens.push_back(Token::Open);
            ++open;
            ++i;
        } else if (ch == ')') {
            tokens.push_back(Token::Close);
            // A closing bracket that has no earlier opening bracket fails at once, as in ")x(";
            // whether all brackets balance is checked at the end.
            if (++closed > open) return false;
            ++i;
        } else if (IsNumberChar(ch)) {
            while (i < text.size() && IsNumberChar(text[i]))
                ++i;
            // The exponent, whose length ExponentLength gives, joins the same Num token.
            i += ExponentLength(text, i);
            tokens.push_back(Token::Num);
        } else if (IsOperatorChar(ch)) {
            tokens.push_back(Token::Oper);
            ++i;
        } else if (const std::size_t name = KnownFunctionCall(text, i); name > 0) {
            tokens.push_back(Token::Func);
            i += name;
        } else {
            // A letter is a lone operand only when no letter follows it, so two letters in a row
            // that make no known function fail.
            const bool endsHere = i + 1 == text.size() || !IsLetter(text[i + 1]);
            if (!endsHere || !IsSingleOperand(ch, allowX, allowY, allowT)) return false;
            tokens.push_back(Token::Num);
            ++i;
        }
    }
    return open == closed;
}

// Whether `next` may stand directly after `token`.
bool FitsAfter(Token token, Token next) {
    // The first switch rejects a pair by the token that comes next and the second by the token
    // before it; a pair passes only when both allow it. Num before Open fails, so "2(x)" is
    // rejected.
    switch (next) {
        case Token::Num:
            if (token == Token::Close || token == Token::Func) return false;
            break;
        case Token::Oper:
            if (token == Token::Func) return false;
            break;
        case Token::Open:
            if (token == Token::Close || token == Token::Num) return false;
            break;
        case Token::Close:
            if (token == Token::Open || token == Token::Func || token == Token::Oper) return false;
            break;
        case Token::Func:
            if (token == Token::Func || token == Token::Close || token == Token::Num) return false;
            break;
    }
    switch (token) {
        case Token::Num:
            return next != Token::Open && next != Token::Func && next != Token::Num;
        case Token::Oper:
        case Token::Open:
            return next != Token::Close;
        case Token::Close:
            return next != Token::Open && next != Token::Num && next != Token::Func;
        case Token::Func:
            return next == Token::Open;
    }
    return true;
}

}  // namespace

bool IsValidExpression(std::string_view text, bool allowX, bool allowY, bool allowT) {
    std::vector<Token> tokens;
    if (!Tokenize(text, allowX, allowY, allowT, tokens) || tokens.empty()) return false;
    if (tokens.front() == Token::Close) return false;
    const Token last = tokens.back();
    // The text may not end on an operator, an opening bracket or a function name, all of which
    // still wait for an operand.
    if (last == Token::Oper || last == Token::Open || last == Token::Func) return false;
    for (std::size_t i = 1; i < tokens.size(); ++i) {
        if (!FitsAfter(tokens[i - 1], tokens[i])) return false;
    }
    for (std::string_view pair : kForbiddenPairs) {
        if (text.find(pair) != std::string_view::npos) return false;
    }
    // The text is not empty here because it gave tokens. A leading + or - stays allowed as a sign,
    // but *, / and ^ need an operand on their left.
    const char first = text.front();
    return first != '*' && first != '/' && first != '^';
}

}  // namespace engine
