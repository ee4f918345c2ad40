#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

// The user-path tests drive the real windows on a real X server as a user does: the window shown
// and active, keys to the widget that has the keyboard, clicks at a place on the screen, and
// assertions about what the user sees. These helpers keep each case to a few lines.
namespace userpath {

// How long a case waits for a window, a dialog or a picture before it fails.
inline constexpr int kWait = 5000;

// Runs events until `condition` holds or `ms` pass; whether it holds.
template <typename Condition>
bool WaitFor(Condition condition, int ms = kWait) {
    return QTest::qWaitFor(condition, ms);
}

// Shows a top-level window, raises it and waits until it is the active window with its first
// paint done.
testing::AssertionResult ShowActive(QWidget& window);
// Waits until `window` is the application's active window.
testing::AssertionResult WaitActive(QWidget& window, int ms = kWait);

// Brings a window to the front with the keyboard as a user's click on it does: the window manager
// is asked as a task bar asks it, which it obeys (a program's own request it may refuse).
void ActivateAsUser(QWidget& window);
// Moves a top-level window's frame to `place` (global pixels) as the user's drag of its title bar
// does: through the window manager, asked as a pager asks it. Whether it got there.
bool MoveAsUser(QWidget& window, QPoint place);

// Types `text` into the widget that has the keyboard, one key at a time.
testing::AssertionResult Type(const QString& text);
// Presses one key (with modifiers) on the widget that has the keyboard.
testing::AssertionResult Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Clicks at a place inside `widget` (its centre by default) through its window, as the user's click
// comes: the window finds what lies on top at that place and gives it the click. The user must see
// `widget` there first: when it is hidden, cut off by its parent, off the screen or covered by
// another widget or window, nothing is clicked and the case fails saying what lies there instead.
// Whether the click went.
bool Click(QWidget& widget, Qt::MouseButton button = Qt::LeftButton, QPoint at = {});
bool DoubleClick(QWidget& widget, QPoint at = {});
// Turns the mouse wheel over `widget` (its centre by default) by `notches`, positive away from the
// user (up), through the window and on the same conditions as a click.
bool Wheel(QWidget& widget, int notches, QPoint at = {});
// Drags with the left button held from `from` to `to` inside `widget`, through its window; the
// press must land on `widget`.
bool Drag(QWidget& widget, QPoint from, QPoint to);

// Message boxes come up for real, and the case answers them as the user does: it says beforehand
// which box it expects next (title and text) and the keys that answer it (Return, Escape, or Alt
// with a button's letter). Once the box has the keyboard and shows that title and text, the keys go
// to its widget that has the focus. A box of another title or text, or a box nobody announced,
// fails the case and is closed. Announcements are answered in order.
void AnswerBox(const QString& title, const QString& text, QKeyCombination keys);
// Whether every announced box came and was answered within `ms`; the ones that did not are named
// and forgotten.
testing::AssertionResult BoxesAnswered(int ms = kWait);
// The watchdog's judge in the user-path programs: answers `modal` when it is the box announced
// next; false when nobody expected it.
bool AnswerAnnouncedBox(QWidget& modal);

// Clicks the tab captioned `text` (without "&") of a visible tab bar under `parent`.
testing::AssertionResult ClickTab(const QObject& parent, const QString& text);

// Clicks the item of the open pop-up menu whose text (without its "&") is `text`.
testing::AssertionResult ChooseMenuItem(const QString& text);

// The visible top-level window of object name `name` (any class) or, with an empty name, of class
// T, waiting for it to appear; nullptr when none appears.
QWidget* WaitForTopLevel(const QString& name, int ms = kWait);
template <typename T>
T* WaitForTopLevel(int ms = kWait) {
    T* found = nullptr;
    WaitFor(
        [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* typed = qobject_cast<T*>(top);
                if (typed && typed->isVisible()) found = typed;
            }
            return found != nullptr;
        },
        ms);
    return found;
}

// The visible descendants of `parent` of class T, and object name `name` when one is given, in the
// order of their creation.
template <typename T = QWidget>
QList<T*> VisibleChildren(const QObject& parent, const QString& name = {}) {
    QList<T*> visible;
    for (T* child : parent.findChildren<T*>(name))
        if (child->isVisible()) visible << child;
    return visible;
}
// The index-th of them; a failed expectation and nullptr when there are not that many.
template <typename T = QWidget>
T* VisibleChild(const QObject& parent, const QString& name = {}, int index = 0) {
    const QList<T*> visible = VisibleChildren<T>(parent, name);
    EXPECT_LT(index, visible.size()) << "no visible " << name.toStdString() << " #" << index;
    return index < visible.size() ? visible[index] : nullptr;
}

// The visible button under `parent` whose caption, tool tip or accessible name (without "&") is
// `caption`; a failed expectation and nullptr when there is none.
template <typename T = QAbstractButton>
T* VisibleButton(const QObject& parent, const QString& caption) {
    for (T* button : VisibleChildren<T>(parent)) {
        for (QString text : {button->text(), button->toolTip(), button->accessibleName()})
            if (text.remove(QLatin1Char('&')) == caption) return button;
    }
    ADD_FAILURE() << "no visible button " << caption.toStdString();
    return nullptr;
}

// Closes a window as its title bar's close box does: the window gets a close event and may refuse.
void CloseBox(QWidget& window);

// Asks the window manager to close the windows of another process, as their close boxes do; false
// while that process shows none.
bool CloseWindowsOfProcess(qint64 pid);
// The titles of the windows another process shows, as the window manager lists them.
QStringList WindowTitlesOfProcess(qint64 pid);

// Whether the window of `widget`, its frame included, lies wholly inside its screen's available
// area: every button of it can be reached.
testing::AssertionResult InsideScreen(const QWidget& widget);

// What the widget shows on the screen now, as a picture.
QImage Grab(QWidget& widget);
// What the widget shows once its picture has stayed the same for `quietMs` (a graph redraws from the
// event loop after it is shown or resized, first showing its last picture stretched).
QImage SteadyGrab(QWidget& widget, int quietMs = 300);
// Whether the picture changes from `before` within `ms`.
testing::AssertionResult PictureChanges(QWidget& widget, const QImage& before, int ms = kWait);

// Lets posted deletions run (closed dialogs go).
void Settle();

}  // namespace userpath
