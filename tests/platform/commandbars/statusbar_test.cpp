/*
 * Checks the status bar's panes and how their widgets report to the handlers set on the command
 * bars. The fixture adds a text pane 9000, a text pane 9001 made a button and a slider pane 9003
 * over 1 to 7 starting at 2. It then installs handlers that log each clicked pane id and each
 * slider event into its own vectors. The slider handler, not the pane, decides the new value, so
 * the tests drive the Qt widgets directly and compare both the logged codes and the value the pane
 * ends with.
 */
#include "platform/commandbars/statusbar.h"
#include "platform/commandbars/commandbars.h"
#include "platform/commandbars/scrollcode.h"
#include "platform/commandbars/statuspane.h"
#include "tests/platform/commandbars/barsfixture.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QSlider>
#include <QToolButton>

#include <algorithm>
#include <optional>
#include <stdexcept>

using platform::ScrollCode;
using platform::StatusPane;

namespace {

// Each row pairs a Qt slider action with its expected code and that code's integer value; the
// value is compared only when a code exists, so SliderNoAction only has to map to no code at all.
TEST(ScrollCodeTest, QtSliderActionsMapToTheScrollNotificationCodes) {
    struct Case {
        QAbstractSlider::SliderAction action;
        std::optional<ScrollCode> code;
        int value;
    };
    const Case cases[] = {
        {QAbstractSlider::SliderSingleStepSub, ScrollCode::LineLeft, 0},
        {QAbstractSlider::SliderSingleStepAdd, ScrollCode::LineRight, 1},
        {QAbstractSlider::SliderPageStepSub, ScrollCode::PageLeft, 2},
        {QAbstractSlider::SliderPageStepAdd, ScrollCode::PageRight, 3},
        {QAbstractSlider::SliderMove, ScrollCode::ThumbTrack, 5},
        {QAbstractSlider::SliderToMinimum, ScrollCode::Left, 6},
        {QAbstractSlider::SliderToMaximum, ScrollCode::Right, 7},
        {QAbstractSlider::SliderNoAction, std::nullopt, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::scrollCodeFor(c.action), c.code) << c.action;
        if (c.code) {
            EXPECT_EQ(static_cast<int>(*c.code), c.value);
        }
    }
}

class StatusBarTest : public BarsFixture {
  protected:
    void SetUp() override {
        BarsFixture::SetUp();
        platform::StatusBar* status = bars->statusBar();
        ready = status->addTextPane(9000, "Ready...");
        replot = status->addTextPane(9001, "Replot", true);
        replot->setButton(true);
        // The arguments are the id, minimum, maximum and starting value, as the range test below
        // confirms: 1, 7 and 2.
        thickness = status->addSliderPane(9003, 1, 7, 2);
        thickness->setToolTip("Plot Thickness");
        // These two texts end up on the minus and plus tool buttons of the slider pane.
        thickness->setStepToolTips("Tickness -", "Tickness +");
        bars->setPaneClickHandler([this](StatusPane& pane) { clicked.push_back(pane.id()); });
        // A handler in the manner of the main window: steps of one, the thumb's position taken as
        // it is, anything else keeps the value.
        bars->setSliderPaneHandler([this](StatusPane& pane, ScrollCode code, int pos) {
            // The event is logged before the value is worked out, so codes that leave the value
            // alone, such as a page step or a minus at 1, still appear in the log.
            events.push_back({pane.id(), code, pos});
            int value = pane.value();
            switch (code) {
                case ScrollCode::LineLeft:
                    // Clamped at the range's ends: from 1, a step left gives max(0, 1) = 1.
                    value = std::max(value - 1, 1);
                    break;
                case ScrollCode::LineRight:
                    value = std::min(value + 1, 7);
                    break;
                case ScrollCode::ThumbTrack:
                    value = pos;
                    break;
                case ScrollCode::Right:
                    value = 7;
                    break;
                default:
                    break;
            }
            // Set on every event, even when unchanged; this pulls the slider back after a page
            // step has moved it. Values set this way raise no further event, so the handler does
            // not re-enter.
            pane.setValue(value);
        });
    }

    struct Event {
        int id;
        ScrollCode code;
        int pos;
    };

