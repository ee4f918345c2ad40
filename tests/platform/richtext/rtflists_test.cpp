/*
 * Checks that RTF lists come into a QTextDocument with the right items, levels and labels, and
 * that the RTF written back names the same lists, levels and `\listtext` labels. The lists may
 * come from a list table with `\ls` overrides or from paragraph numbering. Each Case pairs an RTF
 * sample with one Item per expected block. The test reads the sample with setDocumentRtf and
 * checks each block's label through shownLabel. It then writes the document with documentRtf and
 * splits that output into Written paragraphs with writtenItems. Last, it reads the written RTF
 * again and compares document content. shownLabel takes its label from Qt's own list counter, and
 * writtenItems takes its label by reading the written `\listtext` group with readRtf.
 */
#include "platform/richtext/rtfdocument.h"
#include "platform/richtext/rtfreader.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// One paragraph as the note shows it and as it is written: its text, its \ls list (0 outside
// lists), its level (1 for the outermost) and its label.
struct Item {
    const char* text;
    // Lists are numbered 1, 2, 3 in the order they first appear, whatever `\ls` the sample uses.
    // For example, DECIMAL_LIST(7) reached through `\ls1` is expected as list 1, and a list whose
    // levels show no label is expected as 0.
    int list = 0;
    int level = 0;
    // The empty default matches what shownLabel returns for a block outside any list.
    const char* label = "";
};

// name goes into SCOPED_TRACE, and items are in block order.
struct Case {
    const char* name;
    const char* rtf;
    std::vector<Item> items;
};

// A one-level decimal list and the override \lsN that names it, for the fixtures below.
#define DECIMAL_LIST(id)           \
    R"({\list\listtemplateid)" #id \
    R"({\listlevel\levelnfc0\levelstartat1{\leveltext\'02\'00.;}{\levelnumbers\'01;}}\listid)" #id "}"
// Paragraphs cite the `\ls` number of the override, not the `\listid`, so OVERRIDE(7, 1) lets
// `\ls1` reach list 7.
#define OVERRIDE(id, ls) R"({\listoverride\listid)" #id R"(\listoverridecount0\ls)" #ls "}"

