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

// The deepest list level kept; deeper items sit at this level.
inline constexpr int kRtfMaxListLevel = 9;
// The left indent of one list level, in twips: written for each level, and read back as the level
// where nothing else gives it.
inline constexpr int kRtfListIndentStep = 720;
// The most space kept before or after a paragraph, in twips (a page's height).
inline constexpr int kRtfMaxParagraphSpace = 16000;

struct RtfParagraph {
    std::vector<RtfRun> runs;
    RtfListKind list = RtfListKind::None;
    int listLevel = 0;    // 1 for an item of an outermost list, 0 outside lists
    int spaceBefore = 0;  // twips
    int spaceAfter = 0;   // twips

    QString text() const;
    bool operator==(const RtfParagraph&) const = default;
};

struct RtfContent {
    std::vector<RtfParagraph> paragraphs;

    // The paragraphs' text joined by "\n".
    QString plainText() const;
    bool operator==(const RtfContent&) const = default;
};

}  // namespace platform
