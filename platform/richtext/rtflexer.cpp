/*
 * Turns RTF text into tokens, one per call to next(), which scans from pos_ and returns braces,
 * control words (through controlWord), control symbols, hex-escaped bytes and plain characters.
 * controlWord reads the word's letters, an optional signed number and one space delimiter. skip
 * moves pos_ past raw data without making tokens of it. The only state is pos_, the index into the
 * viewed text.
 */
#include "platform/richtext/rtflexer.h"

namespace platform {

namespace {

constexpr qsizetype kMaxWordLength = 32;
// Digits past the tenth are still consumed but add nothing to the value, which keeps it well
// inside qint64 until it is clamped.
constexpr int kMaxParameterDigits = 10;

bool isAsciiLetter(QChar c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(QChar c) {
    return c >= '0' && c <= '9';
}

// -1 marks a character that is not a hex digit.
int hexValue(QChar c) {
    if (isDigit(c)) return c.unicode() - '0';
    if (c >= 'a' && c <= 'f') return c.unicode() - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c.unicode() - 'A' + 10;
    return -1;
}

}  // namespace

RtfLexer::Token RtfLexer::next() {
    Token token;
    while (pos_ < text_.size()) {
        const QChar c = text_[pos_];
        if (c == '{') {
            ++pos_;
            token.kind = Kind::GroupStart;
            return token;
        }
        if (c == '}') {
            ++pos_;
            token.kind = Kind::GroupEnd;
            return token;
        }
        if (c == '\\') {
            ++pos_;
            if (pos_ >= text_.size()) break;
            const QChar after = text_[pos_];
            // A letter after the backslash starts a control word; any other character is a
            // one-character control symbol.
            if (isAsciiLetter(after)) return controlWord();
            ++pos_;
            if (after == '\'') {
                // On a bad escape the scan resumes at the character after the quote, so "\'zg"
                // comes out as the characters z and g.
                const int high = pos_ < text_.size() ? hexValue(text_[pos_]) : -1;
                const int low = pos_ + 1 < text_.size() ? hexValue(text_[pos_ + 1]) : -1;
                if (high < 0 || low < 0) continue;  // a broken escape carries no character
                pos_ += 2;
                token.kind = Kind::HexByte;
                token.parameter = high * 16 + low;
                return token;
            }
            token.kind = Kind::ControlSymbol;
            token.character = after;
            return token;
        }
        ++pos_;
        // Bare line breaks are not content; only escaped ones reach the reader, as control
        // symbols.
        if (c == '\r' || c == '\n') continue;
        token.kind = Kind::Character;
        token.character = c;
        return token;
    }
    token.kind = Kind::End;
    return token;
}

RtfLexer::Token RtfLexer::controlWord() {
    Token token;
    token.kind = Kind::ControlWord;
    const qsizetype start = pos_;
    while (pos_ < text_.size() && isAsciiLetter(text_[pos_]))
        ++pos_;
    // Words longer than the format allows are cut; the rest of their letters are dropped with them.
    token.word = text_.mid(start, qMin(pos_ - start, kMaxWordLength));

    bool negative = false;
    // A minus sign counts only when a digit follows it, so in "\fs-x" the '-' stays as the next
    // character.
    if (pos_ + 1 < text_.size() && text_[pos_] == '-' && isDigit(text_[pos_ + 1])) {
        negative = true;
        ++pos_;
    }
    qint64 value = 0;
    int digits = 0;
    while (pos_ < text_.size() && isDigit(text_[pos_])) {
        if (digits < kMaxParameterDigits) value = value * 10 + (text_[pos_].unicode() - '0');
        ++digits;
        ++pos_;
    }
    if (digits > 0) {
        token.hasParameter = true;
        // Example: "\fs99999999999" keeps ten digits, 9999999999, which clamps to 2147483647.
        value = qBound(qint64(-2147483647), negative ? -value : value, qint64(2147483647));
        token.parameter = int(value);
    }
    if (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;  // the delimiter belongs to the word
    return token;
}

void RtfLexer::skip(qsizetype count) {
    // A negative count skips nothing, and the position never passes the end of the text.
    pos_ = qMin(text_.size(), pos_ + qMax<qsizetype>(0, count));
}

}  // namespace platform
