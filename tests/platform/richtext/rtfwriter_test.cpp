#include "platform/richtext/rtfwriter.h"
#include "platform/richtext/rtfreader.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using platform::RtfCharFormat;
using platform::RtfContent;

namespace {

RtfCharFormat format(const char* font, double size, bool bold, bool italic, bool underline, bool strike,
                     std::optional<QColor> color = std::nullopt) {
    RtfCharFormat f;
    f.fontName = font;
    f.pointSize = size;
    f.bold = bold;
    f.italic = italic;
    f.underline = underline;
    f.strikethrough = strike;
    f.color = color;
    return f;
}

}  // namespace

TEST(RtfWriter, WriteThenReadKeepsTextAndFormatting) {
    RtfContent content;
    content.paragraphs.push_back({{
        {"Plain ", format("Times New Roman", 12, false, false, false, false)},
        {"bold", format("Times New Roman", 12, true, false, false, false)},
        {" italic", format("Arial", 10.5, false, true, false, false)},
        {" under", format("Arial", 8, false, false, true, false, QColor(255, 0, 0))},
        {" struck", format("Courier New", 72, false, false, false, true, QColor(0, 0, 255))},
        {" all", format("Semi;colon {odd}", 14, true, true, true, true, QColor(255, 0, 0))},
    }});
    content.paragraphs.push_back({});
    content.paragraphs.push_back({{
        {QString::fromUtf8("Grüße θ φ 😀 € {braces} back\\slash\ttab\u00A0nbsp\u2028line"),
         format("Times New Roman", 12, false, false, false, false)},
    }});
    content.paragraphs.push_back({});

    const QString rtf = platform::writeRtf(content, "Times New Roman");
    for (const QChar c : rtf)
        ASSERT_LT(c.unicode(), 0x80) << "the RTF must be 7-bit";
    // The fallback after \uN is an escape: lenient readers must not take it for text.
    EXPECT_TRUE(rtf.contains(QLatin1String("\\u952\\'3f"))) << rtf.toStdString();
    EXPECT_FALSE(rtf.contains('?')) << rtf.toStdString();
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    EXPECT_TRUE(rtf.endsWith("}"));
    EXPECT_EQ(platform::readRtf(rtf), content) << rtf.toStdString();
}

TEST(RtfWriter, RunsWithoutAFontUseTheDefaultFont) {
    RtfContent content;
    content.paragraphs.push_back({{{"x", RtfCharFormat{}}}});
    const RtfContent back = platform::readRtf(platform::writeRtf(content, "Times New Roman"));
    ASSERT_EQ(back.paragraphs.size(), 1u);
    ASSERT_EQ(back.paragraphs[0].runs.size(), 1u);
    EXPECT_EQ(back.paragraphs[0].runs[0].format.fontName, "Times New Roman");
    EXPECT_EQ(back.paragraphs[0].runs[0].text, "x");
}

TEST(RtfWriter, SizesAreClampedToWhatRtfCanHold) {
    RtfContent content;
    content.paragraphs.push_back(
        {{{"a", format("A", 0.0, false, false, false, false)},
          {"b", format("A", 1e9, false, false, false, false)},
          {"c", format("A", std::numeric_limits<double>::quiet_NaN(), false, false, false, false)}}});
    const RtfContent back = platform::readRtf(platform::writeRtf(content, "A"));
    const auto& runs = back.paragraphs.at(0).runs;
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].format.pointSize, 0.5);
    EXPECT_EQ(runs[1].format.pointSize, 1638.0);
    EXPECT_EQ(runs[2].format.pointSize, 12.0);
}

