/*
 * Drives RichTextBox, the note editor, through its RTF codec, its widget behaviour and its pixels
 * on screen. A note loaded from RTF and left unedited must give back its trimmed RTF unchanged,
 * while any text or format edit makes the box write RTF through the codec, which these checks read
 * back with readRtf to inspect text, runs and formats. Other cases act as a user does, with
 * selections, key clicks, mouse presses and pastes, and compare laid-out lines or grabbed pixels
 * with expectations. Long notes run under a Watchdog, and a ScriptedPrompt records the messages
 * the box raises.
 */
#include "platform/richtext/richtextbox.h"

#include "platform/richtext/listlabels.h"
#include "platform/richtext/rtfdocument.h"
#include "platform/richtext/rtfreader.h"
#include "tests/support/scripted_prompt.h"
#include "tests/support/watchdog.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextList>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using platform::RichTextBox;

namespace {

// Written by another program: words and groups our codec does not keep.
const QString kForeignNote = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fnil\\fcharset0 Times New Roman;}"
    "{\\f1\\fswiss\\fcharset0 Arial;}}\r\n{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
    "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n\\pard\\qc\\sa200\\sl276\\slmult1\\f0\\fs24 "
    "Your \\cf1\\b note\\cf0\\b0  here.\\f1\\fs20\\par\r\n}\r\n");

// textCursor returns a copy, so the changed cursor must be set back; the anchor at from and the
// position at to select [from,to).
void selectRange(RichTextBox& box, int from, int to) {
    QTextCursor cursor = box.textCursor();
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    box.setTextCursor(cursor);
}

}  // namespace

TEST(RichTextBox, UntouchedNoteGivesBackItsRtfByteForByte) {
    RichTextBox box;
    box.setTextRTF(kForeignNote);
    EXPECT_EQ(box.toPlainText(), "Your note here.");
    // The comparison is with the trimmed original: the CR LF after the closing brace is not given
    // back.
    EXPECT_EQ(box.textRTF(), kForeignNote.trimmed());
    // Selecting, restyling the widget and showing it are no edits.
    box.selectAll();
    box.setFont(QFont("Arial", 14));
    box.show();
    // Lets the font change and the show take effect before asking for the RTF again.
    QCoreApplication::processEvents();
    EXPECT_EQ(box.textRTF(), kForeignNote.trimmed());
    // The line break that the project reader puts in front is not part of the note.
    box.setTextRTF("\r\n" + kForeignNote);
    EXPECT_EQ(box.textRTF(), kForeignNote.trimmed());
}

TEST(RichTextBox, AnEditedNoteIsWrittenByTheCodec) {
    RichTextBox box;
    box.setTextRTF(kForeignNote);
    // Characters 0 to 4 are "Your"; replacing them is an edit, so the bytes can no longer be given
    // back as read.
    selectRange(box, 0, 4);
    box.setSelectedText("Our");
    const QString written = box.textRTF();
    EXPECT_NE(written, kForeignNote.trimmed());
    const auto content = platform::readRtf(written);
    EXPECT_EQ(content.plainText(), "Our note here.");
    // The formatting read from the original survives the rewrite.
    bool sawRedBold = false;
    for (const auto& run : content.paragraphs.at(0).runs) {
        // Only the run that is exactly "note" counts; \cf1 picks the first color after the table's
        // empty entry, red.
        if (run.text == "note") sawRedBold = run.format.bold && run.format.color == QColor(255, 0, 0);
    }
    EXPECT_TRUE(sawRedBold) << written.toStdString();

    // A formatting change is an edit too.
    RichTextBox other;
    // A fresh box, since the first one is already edited.
    other.setTextRTF(kForeignNote);
    other.selectAll();
    other.setSelectionItalic(true);
    EXPECT_NE(other.textRTF(), kForeignNote.trimmed());
}

TEST(RichTextBox, TextThatIsNoRtfIsTakenAsPlainText) {
    RichTextBox box;
    // The box font is set before loading, so the plain text takes that font and size, which the
    // written RTF must carry into its first run.
    box.setFont(QFont("Times New Roman", 12));
    box.setTextRTF("Your note here.");
    EXPECT_EQ(box.toPlainText(), "Your note here.");
    const QString rtf = box.textRTF();
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    const auto content = platform::readRtf(rtf);
    EXPECT_EQ(content.plainText(), "Your note here.");
    EXPECT_EQ(content.paragraphs.at(0).runs.at(0).format.fontName, "Times New Roman");
    EXPECT_EQ(content.paragraphs.at(0).runs.at(0).format.pointSize, 12.0);
}

