/*
 * Tests a contact window that grows open from zero size, shows two address labels, and opens only
 * web-page addresses through an injected opener. The fixture's opener records each URL instead of
 * opening it, so the tests can see which links went through. Growth is driven by calling Tick by
 * hand rather than waiting on the timer. Closing is checked by flushing deferred deletes and
 * watching a QPointer go null.
 */
#include "app/dialogs/contactwindow.h"

#include "app/dialogs/growth.h"
#include "app/dialogs/popupcloser.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

using dialogs::ContactWindow;
using dialogs::TwipsSize;

struct ContactWindowTest : testing::Test {
    QList<QUrl> opened;
    // Passed to every window built here; the list it fills is the only sign that a link was
    // followed.
    dialogs::PageOpener open = [this](const QUrl& url) { opened.append(url); };
};

// From nothing on a 1920 x 1080 screen (28800 x 16200 twips): the width stops at 5100 after 17
// steps, the height at 4500 after 18, and the window stays centred at 11850, 5850.
TEST_F(ContactWindowTest, GrowsToTheFirstStepPastItsSizeAndStaysCentred) {
    QPointer<ContactWindow> window =
        new ContactWindow("https://example.org", "https://example.org/p", "", open);
    dialogs::GrowAnimation& growth = window->growth();
    EXPECT_EQ(growth.size(), (TwipsSize{0, 0}));
    for (int tick = 1; tick <= 16; ++tick)
        growth.Tick();
    // Sixteen ticks of 300 and 250 twips give 4800 x 4000.
    EXPECT_EQ(growth.size(), (TwipsSize{4800, 4000}));
    growth.Tick();
    // The width passes to 5100 and is kept there on later ticks, not cut back.
    EXPECT_EQ(growth.size(), (TwipsSize{5100, 4250}));
    growth.Tick();
    EXPECT_EQ(growth.size(), (TwipsSize{5100, 4500}));
    EXPECT_TRUE(growth.running());
    growth.Tick();  // a step that changes nothing stops the timer
    EXPECT_FALSE(growth.running());
    EXPECT_EQ(growth.size(), (TwipsSize{5100, 4500}));
    // At 15 twips per pixel (28800 / 1920), 5100 x 4500 twips is 340 x 300 pixels.
    EXPECT_EQ(window->size(), QSize(340, 300));

    // The centre: (28800 - 5100) / 2 = 11850 and (16200 - 4500) / 2 = 5850.
    const QPointF topLeft = dialogs::CentredTopLeft({0, 0, 28800, 16200}, 5100, 4500);
    EXPECT_EQ(topLeft, QPointF(11850, 5850));
    // The screen's left and top are added: 150 + 28800 / 2 = 14550 and 300 + 16200 / 2 = 8400.
    EXPECT_EQ(dialogs::CentredTopLeft({150, 300, 28800, 16200}, 0, 0), QPointF(14550, 8400));
    delete window;
}

TEST_F(ContactWindowTest, LabelsShowTheirAddressesAndOpenOnlyWebPages) {
    // The page address is a file URL and the picture path does not exist, so the window must build
    // without its picture and must refuse the second link.
    ContactWindow window("https://example.org/site", "file:///etc/passwd", "/no/such/picture.jpg", open);
    EXPECT_EQ(window.windowTitle(), "Contact Us");
    EXPECT_TRUE(window.websiteLabel()->text().contains("https://example.org/site"));
    EXPECT_TRUE(window.pageLabel()->text().contains("file:///etc/passwd"));

    // The link text passed here is ignored; each label opens the address it was built with.
    emit window.websiteLabel()->linkActivated("#");
    emit window.pageLabel()->linkActivated("#");
    // Only the https address reached the opener; the file URL was dropped.
    EXPECT_EQ(opened, QList<QUrl>{QUrl("https://example.org/site")});
    EXPECT_TRUE(window.pageLabel()->toolTip().contains("is not a web page"));
    // The refused address stays as plain text with no anchor, so it no longer looks clickable.
    EXPECT_FALSE(window.pageLabel()->text().contains("<a"));
}

// Each address shows whole inside the grown window, a long one moved left as far as it needs.
TEST_F(ContactWindowTest, BothAddressesShowWholeInsideTheWindow) {
    ContactWindow window("https://www.curvetta.example/en/",
                         "https://www.facebook.com/CurvettaPlusOfficialPage", "/no/such/picture.jpg", open);
    // The window's final size of 340 x 300 pixels, in its own coordinates.
    const QRect inside(QPoint(0, 0), QSize(340, 300));
    for (const QLabel* label : {window.websiteLabel(), window.pageLabel()}) {
        // A width of at least the size hint means the address is not cut short.
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->objectName().toStdString();
        EXPECT_TRUE(inside.contains(label->geometry())) << label->objectName().toStdString();
    }
}

TEST_F(ContactWindowTest, ClosesByItsCloser) {
    QPointer<ContactWindow> window =
        new ContactWindow("https://example.org", "https://example.org/p", "", open);
    window->show();
    window->closer().Close();
    // Close defers the deletion; flushing DeferredDelete events lets the QPointer show whether the
    // window was really deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
}

}  // namespace
