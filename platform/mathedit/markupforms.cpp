/*
 * Reads two forms out of formula editor markup: which absolute-value bars pair up, and runs of
 * raised sign and digit characters used as exponents, turned back into plain text. Bar pairing
 * walks the markup once with a stack of open brackets and bars and a flag saying whether the
 * previous non-space character ended an operand.
 */
#include "platform/mathedit/markupforms.h"

namespace platform {

namespace {

constexpr char16_t kRaisedPlus = 0x207A;
constexpr char16_t kRaisedMinus = 0x207B;

// The digit that a raised character stands for, or -1.
int raisedDigit(QChar c) {
    switch (c.unicode()) {
        case 0x2070:
            return 0;
        case 0x00B9:
            return 1;
        case 0x00B2:
            return 2;
        case 0x00B3:
            return 3;
        default:
            // Code points 0x2074 to 0x2079 map by subtraction: 0x2075 gives 5. Any other character
            // gives -1.
            return c.unicode() >= 0x2074 && c.unicode() <= 0x2079 ? c.unicode() - 0x2070 : -1;
    }
}

// Characters after which a bar opens: nothing of an operand ends there.
bool endsNoOperand(QChar c) {
    // After an operator, comparison, comma or semicolon, a bar can only open.
    return QStringView(u"+-*/\\^=<>,;").contains(c);
}

}  // namespace

// Returns one entry per markup position: the index of the partner bar, or -1 for non-bars and
// unpaired bars. A bar closes only when an operand ends just before it and the innermost open item
// is a bar; otherwise it opens. Example: "|a|" pairs 0 with 2; in "|-|" the second bar follows
// '-', so it opens and both stay -1.
std::vector<qsizetype> absoluteBarPartners(QStringView markup) {
    std::vector<qsizetype> partners(std::size_t(markup.size()), -1);
    std::vector<qsizetype> open;  // positions of the open brackets and bars, innermost last
    bool operandBefore = false;
    for (qsizetype i = 0; i < markup.size(); ++i) {
        const QChar c = markup[i];
        // Spaces are skipped without touching operandBefore, so "| a |" pairs like "|a|".
        if (c == ' ') continue;
        if (c == '(' || c == '[') {
            open.push_back(i);
            operandBefore = false;
        } else if (c == ')' || c == ']') {
            // The bracket closes, and every bar left open inside it stays unpaired.
            const QChar opening = c == ')' ? '(' : '[';
            for (auto at = open.rbegin(); at != open.rend(); ++at) {
                if (markup[*at] == opening) {
                    // Erases the matching bracket and everything opened after it. A closing
                    // bracket without an opening leaves the stack as it is but still counts as an
                    // operand.
                    open.erase(std::prev(at.base()), open.end());
                    break;
                }
            }
            operandBefore = true;
        } else if (c == '|') {
            if (operandBefore && !open.empty() && markup[open.back()] == '|') {
                partners[std::size_t(open.back())] = i;
                partners[std::size_t(i)] = open.back();
                open.pop_back();
            } else {
                open.push_back(i);
                operandBefore = false;
            }
        } else {
            operandBefore = !endsNoOperand(c);
        }
    }
    return partners;
}

// Length of an optional raised sign followed by at least one raised digit, starting at at; a lone
// sign or no digit gives 0. Example: sign and two digits give 3.
qsizetype raisedExponentLength(QStringView markup, qsizetype at) {
    qsizetype end = at;
    if (end < markup.size() && (markup[end] == kRaisedPlus || markup[end] == kRaisedMinus)) ++end;
    const qsizetype digits = end;
    while (end < markup.size() && raisedDigit(markup[end]) >= 0)
        ++end;
    return end > digits ? end - at : 0;
}

// Raised signs and digits become plain ones; any other character is dropped.
QString raisedExponentText(QStringView raised) {
    QString text;
    for (const QChar c : raised) {
        if (c == kRaisedPlus) {
            text += '+';
        } else if (c == kRaisedMinus) {
            text += '-';
        } else if (const int digit = raisedDigit(c); digit >= 0) {
            text += QChar('0' + digit);
        }
    }
    return text;
}

}  // namespace platform
