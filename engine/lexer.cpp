/*
 * Reads formula text one token at a time. Next skips blanks and tabs, then picks the kind of token
 * by its first character. Digits, and a "." before a digit, go to Number, which also converts the
 * literal to a double. Tokens hold views into the text, so the text must outlive them.
 * StringLiteral turns a string token back into its content.
 */
#include "engine/lexer.h"

#include <charconv>

namespace engine {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

Token Lexer::Next() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t'))
        ++pos_;
    // Past the end every call returns a default token, which is kEnd.
    if (pos_ >= text_.size()) return {};
    const std::size_t start = pos_;
    const char c = text_[pos_];
    // ".5" starts a number; a lone "." falls through to the operator switch and is kInvalid.
    if (IsDigit(c) || (c == '.' && pos_ + 1 < text_.size() && IsDigit(text_[pos_ + 1]))) return Number();
    if (IsLetter(c)) {
        // After the first letter, digits and underscores join the name, so log10 is one name.
        while (pos_ < text_.size() && (IsLetter(text_[pos_]) || IsDigit(text_[pos_]) || text_[pos_] == '_')) {
            ++pos_;
        }
        return {TokenKind::kName, text_.substr(start, pos_ - start)};
    }
    if (c == '"') {
        // A doubled quote is part of the text and is skipped as a pair. A missing closing quote
        // gives kInvalid with no text.
        for (++pos_; pos_ < text_.size(); ++pos_) {
            if (text_[pos_] != '"') continue;
            if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '"') {
                ++pos_;
                continue;
            }
            ++pos_;
            return {TokenKind::kString, text_.substr(start, pos_ - start)};
        }
        return {TokenKind::kInvalid};
    }
    // The first character is consumed before the switch; pair also consumes the second character
    // of a two-character operator.
    ++pos_;
    const char next = pos_ < text_.size() ? text_[pos_] : '\0';
    const auto pair = [&](TokenKind kind) {
        ++pos_;
        return Token{kind};
    };
    switch (c) {
        case '+':
            return {TokenKind::kPlus};
        case '-':
            return {TokenKind::kMinus};
        case '*':
            return {TokenKind::kStar};
        case '/':
            return {TokenKind::kSlash};
        case '\\':
            return {TokenKind::kBackslash};
        case '^':
            return {TokenKind::kCaret};
        case '&':
            return {TokenKind::kAmpersand};
        case '(':
            return {TokenKind::kOpen};
        case ')':
            return {TokenKind::kClose};
        case ',':
            return {TokenKind::kComma};
        // "=<" and "=>" read the same as "<=" and ">=".
        case '=':
            if (next == '<') return pair(TokenKind::kLessEqual);
            if (next == '>') return pair(TokenKind::kGreaterEqual);
            return {TokenKind::kEqual};
        case '<':
            if (next == '=') return pair(TokenKind::kLessEqual);
            // "<>" is the not-equal operator; "!" is no part of the language and gives kInvalid.
            if (next == '>') return pair(TokenKind::kNotEqual);
            return {TokenKind::kLess};
        case '>':
            if (next == '=') return pair(TokenKind::kGreaterEqual);
            return {TokenKind::kGreater};
        default:
            return {TokenKind::kInvalid};
    }
}

Token Lexer::Number() {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && IsDigit(text_[pos_]))
        ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '.') {
        ++pos_;
        while (pos_ < text_.size() && IsDigit(text_[pos_]))
            ++pos_;
    }
    // An E must be followed by digits, with an optional sign, so "1e" and "1e+" give kInvalid.
    if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
        std::size_t p = pos_ + 1;
        if (p < text_.size() && (text_[p] == '+' || text_[p] == '-')) ++p;
        if (p >= text_.size() || !IsDigit(text_[p])) return {TokenKind::kInvalid};
        while (p < text_.size() && IsDigit(text_[p]))
            ++p;
        pos_ = p;
    }
    const std::string_view literal = text_.substr(start, pos_ - start);
    Token token{TokenKind::kNumber, literal};
    // from_chars must consume the whole literal; one it cannot read to the end is kInvalid.
    const auto [end, ec] = std::from_chars(literal.data(), literal.data() + literal.size(), token.number);
    if (ec == std::errc::result_out_of_range) {
        // Underflow reads as 0, a value too large for a double cannot be held.
        const std::size_t exponent = literal.find_first_of("eE");
        // A "-" after the E marks an underflow: "1e-400" reads as 0, while "1e400" is kBadNumber.
        const bool tiny =
            exponent != std::string_view::npos && literal.find('-', exponent) != std::string_view::npos;
        if (tiny) {
            token.number = 0.0;
        } else {
            token.kind = TokenKind::kBadNumber;
        }
    } else if (ec != std::errc() || end != literal.data() + literal.size()) {
        token.kind = TokenKind::kInvalid;
    }
    return token;
}

std::string StringLiteral(std::string_view token) {
    std::string out;
    // The outer quotes are skipped, and a quote's double is skipped after it, so the token "a""b"
    // (with its quotes) gives a"b.
    for (std::size_t i = 1; i + 1 < token.size(); ++i) {
        out += token[i];
        if (token[i] == '"') ++i;
    }
    return out;
}

}  // namespace engine
