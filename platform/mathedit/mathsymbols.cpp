/*
 * Maps a Latin letter to a Greek one through two 26-entry tables, indexed by the letter's offset
 * from 'a' or 'A', and can swap the result for a variant form. It also recognizes the "..symb" and
 * "..var..symb" suffixes that mark such a letter in markup. symbolNameLength uses greekLetter only
 * to check that the first character is an ASCII letter.
 */
#include "platform/mathedit/mathsymbols.h"

namespace platform {

namespace {

// Greek letters in the order of the Latin letters a to z that stand for them.
constexpr char16_t kLower[] = u"αβχδεφγηιϕκλμνοπθρστυϖωξψζ";
constexpr char16_t kUpper[] = u"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ";

// Letters without a variant come back unchanged, so asking for a variant of a valid letter never
// yields null.
QChar variantOf(QChar greek) {
    switch (greek.unicode()) {
        case u'φ':
            return QChar(u'ϕ');
        case u'θ':
            return QChar(u'ϑ');
        case u'ε':
            return QChar(u'ϵ');
        case u'ρ':
            return QChar(u'ϱ');
        case u'π':
            return QChar(u'ϖ');
        case u'σ':
            return QChar(u'ς');
        default:
            return greek;
    }
}

}  // namespace

QChar greekLetter(QChar latin, bool variant) {
    const char16_t c = latin.unicode();
    QChar greek;
    // Only ASCII letters index the tables; any other character returns the null QChar.
    if (c >= 'a' && c <= 'z') {
        greek = QChar(kLower[c - 'a']);
    } else if (c >= 'A' && c <= 'Z') {
        greek = QChar(kUpper[c - 'A']);
    } else {
        return {};
    }
    return variant ? variantOf(greek) : greek;
}

qsizetype symbolNameLength(QStringView markup, qsizetype at) {
    if (at < 0 || at >= markup.size() || greekLetter(markup[at], false).isNull()) return 0;
    // The returned length counts the letter itself: 1 + 6 = 7 for "..symb", and 1 + 11 = 12 for
    // "..var..symb".
    const QStringView rest = markup.mid(at + 1);
    if (rest.startsWith(u"..symb")) return 7;
    if (rest.startsWith(u"..var..symb")) return 12;
    return 0;
}

}  // namespace platform