TEST(RtfWriter, NoLineStartsWithABracket) {
    // A project file ends a note block at the first line that starts with "[EndNote]".
    RtfContent content;
    for (const char* text : {"[EndNote](0)", "[Note](1)", "[x,y;1,2]", "plain [not at the start]"})
        content.paragraphs.push_back({{{text, format("Times New Roman", 12, false, false, false, false)}}});
    content.paragraphs.insert(content.paragraphs.begin() + 2, platform::RtfParagraph{});
    const QString rtf = platform::writeRtf(content, "Times New Roman");
    for (const QString& line : rtf.split("\r\n"))
        EXPECT_FALSE(line.startsWith('[')) << line.toStdString();
    EXPECT_EQ(platform::readRtf(rtf), content) << rtf.toStdString();
}

// Notes without lists are written to the byte as they always were: files saved before lists were
// written keep their bytes when saved again.
TEST(RtfWriter, NotesWithoutListsKeepTheirBytes) {
    RtfContent content;
    content.paragraphs.push_back({{{"Title", format("Arial", 16, true, false, false, false)}}});
    content.paragraphs.push_back(
        {{{"plain ", format("Arial", 12, false, false, false, false)},
          {"red", format("Arial", 12, false, false, false, false, QColor(255, 0, 0))}},
         platform::RtfListKind::None,
         0,
         120,
         60});
    content.paragraphs.push_back({});
    EXPECT_EQ(platform::writeRtf(content, "Arial").toStdString(),
              "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fnil Arial;}}\r\n"
              "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
              "\\pard\\f0\\fs24 \\fs32\\b Title\\par\r\n"
              "\\sb120\\sa60 \\fs24\\b0 plain \\cf1 red\\par\r\n"
              "\\sb0\\sa0 \\par\r\n}");
}

// RTF's \uN takes a signed 16-bit number: a UTF-16 unit above U+7FFF (most CJK, all Hangul, the
// surrogate halves of an emoji) is written less 65536, which every reader of RTF takes back, and one
// fallback byte follows each as \uc1 announces.
TEST(RtfWriter, UnitsAbove7FFFAreWrittenAsSignedNumbers) {
    struct UnitCase {
        const char* text;  // UTF-8
        const char* written;
    };
    const UnitCase cases[] = {
        {"\u7FFF", "\\u32767\\'3f"},
        {"\u8000", "\\u-32768\\'3f"},
        {"\u4E2D", "\\u20013\\'3f"},                       // a CJK sign below the line
        {"\u9F8D", "\\u-24691\\'3f"},                      // and one above it
        {"\uD55C\uAE00", "\\u-10916\\'3f\\u-20992\\'3f"},  // Hangul
        {"\U0001F600", "\\u-10179\\'3f\\u-8704\\'3f"},     // an emoji: two surrogate halves
        {"\uFFFD", "\\u-3\\'3f"},
    };
    for (const UnitCase& c : cases) {
        RtfContent content;
        content.paragraphs.push_back(
            {{{QString::fromUtf8(c.text), format("Arial", 12, false, false, false, false)}}});
        const QString rtf = platform::writeRtf(content, "Arial");
        EXPECT_TRUE(rtf.contains(QLatin1String(c.written))) << c.written << " not in " << rtf.toStdString();
        EXPECT_EQ(platform::readRtf(rtf), content) << rtf.toStdString();
    }
}

