/*
 * Checks how paragraph structure is read from RTF as different word processors write it: bullet
 * and numbered lists, their levels, heading sizes, and spacing before and after. Each Case lists
 * the expected Paragraphs. The first test checks readRtf's paragraphs directly and then the
 * document that fillDocument builds from them. The second test sends each sample through
 * setDocumentRtf, documentRtf and setDocumentRtf again. Both tests share expectDocument for the
 * document side. Two more tests fix what the writer emits: the labels of list items, and no list
 * or spacing words for plain paragraphs.
 */
#include "platform/richtext/rtfdocument.h"
#include "platform/richtext/rtfreader.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

#include <gtest/gtest.h>

#include <vector>

using platform::RtfListKind;

namespace {

// What one paragraph must come out as: its text without any list label, its list and level, the
// point size of its first character and its spacing in twips.
struct Paragraph {
    const char* text;
    RtfListKind list;
    int level;
    // Taken from the first fragment of the block only. `\fs` counts half-points, so `\fs36` is
    // expected as 18.
    double pointSize;
    // Twips. The document stores margins as twips divided by 15, so 120 twips is a top margin of
    // 8.
    int spaceBefore = 0;
    int spaceAfter = 0;
};

struct Case {
    const char* name;
    const char* rtf;
    std::vector<Paragraph> paragraphs;
};

constexpr auto kNone = RtfListKind::None;
constexpr auto kBullet = RtfListKind::Bullet;
constexpr auto kNumbered = RtfListKind::Numbered;

// Lists, headings and spacing as different word processors write them.
const std::vector<Case>& cases() {
    // The out-of-range cases show the clamping. `\ilvl99` and an indent of 2147483647 both give
    // level 9, and `\li-5000` gives level 1. `\sa-5` gives no spacing rather than keeping the
    // previous 60, and `\sb99999` is capped at 16000. Spacing lasts over later paragraphs until
    // `\pard`. In "label before the list words", the `\ls` and `\ilvl` after the `\listtext` group
    // still apply to that paragraph, so `\ilvl2` gives level 3.
    static const std::vector<Case> kCases = {
        {"paragraph numbering with bullets",
         R"({\rtf1\ansi{\fonttbl{\f0 Arial;}{\f1\fcharset2 Symbol;}}\pard\b\fs36 What is new\b0\fs24\par )"
         R"({\pntext\f1\'B7\tab}{\*\pn\pnlvlblt\pnf1\pnindent0{\pntxtb\'B7}}\fi-720\li720 one\par )"
         R"({\pntext\f1\'B7\tab}two\par \pard after\par})",
         {{"What is new", kNone, 0, 18},
          {"one", kBullet, 1, 12},
          {"two", kBullet, 1, 12},
          {"after", kNone, 0, 12}}},
        {"paragraph numbering with numbers",
         R"({\rtf1{\pntext\f0 1.\tab}{\*\pn\pnlvlbody\pnf0\pnindent0\pnstart1\pndec{\pntxta.}}\fi-360\li720 first\par )"
         R"({\pntext\f0 2.\tab}second\par})",
         {{"first", kNumbered, 1, 12}, {"second", kNumbered, 1, 12}}},
        {"list table with nested levels",
         R"({\rtf1{\fonttbl{\f0 Times;}{\f3\fcharset2 Symbol;}})"
         R"({\*\listtable{\list\listtemplateid1{\listlevel\levelnfc23{\leveltext\'01\u-3913 ?;}{\levelnumbers;})"
         R"(\f3\fi-360\li720}\listid1}}{\*\listoverridetable{\listoverride\listid1\listoverridecount0\ls1}})"
         R"(\pard\fi-360\li720\ls1{\listtext\pard\plain\f3 \'b7\tab}top\par )"
         R"(\pard\fi-360\li1440\ilvl1\ls1{\listtext\pard\plain\f3 o\tab}inner\par )"
         R"(\pard\fi-360\li720\ls2{\listtext\pard\plain 1.\tab}counted\par \pard body\par})",
         {{"top", kBullet, 1, 12},
          {"inner", kBullet, 2, 12},
          {"counted", kNumbered, 1, 12},
          {"body", kNone, 0, 12}}},
        {"label before the list words",
         R"({\rtf1 {\listtext\pard\plain \u8226\'95\tab}\ilvl0\ls2 \li720\ri0\lin720\rin0\fi-360 item\par )"
         R"({\listtext\pard\plain a)\tab}\ilvl2\ls3 \li2160 deep\par\pard\plain\fs48 Big\par})",
         {{"item", kBullet, 1, 12}, {"deep", kNumbered, 3, 12}, {"Big", kNone, 0, 24}}},
        {"levels beyond the deepest and indents beyond reason",
         R"({\rtf1\ls1\ilvl99 a\par\pard{\*\pn\pnlvlblt}\li-5000 b\par\pard{\*\pn\pnlvlblt}\li2147483647 c\par})",
         {{"a", kBullet, 9, 12}, {"b", kBullet, 1, 12}, {"c", kBullet, 9, 12}}},
        {"headings in groups of their own",
         R"({\rtf1\fs24{\b\fs40 Heading\par}Body {\b bold}\par{\fs32\b Sub}\par text})",
         {{"Heading", kNone, 0, 20},
          {"Body bold", kNone, 0, 12},
          {"Sub", kNone, 0, 16},
          {"text", kNone, 0, 12}}},
        {"spacing until the paragraph format is reset",
         R"({\rtf1\sb120\sa240 spaced\par kept\par\pard plain\par{\*\pn\pnlvlblt}\li720\sa60 item\par)"
         R"(\sa-5 none\par\sb99999 far\par})",
         {{"spaced", kNone, 0, 12, 120, 240},
          {"kept", kNone, 0, 12, 120, 240},
          {"plain", kNone, 0, 12},
          {"item", kBullet, 1, 12, 0, 60},
          {"none", kBullet, 1, 12},
          {"far", kBullet, 1, 12, 16000, 0}}},
    };
    return kCases;
}

void expectDocument(const QTextDocument& document, const std::vector<Paragraph>& expected) {
    // A failed ASSERT here returns from this helper only, so the remaining paragraphs of this case
    // go unchecked.
    ASSERT_EQ(document.blockCount(), int(expected.size())) << document.toPlainText().toStdString();
    QTextBlock block = document.begin();
    for (const Paragraph& paragraph : expected) {
        SCOPED_TRACE(paragraph.text);
        EXPECT_EQ(block.text(), QString::fromUtf8(paragraph.text));
        const QTextList* list = block.textList();
        ASSERT_EQ(list != nullptr, paragraph.list != kNone);
        if (list) {
            const auto style = list->format().style();
            // Only the three bullet styles count as bullets, and every other list style counts as
            // numbered.
            const bool bullet = style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle ||
                                style == QTextListFormat::ListSquare;
            EXPECT_EQ(bullet, paragraph.list == kBullet);
            EXPECT_EQ(list->format().indent(), paragraph.level);
        }
        EXPECT_EQ(block.begin().fragment().charFormat().fontPointSize(), paragraph.pointSize);
        // Multiplying by 15 turns the stored margin back into twips. For example, 4 × 15 = 60 for
        // "item".
        EXPECT_DOUBLE_EQ(block.blockFormat().topMargin() * 15, paragraph.spaceBefore);
        EXPECT_DOUBLE_EQ(block.blockFormat().bottomMargin() * 15, paragraph.spaceAfter);
        block = block.next();
    }
}

}  // namespace