TEST(RichTextBox, LoadsAnRtfFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("What is new.rtf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // One é comes as an \'e9 escape and one as a raw byte, and the raw 0x80 is expected to read as
    // €.
    file.write("{\\rtf1\\ansi {\\b New:} caf\\'e9 \xe9 \x80}");
    file.close();

    RichTextBox box;
    box.setPlainText("What Is New?");
    // A missing file returns false and leaves the text as it was.
    EXPECT_FALSE(box.loadFile(dir.filePath("missing.rtf")));
    EXPECT_EQ(box.toPlainText(), "What Is New?");
    ASSERT_TRUE(box.loadFile(path));
    EXPECT_EQ(box.toPlainText(), QString::fromUtf8("New: café é €"));
}

TEST(RichTextBox, ChangeSignalFiresForChangesByCode) {
    RichTextBox box;
    // The spy exists before setTextRTF, so the change made by code is counted.
    QSignalSpy changed(&box, &QTextEdit::textChanged);
    box.setTextRTF(kForeignNote);
    EXPECT_GE(changed.count(), 1);
}

TEST(RichTextBox, SelectionMembersFormatOnlyTheSelection) {
    RichTextBox box;
    box.setFont(QFont("Times New Roman", 12));
    box.setPlainText("one two three");
    // In "one two three" characters 4 to 7 are "two".
    selectRange(box, 4, 7);
    EXPECT_EQ(box.selectedText(), "two");
    box.setSelectionBold(true);
    box.setSelectionItalic(true);
    box.setSelectionUnderline(true);
    box.setSelectionStrikethrough(true);
    box.setSelectionColor(QColor(0, 128, 0));
    box.setSelectionFontSize(48);
    box.setSelectionFontName("Arial");
    EXPECT_TRUE(box.selectionBold());
    EXPECT_TRUE(box.selectionItalic());
    EXPECT_TRUE(box.selectionUnderline());
    EXPECT_TRUE(box.selectionStrikethrough());
    EXPECT_EQ(box.selectionColor(), QColor(0, 128, 0));
    EXPECT_EQ(box.selectionFontSize(), 48.0);
    EXPECT_EQ(box.selectionFontName(), "Arial");

    // Selecting "one" shows the formats stayed on "two", with size and font still those of the
    // box.
    selectRange(box, 0, 3);
    EXPECT_FALSE(box.selectionBold());
    EXPECT_EQ(box.selectionFontSize(), 12.0);
    EXPECT_EQ(box.selectionFontName(), "Times New Roman");

    const auto content = platform::readRtf(box.textRTF());
    const auto& runs = content.paragraphs.at(0).runs;
    // The formats split the paragraph into "one ", "two" and " three".
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1].text, "two");
    EXPECT_TRUE(runs[1].format.bold && runs[1].format.italic && runs[1].format.underline &&
                runs[1].format.strikethrough);
    EXPECT_EQ(runs[1].format.color, QColor(0, 128, 0));
    EXPECT_EQ(runs[1].format.pointSize, 48.0);
    EXPECT_EQ(runs[1].format.fontName, "Arial");
    EXPECT_FALSE(runs[0].format.bold);
    // A run with no color of its own has no color value, not black.
    EXPECT_FALSE(runs[2].format.color.has_value());

    // Sizes that no font has are refused.
    box.setSelectionFontSize(0);
    box.setSelectionFontSize(-3);
    // Neither size is applied, so "one" keeps its 12 points.
    EXPECT_EQ(box.selectionFontSize(), 12.0);
}

TEST(RichTextBox, PasteReplacesOnlyTheSelection) {
    RichTextBox box;
    box.setPlainText("keep this part");
    // Characters 5 to 9 are "this".
    selectRange(box, 5, 9);
    box.setSelectedText("that");
    EXPECT_EQ(box.toPlainText(), "keep that part");
    box.setSelectedText("");  // cut
    EXPECT_EQ(box.toPlainText(), "keep that part");
    // Characters 4 to 9 are " that"; removing them leaves "keep part" with nothing selected.
    selectRange(box, 4, 9);
    box.setSelectedText("");
    EXPECT_EQ(box.toPlainText(), "keep part");
    EXPECT_EQ(box.selectedText(), "");
}

