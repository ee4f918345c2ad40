#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class TokenKind {
    kEnd,
    kNumber,
    kBadNumber,  // a number literal out of range
    kString,
    kName,
    kPlus,
    kMinus,
    kStar,
    kSlash,
    kBackslash,
    kCaret,
    kAmpersand,
    kOpen,
    kClose,
    kComma,
    kEqual,
    kNotEqual,
    kLess,
    kLessEqual,
    kGreater,
    kGreaterEqual,
    kInvalid,  // a character that is no part of the language
};

struct Token {
    Token() = default;
    Token(TokenKind kind, std::string_view text = {}, double number = 0.0)
        : kind(kind), text(text), number(number) {}

    TokenKind kind = TokenKind::kEnd;
    std::string_view text;  // the name, or the string literal with its quotes
    double number = 0.0;
};

// Splits expression text into tokens: numbers with "." and an optional E exponent, "quoted" texts (""
// inside for a quote), names, operators, with blanks and tabs between them.
class Lexer {
  public:
    explicit Lexer(std::string_view text) : text_(text) {}
    Token Next();

  private:
    Token Number();

    std::string_view text_;
    std::size_t pos_ = 0;
};

// The text of a string literal token without its quotes and with "" read as one quote.
std::string StringLiteral(std::string_view token);

}  // namespace engine
