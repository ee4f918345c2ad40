#pragma once

#include <QColor>
#include <QString>

#include <optional>
#include <vector>

namespace platform {

// The part of a rich text that our RTF codec keeps: paragraphs of runs, each run with its font,
// size, four style flags and colour.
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

struct RtfParagraph {
    std::vector<RtfRun> runs;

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
