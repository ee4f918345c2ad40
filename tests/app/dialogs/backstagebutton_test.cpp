/*
 * Checks a widget that shows an icon, a bold title and a grey, word-wrapped description. The tests
 * cover the fonts, colour and margins of its two labels and the layout margins that leave room for
 * the icon. They also check that a click on the description label, or on the button's bare margin,
 * emits the button's clicked signal.
 */
#include "app/dialogs/backstagebutton.h"

#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using dialogs::BackstageButton;

// A 32 x 32 solid pixmap, so the icon width that the left margin has to clear is known to be 32.
QIcon SquareIcon() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::blue);
    return QIcon(pixmap);
}

TEST(BackstageButton, ShowsABoldTitleOverAGreyWrappedLine) {
    BackstageButton button(SquareIcon(), QStringLiteral("Save as PNG"),
                           QStringLiteral("High quality format with transparency"));
    EXPECT_EQ(button.title(), QStringLiteral("Save as PNG"));
    EXPECT_EQ(button.text(), QStringLiteral("Save as PNG"));
    EXPECT_TRUE(button.titleLabel()->font().bold());
    EXPECT_FALSE(button.descriptionLabel()->font().bold());
    EXPECT_TRUE(button.descriptionLabel()->wordWrap());
    EXPECT_EQ(button.descriptionLabel()->palette().color(QPalette::WindowText), QColor(0x6f, 0x6f, 0x6f));
    EXPECT_EQ(button.descriptionLabel()->contentsMargins(), QMargins(0, 3, 0, 0));
    // The text keeps clear of the icon on the left; 5, 3, 5, 3 around the pair otherwise.
    button.resize(255, 73);
    const QMargins margins = button.layout()->contentsMargins();
    EXPECT_EQ(margins.top(), 3);
    EXPECT_EQ(margins.right(), 5);
    EXPECT_EQ(margins.bottom(), 3);
    // Only a lower bound: the left margin must span at least the 5-pixel margin plus the 32-pixel
    // icon.
    EXPECT_GE(margins.left(), 5 + 32);
}

TEST(BackstageButton, WithoutAnIconTheTextStartsAtTheMargin) {
    BackstageButton button;
    button.setTitle(QStringLiteral(">>Circle"));
    button.resize(300, 49);
    EXPECT_EQ(button.layout()->contentsMargins(), QMargins(5, 3, 5, 3));
}

TEST(BackstageButton, AClickOnItsTextClicksTheButton) {
    BackstageButton button(SquareIcon(), QStringLiteral("Web Site"), QStringLiteral("Curvetta Web Site"));
    button.resize(337, 73);
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    // A press on the description label must reach the button rather than stop at the label.
    QTest::mouseClick(button.descriptionLabel(), Qt::LeftButton, {},
                      button.descriptionLabel()->rect().center());
    // Point 4, 4 lies inside the 5 by 3 margin and outside both labels, so this press lands on the
    // button itself.
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(4, 4));
    // One signal for each of the two clicks.
    EXPECT_EQ(clicked.count(), 2);
}

}  // namespace
