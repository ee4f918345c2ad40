/*
 * Tests the formula editor widget and the layout that typesets its markup. A corpus of markups,
 * well formed and broken, is checked for exact round trips, drawing and layout bounds. The editing
 * tests send keys and clicks and compare the resulting markup, caret position and change signals.
 * Symbol names such as "q..symb" and two-unit UTF-16 characters act as single units for the caret
 * and for deletion. The layout tests check caret lines, click positions and the placement of
 * exponents, and the last test checks that typesetting happens only when a size is asked for.
 */
#include "platform/mathedit/mathedit.h"

#include "platform/mathedit/formulalength.h"
#include "platform/mathedit/mathlayout.h"
#include "tests/support/scripted_prompt.h"

#include <QImage>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using platform::MathEdit;

namespace {

// Markup as the program's rows, dialogs and project files hold it.
const char* const kMarkups[] = {
    "",
    "y=2*q..symb",
    "r=q..symb",
    "y=[x]+1",
    "[x]+1",
    "[x,y;1,2;3,4]",
    "[x,y;,]",
    "[r,q..symb;,]",
    "command==>[showgrid]",
    "command==>[ hidegrid ]",
    "command==>showgrid",
    "command==>[]",
    "declare(y=x^2,domain(x,0,5,0))",
    "declare(y=x,(domain(x,0,5,0)) and (domain(x,1,2,1)))",
    "y=declare(x^2,domain(x,0,5,0))",
    "declare(y=x^2,x>0)",
    "declare(y=xlog(x,2),x>1)",
    "declare(x^2,x>0)",
    "declare(r=2q..symb,domain(q..symb,0,pi,0))",
    "declare(y=x,domain(x,1,5,0))",
    "declare(y=x,(domain(x,0,1,0)) and (domain(x,2,3,0)))",
    "declare(y=x,x>0 and x<5)",
    "declare(y=x^2,x<=5)",
    "declare(y=[x],domain(x,0,5,0))",
    "[x,y;1,2]",
    "command==>[enterfullscreen]",
    "command==>[ShowGrid]",
    "2*f..var..symb+q..symb",
    "y=x^]",
    "z=x+y",
    "  y = x  ",
    "y=sqrt(x",
    "a\r\nb",
    "y=x²😀",
};

// Returns at the first pixel that differs from the background, so only a blank image scans every
// pixel.
bool hasInk(const QImage& image, const QColor& background) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != background) return true;
        }
    }
    return false;
}

}  // namespace

// The text comes back exactly as set, with spaces, CR LF and unbalanced brackets included.
TEST(MathEdit, TextIsTheMarkupByteForByte) {
    MathEdit editor;
    for (const char* markup : kMarkups) {
        const QString text = QString::fromUtf8(markup);
        editor.setText(text);
        EXPECT_EQ(editor.text(), text) << markup;
    }
}

// Only real changes fire: the first setText does, the repeat with the same text does not, and the
// clearing does; the tag calls add none, so there are two signals.
TEST(MathEdit, ChangeSignalFiresForTheProgramsOwnChangesOnly) {
    MathEdit editor;
    QSignalSpy changed(&editor, &MathEdit::textChanged);
    editor.setTag("NOT");
    editor.setText("y=x");
    editor.setText("y=x");
    editor.setTag("");
    editor.setText("");
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(0).at(0).toString(), "y=x");
    EXPECT_EQ(editor.tag(), "");
}

TEST(MathEdit, EveryFormIsDrawn) {
    MathEdit editor;
    editor.resize(600, 80);
    const QColor background = editor.palette().color(QPalette::Base);
    for (const char* markup : kMarkups) {
        editor.setText(QString::fromUtf8(markup));
        const QImage image = editor.grab().toImage();
        // Markup that is empty after trimming must draw nothing and all other markup something; "
        // y = x  " counts as nonempty.
        EXPECT_EQ(hasInk(image, background), editor.text().trimmed().size() > 0) << markup;
    }
}

