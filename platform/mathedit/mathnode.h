#pragma once

#include <QString>

#include <vector>

namespace platform {

// How a piece of typeset markup looks.
enum class MathStyle {
    Variable,     // single letters and Greek symbols, italic
    Upright,      // numbers, function names and longer words
    Operator,     // + − · / with a little room around them
    Relation,     // = < > ≤ ≥ ⇒ with more room around them
    Punctuation,  // , ; with room after them
    Bracket,
    Keyword,  // the word "command" of a view command
    Hidden,   // markup syntax that the typeset form does not show (the "^" of an exponent, "sqrt(")
};

// A typeset formula as a tree. Every leaf carries the range [begin, end) of the markup that it
// stands for, so that nothing of the markup goes missing and the caret can be placed.
struct MathNode {
    enum class Kind { Leaf, Row, Superscript, Radical };

    Kind kind = Kind::Leaf;
    QString text;  // Leaf: what is shown
    MathStyle style = MathStyle::Upright;
    int begin = 0;
    int end = 0;
    std::vector<MathNode> children;  // Row: items; Superscript: base, exponent; Radical: content

    static MathNode leaf(QString text, MathStyle style, int begin, int end) {
        MathNode node;
        node.text = std::move(text);
        node.style = style;
        node.begin = begin;
        node.end = end;
        return node;
    }
    static MathNode row() {
        MathNode node;
        node.kind = Kind::Row;
        return node;
    }
};

}  // namespace platform