TEST(RtfParagraphs, ListItemsHeadingsAndSpacingAreReadIntoTheDocument) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        // The reader's output is checked first, so a fault can be told apart from one in
        // fillDocument.
        const platform::RtfContent content = platform::readRtf(QString::fromUtf8(c.rtf));
        ASSERT_EQ(content.paragraphs.size(), c.paragraphs.size()) << content.plainText().toStdString();
        for (std::size_t i = 0; i < c.paragraphs.size(); ++i) {
            EXPECT_EQ(content.paragraphs[i].text(), QString::fromUtf8(c.paragraphs[i].text));
            EXPECT_EQ(content.paragraphs[i].list, c.paragraphs[i].list) << c.paragraphs[i].text;
            EXPECT_EQ(content.paragraphs[i].listLevel, c.paragraphs[i].level) << c.paragraphs[i].text;
            EXPECT_EQ(content.paragraphs[i].spaceBefore, c.paragraphs[i].spaceBefore) << c.paragraphs[i].text;
            EXPECT_EQ(content.paragraphs[i].spaceAfter, c.paragraphs[i].spaceAfter) << c.paragraphs[i].text;
        }
        QTextDocument document;
        platform::fillDocument(&document, content);
        expectDocument(document, c.paragraphs);
    }
}

TEST(RtfParagraphs, ListsHeadingsAndSpacingSurviveTheWayThroughRtf) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        QTextDocument document;
        // The expected values are the same as in the reading test, so nothing may be lost on the
        // trip through documentRtf.
        platform::setDocumentRtf(&document, QString::fromUtf8(c.rtf));
        const QString written = platform::documentRtf(document);
        QTextDocument copy;
        platform::setDocumentRtf(&copy, written);
        expectDocument(copy, c.paragraphs);
        EXPECT_EQ(platform::documentContent(copy), platform::documentContent(document))
            << written.toStdString();
    }
}

// Readers that know no lists show the labels that we write as text.
TEST(RtfParagraphs, WrittenItemsCarryTheirLabels) {
    QTextDocument document;
    platform::setDocumentRtf(&document,
                             uR"({\rtf1\ls1{\listtext 1.\tab}a\par{\listtext 2.\tab}b\par)"
                             uR"(\ilvl1{\listtext o\tab}c\par\ilvl0{\listtext 3.\tab}d\par\pard)"
                             uR"(\ls1{\listtext 1.\tab}again\par})");
    // The source `\listtext` labels do not become block text.
    ASSERT_EQ(document.toPlainText(), "a\nb\nc\nd\nagain");
    const QString written = platform::documentRtf(document);
    for (const char* label :
         {"{\\listtext 1.\\tab}a", "{\\listtext 2.\\tab}b", "{\\listtext \\u9702\\'3f\\tab}c",
          "{\\listtext 3.\\tab}d", "{\\listtext 4.\\tab}again"})
        EXPECT_TRUE(written.contains(QLatin1String(label))) << label << "\n" << written.toStdString();
}

// Notes hold no lists and no spacing: what they were written as before stays as it was.
TEST(RtfParagraphs, ParagraphsOutsideListsAreWrittenAsBefore) {
    QTextDocument document;
    platform::setDocumentRtf(&document, uR"({\rtf1 one\par two\par})");
    const QString written = platform::documentRtf(document);
    // None of the list, indent or spacing words may appear, so output for plain notes keeps the
    // form it had.
    EXPECT_FALSE(written.contains(QLatin1String("pn")));
    EXPECT_FALSE(written.contains(QLatin1String("list")));
    EXPECT_FALSE(written.contains(QLatin1String("\\li")));
    EXPECT_FALSE(written.contains(QLatin1String("\\sb")) || written.contains(QLatin1String("\\sa")));
}