TEST(RichTextBox, RightPressReportsAContextClickAndLeftDoesNot) {
    RichTextBox box;
    box.resize(200, 100);
    box.show();
    QSignalSpy clicked(&box, &RichTextBox::contextClicked);
    // A full left click emits nothing, while a right press alone, with no release, emits once.
    QTest::mousePress(box.viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(box.viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicked.count(), 0);
    QTest::mousePress(box.viewport(), Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicked.count(), 1);
}

// Three lists: decimal from five (written as paragraph numbering), roman from three, and decimal
// from one, whose labels Qt draws itself.
const QString kListsFromFiveThreeAndOne = QStringLiteral(
    R"({\rtf1{\*\listtable{\list{\listlevel\levelnfc2\levelstartat3{\leveltext\'02\'00.;}}\listid2})"
    R"({\list{\listlevel\levelnfc0\levelstartat1{\leveltext\'02\'00.;}}\listid3}})"
    R"({\*\listoverridetable{\listoverride\listid2\listoverridecount0\ls2})"
    R"({\listoverride\listid3\listoverridecount0\ls3}})"
    R"({\pntext 5.\tab}{\*\pn\pnlvlbody\pndec\pnstart5{\pntxta.}}\fi-360\li720 Five\par)"
    R"({\pntext 6.\tab}Six\par\pard Between\par\pard\ls2 Three\par Four\par\pard\ls3 One\par Two\par})");

TEST(RichTextBox, ListsShowTheNumberTheyStartAtAndKeepItWhenEdited) {
    RichTextBox box;
    box.resize(320, 240);
    box.setTextRTF(kListsFromFiveThreeAndOne);
    box.show();
    // Showing and processing events lays the document out, so label rectangles can be read.
    QCoreApplication::processEvents();
    // Lists only the labels the box draws itself; the decimal list from one is left to Qt, so four
    // labels come first.
    const auto labelTexts = [&] {
        QStringList texts;
        for (const platform::ListLabel& label : platform::takenOverListLabels(*box.document()))
            texts << label.text;
        return texts;
    };
    EXPECT_EQ(labelTexts(), (QStringList{"5.", "6.", "iii.", "iv."}));
    // Each label stands before its item's text, on its first line.
    QTextBlock block = box.document()->begin();
    // Labels are matched to list blocks in document order: each ends left of its item's first-line
    // text, begins inside the viewport and has its top at that line within a pixel.
    for (const platform::ListLabel& label : platform::takenOverListLabels(*box.document())) {
        while (block.isValid() && !block.textList())
            block = block.next();
        ASSERT_TRUE(block.isValid());
        const QRectF line = box.document()->documentLayout()->blockBoundingRect(block);
        const qreal textLeft =
            block.layout()->position().x() + block.layout()->lineAt(0).naturalTextRect().left();
        EXPECT_LT(label.rect.right(), textLeft) << label.text.toStdString();
        EXPECT_GT(label.rect.left(), 0) << label.text.toStdString();
        EXPECT_NEAR(label.rect.top(), line.top() + block.layout()->lineAt(0).y(), 1)
            << label.text.toStdString();
        block = block.next();
    }

    // On the screen: the label's pixels are those of its own text alone, with nothing of Qt's "1."
    // beneath.
    const QImage shown = box.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage expected(shown.size(), QImage::Format_RGB32);
    // The expected image is the base color with the labels painted alone, so any pixel that
    // differs inside a label means something else, such as Qt's own label, is drawn there.
    expected.fill(box.viewport()->palette().color(QPalette::Base));
    {
        QPainter painter(&expected);
        platform::paintListLabels(painter, *box.document(), box.palette().color(QPalette::Text));
    }
    for (const platform::ListLabel& label : platform::takenOverListLabels(*box.document())) {
        // Clipped to the image so a label reaching past the viewport reads no pixel outside it.
        const QRect cells = label.rect.toAlignedRect() & shown.rect();
        int ink = 0;
        for (int y = cells.top(); y <= cells.bottom(); ++y) {
            for (int x = cells.left(); x <= cells.right(); ++x) {
                ASSERT_EQ(shown.pixel(x, y), expected.pixel(x, y))
                    << label.text.toStdString() << " " << x << "," << y;
                // More than three dark pixels show the label was drawn at all and is not
                // background alone.
                ink += qGray(shown.pixel(x, y)) < 128 ? 1 : 0;
            }
        }
        EXPECT_GT(ink, 3) << label.text.toStdString();
    }

    // A new item typed after "Six" is seven; the start is kept and written back.
    box.setFocus();
    // Block 1 holds "Six"; the cursor goes to its end so Return opens the next item.
    QTextCursor cursor(box.document()->findBlockByNumber(1));
    cursor.movePosition(QTextCursor::EndOfBlock);
    box.setTextCursor(cursor);
    // Keys go to whichever widget holds the focus after setFocus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), "Seven");
    EXPECT_EQ(labelTexts(), (QStringList{"5.", "6.", "7.", "iii.", "iv."}));
    const platform::RtfContent written = platform::readRtf(box.textRTF());
    // Five, Six, Seven, Between, Three, Four, One, Two: eight paragraphs.
    ASSERT_EQ(written.paragraphs.size(), 8U);
    EXPECT_EQ(written.paragraphs[2].runs.front().text, "Seven");
    // The first three items keep start 5, "Three" keeps 3 and "One" keeps 1.
    for (const int item : {0, 1, 2})
        EXPECT_EQ(written.paragraphs[std::size_t(item)].listStart, 5) << item;
    EXPECT_EQ(written.paragraphs[4].listStart, 3);
    EXPECT_EQ(written.paragraphs[6].listStart, 1);
}

TEST(RtfDocument, DocumentRoundTripKeepsTextAndFormatting) {
    QTextDocument document;
    document.setDefaultFont(QFont("Times New Roman", 12));
    platform::setDocumentRtf(&document,
                             uR"({\rtf1{\fonttbl{\f0 Times New Roman;}{\f1 Arial;}})"
                             uR"({\colortbl;\red0\green0\blue255;}\f0\fs24 a\b b\b0\par)"
                             uR"(\par\f1\fs40\cf1\i\ul\strike c \u952?\par})");
    // The empty \par makes an empty middle paragraph.
    EXPECT_EQ(document.toPlainText(), QString::fromUtf8("ab\n\nc θ"));
    const auto first = platform::documentContent(document);
    QTextDocument copy;
    copy.setDefaultFont(QFont("Times New Roman", 12));
    platform::setDocumentRtf(&copy, platform::documentRtf(document));
    // Writing with documentRtf and reading back with setDocumentRtf must give equal content.
    EXPECT_EQ(platform::documentContent(copy), first);
    // Paragraph 2 is "c θ", set in Arial after \f1.
    const auto& last = first.paragraphs.at(2).runs.at(0).format;
    EXPECT_EQ(last.fontName, "Arial");
    EXPECT_EQ(last.pointSize, 20.0);
    EXPECT_TRUE(last.italic && last.underline && last.strikethrough && !last.bold);
    EXPECT_EQ(last.color, QColor(0, 0, 255));
}

namespace {

// The note's lines as laid out: the widest, and how many there are.
struct Lines {
    double widest = 0;
    int count = 0;
};
// naturalTextWidth measures the text on each line alone, so a line wider than the viewport shows a
// word that did not break.
Lines LinesOf(QTextDocument& document) {
    Lines lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            lines.widest = std::max(lines.widest, layout->lineAt(i).naturalTextWidth());
            ++lines.count;
        }
    }
    return lines;
}

}  // namespace