// Built once, on the first call, as a function-local static.
const std::vector<Case>& cases() {
    // In the nested case, `\ilvl1` stays in force for "Sub b" because no `\pard` resets it. The
    // third level restarts at "a." under "Two", so a higher item resets deeper counters. In the
    // adjacent case, `\ls3` names list 1 again yet counts as a list of its own, while "a3"
    // continues `\ls1` as "3.". In the last case `\levelstartat3` makes "third" and "fourth" read
    // "C." and "D.".
    static const std::vector<Case> kCases = {
        {"headings as items of a list without labels",
         R"({\rtf1{\*\listtable{\list{\listlevel\levelnfc255{\leveltext\'00;}{\levelnumbers;}})"
         R"({\listlevel\levelnfc255{\leveltext\'00;}{\levelnumbers;}}\listid1}})"
         R"({\*\listoverridetable)" OVERRIDE(
             1, 1) R"(})"
                   R"(\pard{\listtext\pard\plain \tab}\ilvl0\ls1 \b Heading One\b0\par)"
                   R"(\pard Body\par\pard{\listtext\pard\plain \tab}\ilvl1\ls1 Heading Two\par)"
                   R"(\pard{\listtext\pard\plain \tab}\ls9 Unlisted\par})",
         {{"Heading One"}, {"Body"}, {"Heading Two"}, {"Unlisted"}}},
        {"a numbered list goes on after a paragraph",
         R"({\rtf1{\*\listtable)" DECIMAL_LIST(7) R"(}{\*\listoverridetable)" OVERRIDE(
             7, 1) R"(})"
                   R"(\pard\ls1{\listtext 1.\tab}One\par{\listtext 2.\tab}Two\par\pard Between\par)"
                   R"(\pard\ls1{\listtext 3.\tab}Three\par})",
         {{"One", 1, 1, "1."}, {"Two", 1, 1, "2."}, {"Between"}, {"Three", 1, 1, "3."}}},
        {"paragraph numbering from five",
         R"({\rtf1{\pntext 5.\tab}{\*\pn\pnlvlbody\pndec\pnstart5{\pntxta.}}\fi-360\li720 Five\par)"
         R"({\pntext 6.\tab}Six\par})",
         {{"Five", 1, 1, "5."}, {"Six", 1, 1, "6."}}},
        {"nested levels from the list table",
         R"({\rtf1{\*\listtable{\list{\listlevel\levelnfc0{\leveltext\'02\'00.;}})"
         R"({\listlevel\levelnfc23{\leveltext\'01\u9702 ?;}}{\listlevel\levelnfc4{\leveltext\'02\'02);}}\listid1}})"
         R"({\*\listoverridetable)" OVERRIDE(
             1, 1) R"(}\pard\ls1\ilvl0 One\par\ilvl1 Sub a\par Sub b\par)"
                   R"(\ilvl2 Deep\par\ilvl0 Two\par\ilvl1 Sub c\par\ilvl2 Deep again\par})",
         {{"One", 1, 1, "1."},
          {"Sub a", 1, 2, "\u25E6"},
          {"Sub b", 1, 2, "\u25E6"},
          {"Deep", 1, 3, "a."},
          {"Two", 1, 1, "2."},
          {"Sub c", 1, 2, "\u25E6"},
          {"Deep again", 1, 3, "a."}}},
        {"two numbered lists in one note",
         R"({\rtf1{\*\listtable)" DECIMAL_LIST(
             1) R"({\list{\listlevel\levelnfc2\levelstartat1{\leveltext\'02\'00.;}}\listid2}})"
                R"({\*\listoverridetable)" OVERRIDE(1, 1) OVERRIDE(
                    2,
                    2) R"(})"
                       R"(\pard\ls1 First\par Second\par\pard Text\par\pard\ls2 Roman one\par Roman two\par})",
         {{"First", 1, 1, "1."},
          {"Second", 1, 1, "2."},
          {"Text"},
          {"Roman one", 2, 1, "i."},
          {"Roman two", 2, 1, "ii."}}},
        {"paragraph numbering of two lists, each from one",
         R"({\rtf1{\pntext 1.\tab}{\*\pn\pnlvlbody\pndec\pnstart1{\pntxta.}}\li720 A\par\pard B\par)"
         R"({\pntext 1.\tab}{\*\pn\pnlvlbody\pndec\pnstart1{\pntxta.}}\li720 C\par})",
         {{"A", 1, 1, "1."}, {"B"}, {"C", 2, 1, "1."}}},
        {"adjacent lists of one kind and level",
         R"({\rtf1{\*\listtable)" DECIMAL_LIST(1) DECIMAL_LIST(2) R"(}{\*\listoverridetable)" OVERRIDE(1, 1)
             OVERRIDE(2, 2)
                 OVERRIDE(1, 3) R"(})"
                                R"(\pard\ls1 a1\par a2\par\pard\ls2 b1\par\pard\ls3 c1\par\pard\ls1 a3\par})",
         {{"a1", 1, 1, "1."},
          {"a2", 1, 1, "2."},
          {"b1", 2, 1, "1."},
          {"c1", 3, 1, "1."},
          {"a3", 1, 1, "3."}}},
        {"bullet shapes and number formats of the list table",
         R"({\rtf1{\*\listtable{\list{\listlevel\levelnfc23{\leveltext\'01\'a7;}\f2})"
         R"({\listlevel\levelnfc23{\leveltext\'01o;}}{\listlevel\levelnfc3\levelstartat3{\leveltext\'02\'02.;}})"
         R"({\listlevel\levelnfc23{\leveltext\leveltemplateid9\'01\u-3913 ?;}}\listid4}})"
         R"({\*\listoverridetable)" OVERRIDE(4, 1) R"(}\pard\ls1 square\par\ilvl1 circle\par)"
                                                   R"(\ilvl2 third\par fourth\par\ilvl3 disc\par})",
         {{"square", 1, 1, "\u25AA"},
          {"circle", 1, 2, "\u25E6"},
          {"third", 1, 3, "C."},
          {"fourth", 1, 3, "D."},
          {"disc", 1, 4, "\u2022"}}},
    };
    return kCases;
}

// The label that the document gives a block: its list's style at the list's start number plus the
// block's place in the list.
QString shownLabel(const QTextBlock& block) {
    const QTextList* list = block.textList();
    if (!list) return {};
    const QTextListFormat format = list->format();
    // A list without the start property counts from 1.
    const int start = format.hasProperty(platform::kRtfListStartProperty)
                          ? format.intProperty(platform::kRtfListStartProperty)
                          : 1;
    // itemNumber is zero-based. The first item of a list that starts at 5 gets 5 + 0 = 5, and its
    // second item gets 6.
    const int number = start + list->itemNumber(block);
    // Bullet styles carry no number, so each maps to the fixed character that the expected labels
    // use.
    switch (format.style()) {
        case QTextListFormat::ListDisc:
            return QStringLiteral("\u2022");
        case QTextListFormat::ListCircle:
            return QStringLiteral("\u25E6");
        case QTextListFormat::ListSquare:
            return QStringLiteral("\u25AA");
        // itemText numbers items by their position from 1. A scratch list grown to `number` blocks
        // therefore gives Qt's text for that number in this style. For example, start 3 with item
        // 0 gives number 3: the loop adds two blocks, and the third block reads "C." in the
        // upper-letter case. For a number of 1 or less the loop adds nothing and the first item's
        // text comes back.
        default: {
            // Qt's own label, at the number that the start gives.
            QTextDocument scratch;
            QTextCursor cursor(&scratch);
            QTextList* counter = cursor.createList(format);
            for (int i = 1; i < number; ++i) {
                cursor.insertBlock();
                counter->add(cursor.block());
            }
            return counter->itemText(cursor.block());
        }
    }
}

