/*
 * Drives the right-triangle solver window directly through its widgets. The fixture's Type sets
 * the five boxes, Click presses a push button by object name, and Area and RedSegments read back
 * the area label and which parts of the figure are drawn red. The tests read prompt.messages to
 * check which message boxes came up. Each test types values, presses Calculate ("Calc") or Clear
 * ("Empt"), and then checks the solved boxes, the invalid marks, the missing-input label and the
 * figure's highlight. Tests that depend on focus, visibility or layout show the window first.
 */
#include "tools/solvers/vertexa/vertexawindow.h"
#include "tests/support/enterpresses.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include "tests/support/inkbounds.h"
#include "tests/support/scripted_prompt.h"
#include "tools/common/toolwindow.h"
#include "tools/solvers/vertexa/trianglefigure.h"

namespace vertexa {
namespace {

class VertexaWindowTest : public ::testing::Test {
  protected:
    // Sets every box by index, so texts must hold one entry per box in Box order: a, b, c, angle
    // A, angle B, as the cases' literals show. An empty string clears a box, which leaves that
    // value for the solver to find.
    void Type(const BoxTexts& texts) {
        for (int i = 0; i < kBoxCount; ++i)
            window.box(static_cast<Box>(i))->setText(QString::fromStdString(texts[i]));
    }
    // Buttons are found by object name, so "Calc" and "Empt" are the names of the window's
    // Calculate and Clear buttons.
    void Click(const char* button) {
        QTest::mouseClick(window.findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
    }
    // The area label's text includes a leading space (" 6", " 0"), and the expectations compare
    // with that space.
    QString Area() const { return window.findChild<QLabel*>(QStringLiteral("Area_s"))->text(); }
    // Checks every segment index and collects the ones drawn pure red. Every other segment must be
    // pure black, so any third colour fails the test here instead of being skipped. At start only
    // kSegmentA is red, so the result is {kSegmentA}.
    std::vector<Segment> RedSegments() const {
        std::vector<Segment> red;
        for (int i = 0; i < kSegmentCount; ++i) {
            const QColor color = window.figure()->segmentColor(static_cast<Segment>(i));
            if (color == QColor(255, 0, 0))
                red.push_back(static_cast<Segment>(i));
            else
                EXPECT_EQ(color, QColor(0, 0, 0));
        }
        return red;
    }

    // Declared before window, so it is constructed first and destroyed last, spanning the window's
    // whole lifetime.
    ScriptedPrompt prompt;
    VertexaWindow window;
};

// Legs 3 and 4 give c = sqrt(9 + 16) = 5 and an area of 3·4/2 = 6. The acute angles are about
// 53.13 and 36.87 degrees, shown as 53 and 37.
TEST_F(VertexaWindowTest, CalculateFillsTheBoxesAndTheArea) {
    Type({"3", "4", "", "", ""});
    Click("Calc");
    EXPECT_EQ(window.box(kSideC)->text(), "5");
    EXPECT_EQ(window.box(kAngleA)->text(), "53");
    EXPECT_EQ(window.box(kAngleB)->text(), "37");
    EXPECT_EQ(Area(), " 6");
    EXPECT_TRUE(prompt.messages.empty());
}

// Enter (Return or the keypad's) in any of the five boxes calculates, as the Calculate button does;
// Shift+Enter does not.
TEST_F(VertexaWindowTest, EnterCalculatesFromEveryBox) {
    // The window must be shown and active so that clicks move keyboard focus into the boxes and
    // focusWidget returns them.
    window.show();
    QApplication::setActiveWindow(&window);
    // Each case gives what is typed, the box that gets Enter, a box the calculation fills, and the
    // text that box must show. For example, a = 2 with a 45-degree angle gives c = 2·√2 ≈ 2.8284,
    // and c = 10 with a 30-degree angle gives a = 5.
    const struct {
        BoxTexts typed;
        Box enterIn;
        Box solved;
        const char* shown;
    } cases[] = {
        {{"3", "4", "", "", ""}, kSideA, kSideC, "5"},
        {{"3", "4", "", "", ""}, kSideB, kSideC, "5"},
        {{"3", "", "5", "", ""}, kSideC, kSideB, "4"},
        {{"2", "", "", "45", ""}, kAngleA, kSideC, "2.8284"},
        {{"", "", "10", "", "30"}, kAngleB, kSideA, "5"},
    };
    for (const auto& c : cases) {
        // Clear comes first so the previous case's solved values are not taken as typed input.
        Click("Empt");
        for (int i = 0; i < kBoxCount; ++i) {
            // Each box is clicked and then typed into through the focus widget, so the text
            // arrives as key events. An empty string types nothing.
            QTest::mouseClick(window.box(static_cast<Box>(i)), Qt::LeftButton);
            QTest::keyClicks(QApplication::focusWidget(), QString::fromStdString(c.typed[i]));
        }
        QTest::mouseClick(window.box(c.enterIn), Qt::LeftButton);
        // Stops the case if the click did not focus the box, because the Enter keys below go to
        // the focus widget.
        ASSERT_EQ(QApplication::focusWidget(), window.box(c.enterIn));
        // Shift+Enter must leave the solved box empty, which shows the shifted keys do not
        // calculate.
        enterpresses::PressShiftedEnters(QApplication::focusWidget());
        EXPECT_EQ(window.box(c.solved)->text(), "") << c.enterIn;
        // Even Box values get Return and odd ones get the keypad's Enter. Sides a and c and angle
        // B get Return; side b and angle A get keypad Enter.
        if (c.enterIn % 2 == 0) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        } else {
            enterpresses::PressKeypadEnter(QApplication::focusWidget());
        }
        EXPECT_EQ(window.box(c.solved)->text(), c.shown) << c.enterIn;
    }
}

// Each case has a hypotenuse no longer than a leg. It must raise exactly one Ok-only box with no
// icon, mark c invalid, solve nothing and leave the area at 0.
TEST_F(VertexaWindowTest, HypotenuseNotLongerThanTheGivenLegIsRefusedInRedWithAMessage) {
    const struct {
        BoxTexts typed;
        const char* message;
    } cases[] = {
        {{"5", "", "3", "", ""}, "The hypotenuse c must be longer than side a."},
        {{"", "5", "4", "", ""}, "The hypotenuse c must be longer than side b."},
    };
    for (const auto& c : cases) {
        // Cleared per case, so the count of one applies to this case's Calculate alone.
        prompt.messages.clear();
        Type(c.typed);
        Click("Calc");
        ASSERT_EQ(prompt.messages.size(), 1u);
        EXPECT_EQ(prompt.messages[0].title, "Vertexa");
        EXPECT_EQ(prompt.messages[0].text, c.message);
        EXPECT_EQ(prompt.messages[0].icon, platform::PromptIcon::None);
        EXPECT_EQ(prompt.messages[0].buttons, platform::PromptButtons::Ok);
        EXPECT_TRUE(tools::IsMarkedInvalid(*window.box(kSideC)));
        EXPECT_EQ(window.box(kAngleA)->text(), "") << "nothing solved";
        EXPECT_EQ(Area(), " 0");
    }
}

// An angle of 95 degrees cannot be an acute angle of a right triangle. Angle A is marked while
// side a is not, nothing is solved, and no box appears: unusable input is shown by the mark alone.
TEST_F(VertexaWindowTest, UnusableBoxesStayRedUntilTheNextCalculateOrClear) {
    Type({"1", "", "", "95", ""});
    Click("Calc");
    EXPECT_TRUE(tools::IsMarkedInvalid(*window.box(kAngleA)));
    EXPECT_FALSE(tools::IsMarkedInvalid(*window.box(kSideA)));
    EXPECT_EQ(window.box(kSideB)->text(), "") << "nothing solved";
    EXPECT_EQ(Area(), " 0");
    EXPECT_TRUE(prompt.messages.empty());

    // Only angle A changes and side a keeps 1, so a = 1 with A = 45 gives b = 1, and this
    // Calculate removes the old mark.
    window.box(kAngleA)->setText(QStringLiteral("45"));
    Click("Calc");
    EXPECT_FALSE(tools::IsMarkedInvalid(*window.box(kAngleA)));
    EXPECT_EQ(window.box(kSideB)->text(), "1");

    // A negative side is marked too. Clear must then empty every box and remove every mark.
    Type({"-1", "2", "", "", ""});
    Click("Calc");
    EXPECT_TRUE(tools::IsMarkedInvalid(*window.box(kSideA)));
    Click("Empt");
    for (int i = 0; i < kBoxCount; ++i) {
        EXPECT_EQ(window.box(static_cast<Box>(i))->text(), "");
        EXPECT_FALSE(tools::IsMarkedInvalid(*window.box(static_cast<Box>(i))));
    }
}

// At start side a's segment is lit. Each enter event moves the highlight, and the right-angle
// label lights both strokes of its mark.
TEST_F(VertexaWindowTest, PointerOverABoxOrTheRightAngleHighlightsItsPart) {
    EXPECT_EQ(RedSegments(), std::vector<Segment>{kSegmentA}) << "side a at start";
    const struct {
        QWidget* widget;
        std::vector<Segment> red;
    } cases[] = {
        {window.box(kSideB), {kSegmentB}},
        {window.box(kSideC), {kSegmentC}},
        {window.box(kAngleA), {kAngleMarkA}},
        {window.box(kAngleB), {kAngleMarkB}},
        {window.findChild<QLabel*>(QStringLiteral("L_A_B")), {kRightMarkTop, kRightMarkSide}},
        {window.box(kSideA), {kSegmentA}},
    };
    for (const auto& c : cases) {
        // The enter event is sent straight to the widget, so no real pointer movement is involved.
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QCoreApplication::sendEvent(c.widget, &enter);
        EXPECT_EQ(RedSegments(), c.red) << c.widget->objectName().toStdString();
    }
    // Moving over the label after another part was lit lights the right angle again.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(window.box(kSideC), &enter);
    // A mouse move over the label, not only an enter, must light the right angle again after side
    // c was lit.
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(window.findChild<QLabel*>(QStringLiteral("L_A_B")), &move);
    EXPECT_EQ(RedSegments(), (std::vector<Segment>{kRightMarkTop, kRightMarkSide}));
}

// With nothing to solve, the window says what is missing between the boxes and the area; a tiny
// triangle shows its lengths and area in exponent form, whole.
TEST_F(VertexaWindowTest, SaysWhatIsMissingAndShowsTinyLengths) {
    // Shown because the label's isVisible and the window's layout geometry are checked below.
    window.show();
    auto* missing = window.findChild<QLabel*>(QStringLiteral("lblMissing"));
    ASSERT_NE(missing, nullptr);
    // Two angles and no side: the label names what is missing, the area stays 0, and CutLabels
    // must report no label cut.
    Type({"", "", "", "30", "60"});
    Click("Calc");
    EXPECT_EQ(missing->text(), "Type a side too: angles alone give no lengths.");
    EXPECT_EQ(Area(), " 0");
    EXPECT_TRUE(missing->isVisible());
    EXPECT_EQ(CutLabels(window), "");
    // The missing-input label must lie between the boxes and the area: below side c's box and
    // above the area label.
    const QRect area = window.findChild<QLabel*>(QStringLiteral("Area_s"))->geometry();
    EXPECT_LT(missing->geometry().bottom(), area.top());
    EXPECT_GT(missing->geometry().top(), window.box(kSideC)->geometry().bottom());
    EXPECT_TRUE(prompt.messages.empty());

    // c = 1 with angle B = 0.001 degrees gives a ≈ 0.001·π/180 = 1.7453E-05. With b ≈ 1, the area
    // is a·b/2 ≈ 8.7266E-06. Both are shown in exponent form, and a successful solve empties the
    // missing label.
    Type({"", "", "1", "", "0.001"});
    Click("Calc");
    EXPECT_EQ(missing->text(), "");
    EXPECT_EQ(window.box(kSideA)->text(), "1.7453E-05");
    EXPECT_EQ(Area(), " 8.7266E-06");
    EXPECT_EQ(CutLabels(window), "");

    // A lone angle fills the label again, so Clear can be seen to empty it.
    Type({"", "", "", "30", ""});
    Click("Calc");
    EXPECT_FALSE(missing->text().isEmpty());
    Click("Empt");
    EXPECT_EQ(missing->text(), "") << "Clear clears what was missing";
}

// CutLabels is checked both before any input and after a solve, when the boxes and the area hold
// longer text.
TEST_F(VertexaWindowTest, LabelsAreShownWhole) {
    EXPECT_EQ(CutLabels(window), "");
    Type({"3", "4", "", "", ""});
    Click("Calc");
    EXPECT_EQ(CutLabels(window), "");
}

}  // namespace
}  // namespace vertexa