// A word wider than the box breaks where the box ends, however long, and at once; words that fit
// still break between words.
TEST(RichTextBox, AWordWiderThanTheBoxBreaksAnywhere) {
    const struct {
        QString text;
        bool brokenInWords;
    } cases[] = {
        {QString(300000, QLatin1Char('a')), false},
        {QStringLiteral("abcdefghi ").repeated(30000), true},
        {QStringLiteral("a short note ") + QString(2000, QLatin1Char('b')), false},
    };
    for (const auto& c : cases) {
        QWidget row;  // a note box laid out as a row shows it: sized and filled hidden, then shown
        RichTextBox box(&row);
        // The geometry of a note in a row, 343 by 53, sized before the text is set and shown
        // afterwards.
        box.setGeometry(52, 14, 343, 53);
        const Watchdog watchdog(std::chrono::seconds(30), "a note of " + std::to_string(c.text.size()));
        box.setTextRTF(
            QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Sans Serif;}}\r\n\\pard\\f0\\fs24 ") +
            c.text + QStringLiteral("\\par\r\n}"));
        // Showing after filling lays the note out at its final width.
        row.show();
        const Lines lines = LinesOf(*box.document());
        // Every line fits the viewport, even one of 300000 letters with no space.
        EXPECT_LE(lines.widest, box.viewport()->width()) << c.text.size();
        // More than ten lines proves each text was broken, not clipped.
        EXPECT_GT(lines.count, 10) << c.text.size();
        // WordWrap is kept only while every word fits the box; one over-wide word, as after "a
        // short note ", changes the mode.
        EXPECT_EQ(box.wordWrapMode() == QTextOption::WordWrap, c.brokenInWords) << c.text.size();
    }
}