    StatusPane* ready = nullptr;
    StatusPane* replot = nullptr;
    StatusPane* thickness = nullptr;
    std::vector<int> clicked;
    std::vector<Event> events;
};

TEST_F(StatusBarTest, PanesByIdWithTheirTextsAndRanges) {
    EXPECT_EQ(bars->statusBar()->pane(9001), replot);
    EXPECT_EQ(bars->statusBar()->pane(9002), nullptr);
    ready->setText("Plotting...");
    EXPECT_EQ(ready->widget()->findChild<QLabel*>()->text(), "Plotting...");
    EXPECT_EQ(thickness->minimum(), 1);
    EXPECT_EQ(thickness->maximum(), 7);
    EXPECT_EQ(thickness->slider()->value(), 2);
    thickness->setText("Thickness");
    EXPECT_EQ(thickness->widget()->findChild<QLabel*>()->text(), "Thickness");
    thickness->setValue(9);  // a loaded value beyond the range is held at its end
    EXPECT_EQ(thickness->value(), 7);
    EXPECT_EQ(thickness->slider()->value(), 7);
    EXPECT_TRUE(events.empty()) << "values set by the program raise no event";
}

// The press carries the left button in its button state and the release carries none, as a real
// click would; both go straight to the label inside the replot pane's widget.
TEST_F(StatusBarTest, ClickingATextPaneReportsIt) {
    QLabel* label = replot->widget()->findChild<QLabel*>();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), label->mapToGlobal(QPointF(2, 2)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), label->mapToGlobal(QPointF(2, 2)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(label, &press);
    QCoreApplication::sendEvent(label, &release);
    EXPECT_EQ(clicked, std::vector<int>{9001});
    clicked.clear();

    // Clicking in code reports the text panes 9001 and 9000 but nothing for the slider pane.
    replot->click();
    ready->click();
    thickness->click();
    EXPECT_EQ(clicked, (std::vector<int>{9001, 9000}));
}

// Trace from 2: a single step right gives LineRight and 3; moving the slider position gives
// ThumbTrack with 6; a page step left is logged but kept at 6; jumping to the maximum gives Right
// and 7, four events in all.
TEST_F(StatusBarTest, SliderMovesReportTheirCodeAndTheHandlerDecidesTheValue) {
    QSlider* slider = thickness->slider();
    slider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(thickness->value(), 3);
    slider->setSliderPosition(6);  // dragging the thumb
    EXPECT_EQ(thickness->value(), 6);
    // The handler keeps the value on a page step: the slider returns to it.
    slider->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(thickness->value(), 6);
    EXPECT_EQ(slider->value(), 6);
    EXPECT_EQ(slider->sliderPosition(), 6);
    slider->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(slider->value(), 7);

    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].code, ScrollCode::LineRight);
    EXPECT_EQ(events[1].code, ScrollCode::ThumbTrack);
    EXPECT_EQ(events[1].pos, 6);
    EXPECT_EQ(events[2].code, ScrollCode::PageLeft);
    EXPECT_EQ(events[3].code, ScrollCode::Right);
    EXPECT_EQ(events[3].id, 9003);
}

// From 2, the first minus gives 1, the second is clamped at 1 and plus returns to 2, each step
// logged.
TEST_F(StatusBarTest, MinusAndPlusButtonsStepTheSlider) {
    auto* minus = thickness->widget()->findChild<QToolButton*>("StatusSliderMinus");
    auto* plus = thickness->widget()->findChild<QToolButton*>("StatusSliderPlus");
    ASSERT_TRUE(minus && plus);
    EXPECT_EQ(minus->toolTip(), "Tickness -");
    EXPECT_EQ(plus->toolTip(), "Tickness +");
    minus->click();
    minus->click();  // at the end of the range: the handler keeps 1
    plus->click();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].code, ScrollCode::LineLeft);
    EXPECT_EQ(events[1].code, ScrollCode::LineLeft);
    EXPECT_EQ(events[2].code, ScrollCode::LineRight);
    EXPECT_EQ(thickness->value(), 2);
}

// Both handlers throw; their messages land in the fixture's error list in order, and the slider
// value stays at 2 because no handler set it.
TEST_F(StatusBarTest, FailingPaneHandlersAreReported) {
    bars->setPaneClickHandler([](StatusPane&) { throw std::runtime_error("Replot failed"); });
    bars->setSliderPaneHandler([](StatusPane&, ScrollCode, int) { throw std::runtime_error("Bad value"); });
    replot->click();
    thickness->slider()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(errors, (std::vector<QString>{"Replot failed", "Bad value"}));
    EXPECT_EQ(thickness->value(), 2);
}

}  // namespace