TEST(MathEdit, TypingEditsTheMarkupAtTheCaret) {
    MathEdit editor;
    editor.show();
    editor.setFocus();
    QSignalSpy changed(&editor, &MathEdit::textChanged);
    QTest::keyClicks(&editor, "y=x^2");
    EXPECT_EQ(editor.text(), "y=x^2");
    // Each of the five keys makes one change.
    EXPECT_EQ(changed.count(), 5);

    editor.setText("y=2*q..symb");
    // setText leaves the caret at the end, 11 here.
    EXPECT_EQ(editor.cursorPosition(), 11);
    QTest::keyClick(&editor, Qt::Key_Backspace);  // a symbol name goes as one
    EXPECT_EQ(editor.text(), "y=2*");
    QTest::keyClicks(&editor, "x");
    QTest::keyClick(&editor, Qt::Key_Home);
    QTest::keyClick(&editor, Qt::Key_Delete);
    EXPECT_EQ(editor.text(), "=2*x");
    QTest::keyClicks(&editor, "r");
    EXPECT_EQ(editor.text(), "r=2*x");

    editor.setText("q..symb+1");
    editor.setCursorPosition(0);
    QTest::keyClick(&editor, Qt::Key_Right);
    // Right from 0 jumps over the whole seven-unit name.
    EXPECT_EQ(editor.cursorPosition(), 7);
    QTest::keyClick(&editor, Qt::Key_Left);
    EXPECT_EQ(editor.cursorPosition(), 0);
    QTest::keyClick(&editor, Qt::Key_Delete);
    EXPECT_EQ(editor.text(), "+1");
    // The caret never stands inside a symbol name.
    editor.setText("q..symb");
    editor.setCursorPosition(3);
    // Position 3 falls inside the name and snaps back to its start.
    EXPECT_EQ(editor.cursorPosition(), 0);
    QTest::keyClick(&editor, Qt::Key_End);
    EXPECT_EQ(editor.cursorPosition(), 7);
    // Units are read from the start, as the formula is: here the name is "q..symb", not "b..symb".
    editor.setText("q..symb..symb");
    editor.setCursorPosition(7);
    // The first name ends at 7, so 7 is a boundary and is kept; the Backspace then removes the
    // seven units before it.
    EXPECT_EQ(editor.cursorPosition(), 7);
    QTest::keyClick(&editor, Qt::Key_Backspace);
    EXPECT_EQ(editor.text(), "..symb");
    // Typing a letter before "..symb" makes a symbol name: the caret goes behind it.
    QTest::keyClick(&editor, Qt::Key_Home);
    QTest::keyClicks(&editor, "q");
    EXPECT_EQ(editor.cursorPosition(), 7);
}

// A character outside the basic plane is two UTF-16 code units; the caret never stands between them.
TEST(MathEdit, ACharacterOfTwoCodeUnitsIsOneUnit) {
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString high = smile.left(1);
    // Sends the text the way an input method would, with no key code.
    const auto type = [](MathEdit& editor, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&editor, &press);
    };
    MathEdit editor;
    editor.show();
    editor.setFocus();

    editor.setText("x" + smile + "y");
    editor.setCursorPosition(2);  // between the halves
    // A position between the halves moves to before the character, to 1.
    EXPECT_EQ(editor.cursorPosition(), 1);
    QTest::keyClick(&editor, Qt::Key_Right);
    // One step right crosses both units, from 1 to 3.
    EXPECT_EQ(editor.cursorPosition(), 3);
    QTest::keyClick(&editor, Qt::Key_Left);
    EXPECT_EQ(editor.cursorPosition(), 1);
    QTest::keyClick(&editor, Qt::Key_Delete);
    EXPECT_EQ(editor.text(), "xy");

    editor.setText("x" + smile);
    QTest::keyClick(&editor, Qt::Key_Backspace);
    EXPECT_EQ(editor.text(), "x");
    type(editor, smile);
    EXPECT_EQ(editor.text(), "x" + smile);
    EXPECT_EQ(editor.cursorPosition(), 3);
    // A stray half is no character: typing it changes nothing.
    type(editor, high);
    type(editor, smile.right(1) + "1");
    // The lone high half is dropped, and from the second piece only the low half is; the "1" is
    // kept.
    EXPECT_EQ(editor.text(), "x" + smile + "1");

    // A half that stands alone in the markup is a unit of its own.
    editor.setText("a" + high + "b");
    editor.setCursorPosition(3);
    QTest::keyClick(&editor, Qt::Key_Left);
    // With the lone half at 1, one step left from 3 lands on 2, and Backspace removes the half
    // alone.
    EXPECT_EQ(editor.cursorPosition(), 2);
    QTest::keyClick(&editor, Qt::Key_Backspace);
    EXPECT_EQ(editor.text(), "ab");
}

