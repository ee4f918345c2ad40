#pragma once

#include <QColor>
#include <QString>

#include <optional>
#include <vector>

namespace platform {

// The part of a rich text that our RTF codec keeps: paragraphs of runs, each run with its font,
// size, four style flags and colour, and each paragraph's place in a bulleted or numbered list
// and its spacing.
struct RtfCharFormat {
    QString fontName;  // empty: the document's default font
    double pointSize = 12.0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    std::optional<QColor> color;  // none: the automatic text colour

    bool operator==(const RtfCharFormat&) const = default;
};

struct RtfRun {
    QString text;
    RtfCharFormat format;

    bool operator==(const RtfRun&) const = default;
};

enum class RtfListKind { None, Bullet, Numbered };

// How a list labels its items: the three bullet shapes, then the number formats.
enum class RtfListStyle { Disc, Circle, Square, Decimal, LowerAlpha, UpperAlpha, LowerRoman, UpperRoman };

RtfListKind kindOfListStyle(RtfListStyle style);
// A level's usual style: bullets change their shape from level to level, numbers are decimal.
RtfListStyle defaultListStyle(RtfListKind kind, int level);
// The label of the item with the given number ("3.", "c.", "iii.", or the bullet).
QString listLabel(RtfListStyle style, int number);

// The deepest list level kept; deeper items sit at this level.
inline constexpr int kRtfMaxListLevel = 9;
// The left indent of one list level, in twips: written for each level, and read back as the level
// where nothing else gives it.
inline constexpr int kRtfListIndentStep = 720;
// The highest start number of a list kept.
inline constexpr int kRtfMaxListStart = 32767;
// The most space kept before or after a paragraph, in twips (a page's height).
inline constexpr int kRtfMaxParagraphSpace = 16000;

struct RtfParagraph {
    std::vector<RtfRun> runs;
    RtfListKind list = RtfListKind::None;
    int listLevel = 0;    // 1 for an item of an outermost list, 0 outside lists
    int spaceBefore = 0;  // twips
    int spaceAfter = 0;   // twips
    // Items with one id belong to one list, whose numbers run on across other paragraphs; an item
    // at a shallower level of the list ends its deeper levels. 0: the list of the items just
    // before, or a new one after other paragraphs.
    int listId = 0;
    std::optional<RtfListStyle> listStyle =
        std::nullopt;   // none, or not of the item's kind: the level's usual style
    int listStart = 1;  // the number of the first item at the item's level

    QString text() const;
    // The style that the item is shown with.
    RtfListStyle shownListStyle() const;
    bool operator==(const RtfParagraph&) const = default;
};

struct RtfContent {
    std::vector<RtfParagraph> paragraphs;

    // The paragraphs' text joined by "\n".
    QString plainText() const;
    bool operator==(const RtfContent&) const = default;
};

}  // namespace platform