// A selection stays for the note menu's commands but is painted only while the box has the focus.
TEST(RichTextBox, TheSelectionShowsOnlyWithTheFocus) {
    QWidget window;
    // The box and the line edit are children of window, which deletes them.
    auto* box = new RichTextBox(&window);
    box->setGeometry(0, 0, 200, 80);
    box->setTextRTF(QStringLiteral("Your note here."));
    EXPECT_FALSE(box->textCursor().hasSelection()) << "a loaded note starts unselected";
    EXPECT_TRUE(box->textCursor().atStart());
    auto* elsewhere = new QLineEdit(&window);  // where the focus is meanwhile
    elsewhere->setGeometry(0, 90, 200, 20);
    box->selectAll();
    window.show();
    // The selection is made first, then the focus moves away, so the selection is kept without
    // focus.
    elsewhere->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    // Only the exact active highlight color counts as a painted selection.
    const QColor highlight = box->palette().color(QPalette::Active, QPalette::Highlight);
    const auto highlighted = [&] {
        const QImage shot = box->viewport()->grab().toImage();
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.pixelColor(x, y) == highlight) return true;
        return false;
    };
    ASSERT_FALSE(box->hasFocus());
    EXPECT_FALSE(highlighted()) << "the selection shows without the focus";
    // Unfocused, the selection is still there for the menu's commands.
    EXPECT_EQ(box->selectedText(), "Your note here.");
    window.activateWindow();
    box->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    // The platform can refuse the focus, so the painted selection is checked only when the box
    // holds it.
    if (box->hasFocus()) {
        EXPECT_TRUE(highlighted()) << "the selection is not shown with the focus";
    }
}

// A note longer than the box shows is shown cut there with a word, and given back whole until it is
// edited; a paste or an insertion that would make a note longer is refused with a word.
TEST(RichTextBox, ANoteLongerThanItsBoundIsShownCutWithAWord) {
    ScriptedPrompt prompt;
    // Five characters over the limit, one word with no space.
    const QString word(platform::kMaxNoteLength + 5, QLatin1Char('a'));
    const QString rich =
        QStringLiteral("{\\rtf1{\\fonttbl{\\f0\\fnil Arial;}}\\f0 ") + word + QStringLiteral("\\par}");
    // The same note as RTF and as plain text must behave the same.
    for (const QString& note : {rich, word}) {
        SCOPED_TRACE(note.left(6).toStdString());
        prompt.messages.clear();
        RichTextBox box;
        box.resize(343, 53);
        box.setTextRTF(note);
        // Loading raises exactly one message.
        ASSERT_EQ(prompt.messages.size(), 1u);
        EXPECT_EQ(prompt.messages.front().title, "Note too long - [Info-0006]");
        const QString shown = box.toPlainText();
        EXPECT_LE(shown.size(), platform::kMaxNoteLength);
        // The shown text is cut at most 64 characters short of the limit.
        EXPECT_GT(shown.size(), platform::kMaxNoteLength - 64);
        // Unedited, textRTF still returns the whole note.
        EXPECT_EQ(platform::readRtf(box.textRTF()).plainText(), word) << "unedited, the note is kept whole";

        box.selectAll();
        box.setSelectedText(QStringLiteral("short"));
        EXPECT_EQ(box.toPlainText(), "short");
        prompt.messages.clear();
        box.moveCursor(QTextCursor::End);
        // Both inserting the word at the end and pasting it would exceed the limit; each is
        // refused with a message and "short" remains.
        box.setSelectedText(word);
        QApplication::clipboard()->setText(word);
        box.paste();
        EXPECT_EQ(prompt.messages.size(), 2u);
        EXPECT_EQ(box.toPlainText(), "short");
    }
}