// Retyping a formula over Select All replaces it, not appends to it ("y=sin(xy=1/x").
TEST(MathEdit, SelectAllThenTypingOrDeletingReplacesTheWholeFormula) {
    MathEdit editor;
    editor.show();
    editor.setFocus();
    editor.setText("y=sin(x)");
    QSignalSpy changed(&editor, &MathEdit::textChanged);
    QTest::keyClick(&editor, Qt::Key_A, Qt::ControlModifier);
    // Select All only selects; the markup is untouched.
    EXPECT_EQ(editor.selectedText(), "y=sin(x)");
    EXPECT_EQ(editor.text(), "y=sin(x)");
    QTest::keyClicks(&editor, "y=1/x");
    EXPECT_EQ(editor.text(), "y=1/x");
    EXPECT_EQ(changed.count(), 5);  // one change per key: the first replaces the selection at once

    for (const Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete}) {
        editor.setText("y=q..symb");
        QTest::keyClick(&editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&editor, key);
        // With everything selected, either key clears the markup, symbol name included.
        EXPECT_EQ(editor.text(), "") << key;
    }

    // Moving the caret ends the selection: the next key types at the caret.
    editor.setText("x+1");
    QTest::keyClick(&editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&editor, Qt::Key_End);
    EXPECT_FALSE(editor.hasSelectedText());
    QTest::keyClicks(&editor, "0");
    EXPECT_EQ(editor.text(), "x+10");
}

// Typing stops at the longest formula with a message; a selection typed over still takes a key.
TEST(MathEdit, TypingStopsAtTheLongestFormula) {
    ScriptedPrompt prompt;
    MathEdit editor;
    editor.show();
    editor.setFocus();
    // One below the limit, so the "+" fits and the "1" is refused with one message.
    editor.setText(QString(platform::kMaxFormulaLength - 1, QLatin1Char('x')));
    QTest::keyClicks(&editor, "+1");
    EXPECT_EQ(editor.text().size(), platform::kMaxFormulaLength);
    EXPECT_TRUE(editor.text().endsWith(QLatin1String("x+")));
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages.front().title, "Formula too long - [Info-0005]");
    EXPECT_EQ(prompt.messages.front().text, "A formula holds at most 100000 characters.");

    QTest::keyClick(&editor, Qt::Key_A, Qt::ControlModifier);
    // Typing over the selection shortens the markup, so the key goes through with no further
    // message.
    QTest::keyClicks(&editor, "y");
    EXPECT_EQ(editor.text(), "y");
    EXPECT_EQ(prompt.messages.size(), 1u);
}

TEST(MathEdit, ReadOnlyEditorIgnoresTyping) {
    MathEdit editor;
    editor.setReadOnly(true);
    editor.show();
    editor.setFocus();
    editor.setText("x");
    QTest::keyClicks(&editor, "abc");
    QTest::keyClick(&editor, Qt::Key_Backspace);
    EXPECT_EQ(editor.text(), "x");
}

TEST(MathEdit, TellsItsOwnerWhenItTakesTheFocus) {
    MathEdit editor;
    editor.show();
    QSignalSpy focused(&editor, &MathEdit::focusReceived);
    editor.activateWindow();
    editor.setFocus(Qt::MouseFocusReason);
    // Focus arrives through the event loop, so events are processed before counting.
    QCoreApplication::processEvents();
    EXPECT_EQ(focused.count(), 1);
}

TEST(MathEdit, ClickPlacesTheCaret) {
    MathEdit editor;
    editor.resize(400, 60);
    editor.show();
    editor.setText("y=x+1");
    QTest::mouseClick(&editor, Qt::LeftButton, {}, QPoint(2, 30));
    // A click at the far left gives position 0, and one past the end of "y=x+1" gives 5, its
    // length.
    EXPECT_EQ(editor.cursorPosition(), 0);
    QTest::mouseClick(&editor, Qt::LeftButton, {}, QPoint(390, 30));
    EXPECT_EQ(editor.cursorPosition(), 5);
}

TEST(MathEdit, SizeFollowsTheContent) {
    MathEdit editor;
    editor.setText("x");
    const QSize small = editor.sizeHint();
    editor.setText("x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x");
    EXPECT_GT(editor.sizeHint().width(), small.width());
    editor.setText("x^(x^(x^2))+sqrt(sqrt(x))");
    // Nested exponents and roots make the formula taller than a single x.
    EXPECT_GT(editor.sizeHint().height(), small.height());

    editor.setAutoResize(true);
    editor.setText("y=x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x");
    // With auto-resize on, setting the text resizes the widget to its size hint.
    EXPECT_EQ(editor.size(), editor.sizeHint());
}