// Per paragraph of written RTF: the \ls list and level in force and the \listtext label, read
// from the RTF's own words.
struct Written {
    int list;
    int level;
    QString label;
};

std::vector<Written> writtenItems(const QString& rtf) {
    // Expects `\ilvl` directly after `\lsN`. Its zero-based level is made 1-based to match
    // Item.level.
    static const QRegularExpression kList(R"(\\ls(\d+)\\ilvl(\d+))");
    // The lazy capture stops at the first `\tab}`, so the capture holds only this paragraph's
    // label.
    static const QRegularExpression kLabel(R"(\{\\listtext (.*?)\\tab\})");
    std::vector<Written> items;
    int list = 0;
    int level = 0;
    // Starts at the first `\pard\f0` so the header groups (font table and list tables) are not
    // split into paragraphs.
    const QString body = rtf.mid(rtf.indexOf(QLatin1String("\\pard\\f0")));
    const QStringList paragraphs = body.split(QLatin1String("\\par\r\n"));
    // The piece after the last `\par\r\n` is the closing tail of the document, not a paragraph, so
    // it is skipped.
    for (qsizetype i = 0; i + 1 < paragraphs.size(); ++i) {
        const QString& paragraph = paragraphs[i];
        // As in RTF, `\pard` clears list and level. A paragraph without `\pard` keeps the `\ls`
        // and `\ilvl` of the one before it.
        if (paragraph.contains(QLatin1String("\\pard"))) list = level = 0;
        if (const auto match = kList.match(paragraph); match.hasMatch()) {
            list = match.captured(1).toInt();
            level = match.captured(2).toInt() + 1;
        }
        const auto label = kLabel.match(paragraph);
        // Each written list paragraph must carry a `\listtext` label and no other paragraph may,
        // since readers that know no lists show that label as text.
        EXPECT_EQ(label.hasMatch(), list != 0) << paragraph.toStdString();
        // The label may be written with RTF escapes, so it is read back through readRtf before it
        // is compared with the plain expected label.
        items.push_back({list, level,
                         platform::readRtf(QLatin1String("{\\rtf1 ") + label.captured(1) + QLatin1Char('}'))
                             .plainText()});
    }
    return items;
}

}  // namespace

TEST(RtfLists, ListsKeepTheirItemsNumbersAndNestingThroughTheNote) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        QTextDocument document;
        platform::setDocumentRtf(&document, QString::fromUtf8(c.rtf));
        // A failed ASSERT ends the whole test, so the walk below never steps past the last block.
        ASSERT_EQ(document.blockCount(), int(c.items.size())) << document.toPlainText().toStdString();
        QTextBlock block = document.begin();
        for (const Item& item : c.items) {
            SCOPED_TRACE(item.text);
            EXPECT_EQ(block.text(), QString::fromUtf8(item.text));
            // The list format's indent serves as the 1-based level, and 0 stands for a block
            // outside any list.
            EXPECT_EQ(block.textList() ? block.textList()->format().indent() : 0, item.level);
            EXPECT_EQ(shownLabel(block).toStdString(), item.label);
            block = block.next();
        }

        const QString written = platform::documentRtf(document);
        // This check runs against the writer's own words, independent of the reader's view of
        // them.
        const std::vector<Written> items = writtenItems(written);
        ASSERT_EQ(items.size(), c.items.size()) << written.toStdString();
        for (std::size_t i = 0; i < items.size(); ++i) {
            SCOPED_TRACE(c.items[i].text);
            EXPECT_EQ(items[i].list, c.items[i].list) << written.toStdString();
            EXPECT_EQ(items[i].level, c.items[i].level);
            EXPECT_EQ(items[i].label.toStdString(), c.items[i].label);
        }
        const bool lists =
            std::any_of(c.items.begin(), c.items.end(), [](const Item& item) { return item.list != 0; });
        // The list table is written only when some item is in a list, so plain notes gain no list
        // groups.
        EXPECT_EQ(written.contains(QLatin1String("{\\*\\listtable")), lists);

        QTextDocument copy;
        // Reading the written RTF again must rebuild the same content as the document it came
        // from.
        platform::setDocumentRtf(&copy, written);
        EXPECT_EQ(platform::documentContent(copy), platform::documentContent(document))
            << written.toStdString();
    }
}
