#include "app/dialogs/popupcloser.h"

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

using dialogs::PopupCloser;
using Switch = PopupCloser::OnSwitchAway;

TEST(PopupCloser, ClosesForAnotherWindowOfTheProgramOnlyAndForASwitchAwayOnRequest) {
    QWindow own;
    QWindow box;  // the popup's message box
    box.setTransientParent(&own);
    QWindow boxOfBox;
    boxOfBox.setTransientParent(&box);
    QWindow other;
    QWindow otherBox;
    otherBox.setTransientParent(&other);
    struct Case {
        const QWindow* active;
        Switch switchAway;
        bool closes;
        const char* what;
    };
    const Case cases[] = {
        {&own, Switch::Stay, false, "the popup itself"},
        {&box, Switch::Stay, false, "its own message box"},
        {&boxOfBox, Switch::Close, false, "a box over its box"},
        {&other, Switch::Stay, true, "another window"},
        {&otherBox, Switch::Stay, true, "another window's box"},
        {nullptr, Switch::Stay, false, "another application"},
        {nullptr, Switch::Close, true, "another application, closing on a switch"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PopupCloser::ClosesOn(&own, c.active, c.switchAway), c.closes) << c.what;
}

TEST(PopupCloser, ClosesOnceByHidingThenDeletingLater) {
    QPointer<QWidget> popup = new QWidget;
    auto* closer = new PopupCloser(*popup);
    QSignalSpy closed(closer, &PopupCloser::closed);
    popup->show();
    closer->Close();
    closer->Close();
    ASSERT_TRUE(popup);  // still there inside the handler that closed it
    EXPECT_TRUE(popup->isHidden());
    EXPECT_EQ(closed.count(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(popup);
}

// Activation is reported by the window system; the offscreen platform reports none, so the test
// raises the application's report itself.
TEST(PopupCloser, ClosesWhenTheApplicationReportsAnotherWindowActive) {
    QWidget main;
    main.show();
    QPointer<QWidget> popup = new QWidget(&main, Qt::Dialog);
    auto* closer = new PopupCloser(*popup);
    emit qGuiApp->focusWindowChanged(main.windowHandle());
    EXPECT_FALSE(closer->closing());  // not shown yet
    popup->show();
    // The menu that opened the popup closes and hands the activation back to its window: the popup
    // was never active, so it has lost nothing and stays.
    emit qGuiApp->focusWindowChanged(main.windowHandle());
    EXPECT_FALSE(closer->closing());
    emit qGuiApp->focusWindowChanged(popup->windowHandle());
    emit qGuiApp->focusWindowChanged(nullptr);
    EXPECT_FALSE(closer->closing());
    emit qGuiApp->focusWindowChanged(main.windowHandle());
    EXPECT_TRUE(closer->closing());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(popup);
}

}  // namespace