TEST(MathLayout, CaretAndClicksStayInsideTheFormula) {
    for (const char* markup : kMarkups) {
        const QString text = QString::fromUtf8(markup);
        const platform::MathLayout layout(text, QFont("Serif", 12));
        const QRectF box(QPointF(0, 0), layout.size());
        for (int position = 0; position <= text.size(); ++position) {
            const QLineF caret = layout.caretLine(position);
            // Both ends of the caret line must lie within the layout's box, allowing half a pixel.
            EXPECT_TRUE(box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(caret.p1()))
                << markup << " at " << position;
            EXPECT_TRUE(box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(caret.p2()))
                << markup << " at " << position;
        }
        // Clicks from 10 pixels before the start to 10 past the end still map into the range 0 to
        // the text length.
        for (double x = -10; x < layout.size().width() + 10; x += 3) {
            const int position = layout.positionAt(x);
            EXPECT_GE(position, 0);
            EXPECT_LE(position, text.size());
        }
    }
}

TEST(MathLayout, CaretWalksLeftToRightThroughPlainText) {
    const platform::MathLayout layout(u"ab+12=c", QFont("Serif", 14));
    double previous = -1;
    for (int position = 0; position <= 7; ++position) {
        const double x = layout.caretLine(position).x1();
        EXPECT_GT(x, previous) << position;
        previous = x;
        // Clicking at a caret's x maps back to that same position, so carets and clicks agree.
        EXPECT_EQ(layout.positionAt(x), position);
    }
    EXPECT_EQ(layout.reading(), "ab+12=c");
}

TEST(MathLayout, ClicksNeverLandBetweenTheHalvesOfACharacter) {
    const QString text = QString::fromUtf8("command==>[\xF0\x9F\x98\x80\xF0\x9D\x91\xA5]");
    const platform::MathLayout layout(text, QFont("Serif", 14));
    for (double x = 0; x < layout.size().width(); x += 0.5) {
        const int position = layout.positionAt(x);
        // A low surrogate at the position would mean the caret sits between the halves of a
        // character.
        EXPECT_FALSE(text[position].isLowSurrogate()) << position;
    }
}

TEST(MathLayout, AnExponentOfAnExponentSitsClearlyHigher) {
    const QFont font("Serif", 20);
    const platform::MathLayout chain(u"x^2^3", font);
    const QLineF second = chain.caretLine(2);  // before the 2
    const QLineF third = chain.caretLine(4);   // before the 3
    // The 3 stands at least a third of the 2's height above it, so x^2^3 does not read as x^23.
    EXPECT_LT(third.y2(), second.y2() - second.length() / 3) << second.y2() << " " << third.y2();
}

TEST(MathLayout, AnExponentKeepsClearOfAnItalicLetter) {
    const QFont font("Serif", 20);
    // The extra room the layout puts after a base when an exponent follows: the caret right after
    // the base minus the width of the base alone.
    const auto gapAfter = [&font](const char16_t* base, const char16_t* raised) {
        return platform::MathLayout(raised, font).caretLine(1).x1() -
               platform::MathLayout(base, font).size().width();
    };
    // An italic x must get more than a pixel more room than the upright digit 1.
    EXPECT_GT(gapAfter(u"x", u"x^2"), gapAfter(u"1", u"1^2") + 1.0);
}

// A formula is typeset when something needs it, not when it is set; its size outlives the pieces.
TEST(MathEdit, TypesetsWhenItsSizeIsNeeded) {
    platform::MathEdit editor;
    editor.setText("y=x^2^3");
    // Setting the text alone does not typeset.
    EXPECT_FALSE(editor.measured());
    const QSize tall = editor.sizeHint();
    EXPECT_TRUE(editor.measured());
    // Releasing the pieces keeps the measured size, so the hint stays the same.
    editor.releaseTypesetting();
    EXPECT_TRUE(editor.measured());
    EXPECT_EQ(editor.sizeHint(), tall);
    editor.setText("y=x");
    // New text drops the old measurement.
    EXPECT_FALSE(editor.measured());
    EXPECT_LT(editor.sizeHint().height(), tall.height());
}
