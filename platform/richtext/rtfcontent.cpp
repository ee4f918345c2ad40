/*
 * Turns list styles into item labels and picks each level's usual style. `letters` counts in
 * bijective base 26 and `roman` builds numerals greedily from a digit table. `listLabel` falls
 * back to decimal where a number lies outside a style's range. Paragraph and content text are
 * joined from their runs and paragraphs.
 */
#include "platform/richtext/rtfcontent.h"

#include <iterator>

namespace platform {

namespace {

// Bijective base 26, as lists count past "z": "aa", "ab", ...
QString letters(int number, char16_t first) {
    QString result;
    // Each step takes (n-1)%26 as the next letter from the right, then moves on to (n-1)/26. For
    // example, 28 gives 'b', then 1 gives 'a', so the result is "ab". Zero or below gives an empty
    // string.
    for (int n = number; n > 0; n = (n - 1) / 26)
        result.prepend(QChar(char16_t(first + (n - 1) % 26)));
    return result;
}

QString roman(int number) {
    struct Digit {
        int value;
        const char* text;
    };
    static constexpr Digit kDigits[] = {{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"},
                                        {90, "xc"},  {50, "l"},   {40, "xl"}, {10, "x"},   {9, "ix"},
                                        {5, "v"},    {4, "iv"},   {1, "i"}};
    QString result;
    int rest = number;
    // Greedy from the largest value: 1994 gives m, cm, xc, iv, so "mcmxciv".
    for (const auto& digit : kDigits) {
        for (; rest >= digit.value; rest -= digit.value)
            result += QLatin1StringView(digit.text);
    }
    return result;
}

}  // namespace

RtfListKind kindOfListStyle(RtfListStyle style) {
    return style == RtfListStyle::Disc || style == RtfListStyle::Circle || style == RtfListStyle::Square
               ? RtfListKind::Bullet
               : RtfListKind::Numbered;
}

RtfListStyle defaultListStyle(RtfListKind kind, int level) {
    static constexpr RtfListStyle kBullets[] = {RtfListStyle::Disc, RtfListStyle::Circle,
                                                RtfListStyle::Square};
    if (kind != RtfListKind::Bullet) return RtfListStyle::Decimal;
    // Levels below 1 count as 1, and bullet shapes repeat every three levels, so level 4 is a disc
    // again.
    return kBullets[std::size_t(qMax(level, 1) - 1) % std::size(kBullets)];
}

QString listLabel(RtfListStyle style, int number) {
    switch (style) {
        case RtfListStyle::Disc:
            return QStringLiteral("\u2022");
        case RtfListStyle::Circle:
            return QStringLiteral("\u25E6");
        case RtfListStyle::Square:
            return QStringLiteral("\u25AA");
        case RtfListStyle::Decimal:
            break;
        case RtfListStyle::LowerAlpha:
        case RtfListStyle::UpperAlpha:
            if (number > 0) return letters(number, style == RtfListStyle::LowerAlpha ? u'a' : u'A') + '.';
            break;
        case RtfListStyle::LowerRoman:
        case RtfListStyle::UpperRoman:
            // Zero, negative numbers and 4000 or above fall through to the decimal label.
            if (number > 0 && number < 4000) {
                const QString text = roman(number);
                return (style == RtfListStyle::LowerRoman ? text : text.toUpper()) + '.';
            }
            break;
    }
    return QString::number(number) + '.';
}

QString RtfParagraph::text() const {
    QString result;
    for (const auto& run : runs)
        result += run.text;
    return result;
}

RtfListStyle RtfParagraph::shownListStyle() const {
    // A stored style of the other kind, such as a bullet shape on a numbered item, is ignored for
    // the level's usual style.
    if (listStyle && kindOfListStyle(*listStyle) == list) return *listStyle;
    return defaultListStyle(list, listLevel);
}

QString RtfContent::plainText() const {
    QStringList lines;
    for (const auto& paragraph : paragraphs)
        lines << paragraph.text();
    // An empty paragraph gives an empty line; no paragraphs give an empty string.
    return lines.join('\n');
}

}  // namespace platform
