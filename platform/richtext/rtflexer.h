#pragma once

#include <QStringView>

namespace platform {

// Splits RTF text into tokens. Never fails: whatever is malformed (a backslash at the end, a bad
// hex escape, an over-long word) comes out as something harmless.
class RtfLexer {
  public:
    enum class Kind { End, GroupStart, GroupEnd, ControlWord, ControlSymbol, HexByte, Character };

    struct Token {
        Kind kind = Kind::End;
        QStringView word;  // ControlWord: its letters
        bool hasParameter = false;
        int parameter = 0;  // ControlWord: its number; HexByte: the byte
        QChar character;    // ControlSymbol and Character
    };

    explicit RtfLexer(QStringView text) : text_(text) {}

    Token next();
    // Skips raw characters (the data of \binN).
    void skip(qsizetype count);

  private:
    Token controlWord();

    QStringView text_;
    qsizetype pos_ = 0;
};

}  // namespace platform
