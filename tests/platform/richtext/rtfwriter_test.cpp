#include "platform/richtext/rtfwriter.h"
#include "platform/richtext/rtfreader.h"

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