// Whatever the reader keeps of a note, the writer writes so that the reader reads it again: font
// names keep their control characters, tabs and semicolons, written as \'hh escapes.
TEST(RtfWriter, WhatTheReaderReadsSurvivesTheWriter) {
    struct NoteCase {
        const char* rtf;
        const char* font;  // the name of the run's font, as read (UTF-8)
    };
    const NoteCase cases[] = {
        {R"({\rtf1{\fonttbl{\f0\fnil A\'01B;}}\f0 x\par})",
         "A\x01"
         "B"},
        {"{\\rtf1{\\fonttbl{\\f0\\fnil A\x01"
         "B;}}\\f0 x\\par}",
         "A\x01"
         "B"},
        {R"({\rtf1{\fonttbl{\f0\fnil A\'09B\'1f;}}\f0 x\par})", "A\tB\x1f"},
        {R"({\rtf1{\fonttbl{\f0\fnil Semi\'3bcolon;}}\f0 x\par})", "Semi;colon"},
        {R"({\rtf1{\fonttbl{\f0\fnil Gr\u8232 ?\'a0\'fc\'dfe;}}\f0 x\par})", "Gr\u2028\u00A0üße"},
    };
    for (const NoteCase& c : cases) {
        SCOPED_TRACE(c.rtf);
        const RtfContent read = platform::readRtf(QString::fromLatin1(c.rtf));
        ASSERT_EQ(read.paragraphs.size(), 1u);
        ASSERT_EQ(read.paragraphs[0].runs.size(), 1u);
        ASSERT_EQ(read.paragraphs[0].runs[0].format.fontName.toStdString(), c.font);
        const QString written = platform::writeRtf(read, "Times New Roman");
        for (const QChar ch : written)
            ASSERT_TRUE(ch.unicode() < 0x80 && (ch.unicode() >= 0x20 || ch == '\r' || ch == '\n'))
                << "7-bit text without control characters: " << written.toStdString();
        EXPECT_EQ(platform::readRtf(written), read) << written.toStdString();
    }
}

// The list table as any word processor reads it, not as our reader does (which takes the labels from
// each item's \listtext): each numbered level's \leveltext is its length, then the placeholder of its
// own level's counter (\'00 for level 1, \'01 for level 2) and the "." after it, and \levelnumbers
// points at that placeholder; a bulleted level's text is its bullet alone.
TEST(RtfWriter, ListLevelsNameTheirOwnCounters) {
    struct LevelCase {
        platform::RtfListKind kind;
        std::vector<std::vector<int>> texts;  // \leveltext of levels 1 and 2: the length, then each character
        std::vector<std::vector<int>> numbers;  // \levelnumbers of levels 1 and 2
    };
    const LevelCase cases[] = {
        {platform::RtfListKind::Numbered, {{2, 0x00, '.'}, {2, 0x01, '.'}}, {{1}, {1}}},
        {platform::RtfListKind::Bullet, {{1, 0x2022}, {1, 0x25E6}}, {{}, {}}},
    };
    // One escape, character or \uN (with its fallback) of a \leveltext or \levelnumbers group.
    const QRegularExpression unit(R"(\\'([0-9a-fA-F]{2})|\\u(-?\d+)\\'3f|([^\\;]))");
    const auto units = [&unit](const QString& group) {
        std::vector<int> read;
        for (auto match = unit.globalMatch(group); match.hasNext();) {
            const QRegularExpressionMatch m = match.next();
            if (m.hasCaptured(1)) {
                read.push_back(m.captured(1).toInt(nullptr, 16));
            } else if (m.hasCaptured(2)) {
                read.push_back(m.captured(2).toInt() & 0xFFFF);
            } else {
                read.push_back(m.captured(3).at(0).unicode());
            }
        }
        return read;
    };
    const QRegularExpression level(
        R"(\{\\listlevel[^{]*\{\\leveltext([^;}]*);\}\{\\levelnumbers([^;}]*);\})");
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(int(c.kind));
        RtfContent content;
        for (const int depth : {1, 2, 2, 1}) {
            platform::RtfParagraph item{{{"item", RtfCharFormat{}}}, c.kind, depth};
            content.paragraphs.push_back(item);
        }
        const QString rtf = platform::writeRtf(content, "Arial");
        std::vector<std::vector<int>> texts;
        std::vector<std::vector<int>> numbers;
        for (auto match = level.globalMatch(rtf); match.hasNext() && texts.size() < 2;) {
            const QRegularExpressionMatch m = match.next();
            texts.push_back(units(m.captured(1)));
            numbers.push_back(units(m.captured(2)));
        }
        EXPECT_EQ(texts, c.texts) << rtf.toStdString();
        EXPECT_EQ(numbers, c.numbers) << rtf.toStdString();
    }
}
