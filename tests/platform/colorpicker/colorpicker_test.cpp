/*
 * Tests the colour picker widget and its OLE colour conversions: both directions of the
 * conversion, when colorChanged fires, a click that takes its colour from a scripted prompt, and
 * the focus signal.
 */
#include "platform/colorpicker/colorpicker.h"

#include "tests/support/scripted_prompt.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using platform::ColorPicker;

TEST(OleColor, RedSitsInTheLowByte) {
    struct Case {
        qint32 ole;
        QColor color;
    };
    // The OLE value puts red in the low byte and blue in the high byte: 0x204080 is red 0x80,
    // green 0x40, blue 0x20.
    const Case cases[] = {
        {0x0000FF, QColor(255, 0, 0)}, {0x00FF00, QColor(0, 255, 0)},
        {0xFF0000, QColor(0, 0, 255)}, {0xFFFFFF, QColor(255, 255, 255)},
        {0x000000, QColor(0, 0, 0)},   {0x204080, QColor(0x80, 0x40, 0x20)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::oleToColor(c.ole), c.color) << c.ole;
        EXPECT_EQ(platform::colorToOle(c.color), c.ole) << c.ole;
    }
}

TEST(ColorPicker, ChangeSignalFiresOnlyWhenTheColourChanges) {
    ColorPicker picker;
    QSignalSpy changed(&picker, &ColorPicker::colorChanged);
    picker.setColor(0x00FF00);
    // Setting the same value again emits nothing, so the spy counts one.
    picker.setColor(0x00FF00);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<qint32>(), 0x00FF00);
    EXPECT_EQ(picker.color(), 0x00FF00);
    // The base colour is only kept: it neither shows nor signals.
    picker.setBaseColor(0x123456);
    EXPECT_EQ(picker.baseColor(), 0x123456);
    EXPECT_EQ(changed.count(), 1);
}

TEST(ColorPicker, ClickAsksForAColourAndCancelChangesNothing) {
    ScriptedPrompt prompt;
    // The prompt's answers are queued: the first click gets blue, the second gets a cancel.
    prompt.colors.push_back(QColor(0, 0, 255));
    prompt.colors.push_back(std::nullopt);
    ColorPicker picker;
    picker.setText("3");
    picker.resize(picker.sizeHint());
    picker.show();
    QSignalSpy changed(&picker, &ColorPicker::colorChanged);

    QTest::mouseClick(&picker, Qt::LeftButton);
    // Pure blue reads as 0xFF0000 in OLE order.
    EXPECT_EQ(picker.color(), 0xFF0000);
    EXPECT_EQ(changed.count(), 1);

    QTest::mouseClick(&picker, Qt::LeftButton);
    EXPECT_EQ(picker.color(), 0xFF0000);
    EXPECT_EQ(changed.count(), 1);
    // Both answers were used up, so each click asked exactly once.
    EXPECT_TRUE(prompt.colors.empty());

    picker.hide();
    EXPECT_TRUE(picker.isHidden());
}

TEST(ColorPicker, ReportsTheFocus) {
    ColorPicker picker;
    picker.show();
    QSignalSpy focused(&picker, &ColorPicker::focusReceived);
    // The window is activated first so that the focus event is delivered; processEvents then
    // delivers it.
    picker.activateWindow();
    picker.setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(focused.count(), 1);
}
