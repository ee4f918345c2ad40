/*
 * Checks what readRtf makes of RTF text. Hand-written samples pin the plain text for escapes, code
 * pages, groups, destinations, fields, tables, list labels, footnotes, binary data and damaged
 * input. Further tests check the runs and character formats of one paragraph: how groups scope
 * formatting, and how fonts, sizes, colours, underline and strikethrough are read. They also check
 * colour table gaps and escapes in font names. The last two tests cover very deep nesting and
 * characters that a text document reserves.
 */
#include "platform/richtext/rtfreader.h"

#include <QString>

#include <gtest/gtest.h>

#include <string>

using platform::readRtf;
using platform::RtfCharFormat;
using platform::RtfContent;

namespace {

QString textOf(const char* rtf) {
    // Reads the sample from UTF-8 and returns only its plain text.
    return readRtf(QString::fromUtf8(rtf)).plainText();
}

}  // namespace

// One line per sample: the RTF and the text that must come out of it.
TEST(RtfReader, KeepsTheTextOfHandWrittenSamples) {
    struct Case {
        const char* rtf;
        const char* text;
    };
    const Case cases[] = {
        {R"({\rtf1\ansi Hello})", "Hello"},
        {R"({\rtf1 a\par b\par})", "a\nb"},
        {R"({\rtf1 a\par\par})", "a\n"},
        {"{\\rtf1 a\\\r\nb}", "a\nb"},
        {R"({\rtf1 one\line two})", "one\u2028two"},
        // character escapes
        {R"({\rtf1\ansi caf\'e9})", "café"},
        {R"({\rtf1 \'80 \'93q\'94})", "€ “q”"},
        {R"({\rtf1 \u952?x})", "θx"},
        {R"({\rtf1\uc2 \u952\'3f\'3fx})", "θx"},
        {R"({\rtf1\uc0 \u966 x})", "φx"},
        {R"({\rtf1 \u-10179?\u-8704?})", "😀"},
        {R"({\rtf1\ansicpg1251 \'e0\'e1})", "аб"},
        {R"({\rtf1{\fonttbl{\f0\fcharset204 Arial;}{\f1\fcharset161 Arial Greek;}}\f0 \'e0\f1 \'e8})", "аθ"},
        {R"({\rtf1\ansicpg932 \'82\'a0})", "あ"},
        {R"({\rtf1 \{ \} \\ x\tab y\~z\emdash\bullet})", "{ } \\ x\ty\u00A0z—•"},
        {"{\\rtf1 \xce\xa9mega}", "Ωmega"},
        // nested groups and destinations
        {R"({\rtf1 a{\b b{\i c}d}e})", "abcde"},
        {R"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red1\green2\blue3;}{\stylesheet{\s0 Normal;}}body})",
         "body"},
        {R"({\rtf1{\info{\title T}{\author A}}x{\header head}y})", "xy"},
        {R"({\rtf1 {\*\unknowndestination hidden {nested}}shown})", "shown"},
        {R"({\rtf1 {\field{\*\fldinst HYPERLINK "http://x"}{\fldrslt link}}})", "link"},
        {R"({\rtf1 {\field{\*\fldinst HYPERLINK "http://x"}{\*\fldrslt{\ul link}}} after})", "link after"},
        {R"({\rtf1 {\*\fldinst {\*\fldrslt hidden}}x})", "x"},
        {R"({\rtf1 {\*\fldrslt}{\*\unknown {\fldrslt hidden}}x})", "x"},
        // list labels, footnote anchors and tables
        {R"({\rtf1 {\listtext    \tab}Heading\par {\listtext\pard\plain \tab}Next})", "Heading\nNext"},
        {R"({\rtf1 {\listtext 1.\tab}Item\par {\pntext\f1\'b7\tab}Bullet})", "1.\tItem\n·\tBullet"},
        {R"({\rtf1 {\listtext 2)", "2"},
        {R"({\rtf1 Text{\super\chftn}{\footnote{\super\chftn} note} more{\super\chftn}{\*\footnote\chftn x}})",
         "Text1 more2"},
        {R"({\rtf1 \trowd\cellx1\cellx2 a\cell b\cell\row c\cell \cell\row})", "a\tb\nc\t"},
        {R"({\rtf1 \pard\intbl a\cell b\cell\pard\intbl{\trowd\cellx1\cellx2\row}\pard after\par})",
         "a\tb\nafter"},
        {R"({\rtf1 pic{\pict\wmetafile8 0a0b0c}ture})", "picture"},
        {R"({\rtf1 a\bin3 x}yb})", "ab"},
        // unknown control words are skipped with their parameter and delimiter
        {R"({\rtf1 \foo12 x\barbaz y\qux-5 z})", "xyz"},
        {R"({\rtf1 \abcdefghijklmnopqrstuvwxyzabcdefghijklmnop x})", "x"},
        // truncated and malformed input keeps every readable character
        {R"({\rtf1\ansi Hello wor)", "Hello wor"},
        {R"({\rtf1 {\b bold)", "bold"},
        {R"({\rtf1 x\)", "x"},
        {R"({\rtf1 x\u)", "x"},
        {R"({\rtf1 a\'e)", "ae"},
        {R"({\rtf1 a\'zz})", "azz"},
        {R"(}}}{\rtf1 y)", "y"},
        {R"({\rtf1 x}} tail)", "x tail"},
        {R"({\rtf1{\fonttbl{\f0 Arial)", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textOf(c.rtf), QString::fromUtf8(c.text)) << c.rtf;
}

TEST(RtfReader, NestedGroupsScopeTheirFormatting) {
    const RtfContent content = readRtf(uR"({\rtf1 a{\b b{\i c}d}e})");
    ASSERT_EQ(content.paragraphs.size(), 1u);
    const auto& runs = content.paragraphs[0].runs;
    // A run ends at each change of format. Five runs here follow the switches a, b, c, d and e.
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_FALSE(runs[0].format.bold);
    EXPECT_TRUE(runs[1].format.bold);
    EXPECT_FALSE(runs[1].format.italic);
    EXPECT_TRUE(runs[2].format.bold);
    EXPECT_TRUE(runs[2].format.italic);
    EXPECT_EQ(runs[3].text, "d");
    EXPECT_TRUE(runs[3].format.bold);
    EXPECT_FALSE(runs[3].format.italic);
    // Closing the groups restores the outer format, so "e" is back to the default.
    EXPECT_EQ(runs[4].format, RtfCharFormat{});
}

TEST(RtfReader, ReadsFontsSizesColoursAndStyles) {
    // `\deff0` makes font 0 the font before any `\f`, and with no `\fs` the size is 12 points.
    const RtfContent content = readRtf(
        uR"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Arial;}{\f1\froman{\*\panose 02020603050405020304}Times New Roman;}})"
        uR"({\colortbl ;\red255\green0\blue0;\red0\green0\blue255;})"
        uR"(plain \f1\fs36 big \cf1 red \cf2\b blue\b0\i it\i0\ul u\ulnone v\uld d\ul0\strike s\strike0 x\striked1 dd)"
        uR"(\plain reset\ulc2 n})");
    ASSERT_EQ(content.paragraphs.size(), 1u);
    const auto& runs = content.paragraphs[0].runs;
    // Returns the format of the first run with exactly this text, and records a failure with a
    // default format when none matches.
    auto find = [&runs](const QString& text) {
        for (const auto& run : runs) {
            if (run.text == text) return run.format;
        }
        ADD_FAILURE() << text.toStdString();
        return RtfCharFormat{};
    };
    EXPECT_EQ(find("plain ").fontName, "Arial");
    EXPECT_EQ(find("plain ").pointSize, 12.0);
    EXPECT_EQ(find("big ").fontName, "Times New Roman");
    EXPECT_EQ(find("big ").pointSize, 18.0);
    EXPECT_EQ(find("red ").color, QColor(255, 0, 0));
    EXPECT_FALSE(find("big ").color.has_value());
    EXPECT_EQ(find("blue").color, QColor(0, 0, 255));
    EXPECT_TRUE(find("blue").bold);
    EXPECT_TRUE(find("it").italic);
    EXPECT_FALSE(find("it").bold);
    EXPECT_TRUE(find("u").underline);
    EXPECT_FALSE(find("v").underline);
    EXPECT_TRUE(find("d").underline);
    EXPECT_TRUE(find("s").strikethrough);
    EXPECT_FALSE(find("s").underline);
    EXPECT_TRUE(find("dd").strikethrough);
    EXPECT_FALSE(find("x").strikethrough);
    // `\plain` puts back the default font and size and clears colour and flags.
    const RtfCharFormat reset = find("resetn");
    EXPECT_EQ(reset.fontName, "Arial");
    EXPECT_EQ(reset.pointSize, 12.0);
    EXPECT_FALSE(reset.color.has_value());
    EXPECT_FALSE(reset.strikethrough || reset.bold);
    // \ulcN names an underline colour and does not underline: "n" joins the run before it
    EXPECT_FALSE(reset.underline);
}

TEST(RtfReader, ColourTableEntryWithoutValuesIsTheAutomaticColour) {
    // The empty first and second entries both mean no colour value. `\cf9` lies beyond the three
    // entries and likewise gives none.
    const RtfContent content = readRtf(uR"({\rtf1{\colortbl;;\red0\green128\blue0;}\cf1 a\cf2 b\cf9 c})");
    const auto& runs = content.paragraphs.at(0).runs;
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_FALSE(runs[0].format.color.has_value());
    EXPECT_EQ(runs[1].format.color, QColor(0, 128, 0));
    EXPECT_FALSE(runs[2].format.color.has_value());  // beyond the table
}

TEST(RtfReader, FontNamesMayHoldEscapes) {
    const RtfContent content = readRtf(uR"({\rtf1{\fonttbl{\f0 Semi\'3bcolon;}{\f1 \u922?ali;}}\f0 a\f1 b})");
    const auto& runs = content.paragraphs.at(0).runs;
    ASSERT_EQ(runs.size(), 2u);
    // The escape is read inside the name, so the semicolon it stands for does not end the font
    // entry.
    EXPECT_EQ(runs[0].format.fontName, "Semi;colon");
    EXPECT_EQ(runs[1].format.fontName, QString::fromUtf8("Κali"));
}

TEST(RtfReader, SurvivesDeepNestingAndKeepsTheText) {
    // 100000 groups are opened and only three are closed. The text after the third closing brace
    // must still be read, even though the other groups never close.
    const std::string deep = std::string(100000, '{') + "\\rtf1 deep" + std::string(3, '}') + " text";
    EXPECT_EQ(readRtf(QString::fromStdString(deep)).plainText(), "deep text");
}

TEST(RtfReader, CharactersReservedByTextDocumentsAreNotPassedOn) {
    const QString rtf = QStringLiteral("{\\rtf1 a") + QChar(QChar::ParagraphSeparator) + "b" +
                        QChar(QChar::ObjectReplacementCharacter) + QChar(0xFDD0) + "c}";
    // The paragraph separator becomes a paragraph break. The object replacement character and
    // U+FDD0 are dropped, so "b" and "c" join.
    EXPECT_EQ(readRtf(rtf).plainText(), "a\nbc");
}
