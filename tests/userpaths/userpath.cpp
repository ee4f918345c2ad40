/*
 * Drives real widgets as a user does and reports what blocks the user as gtest assertion results.
 * Clicks, wheel turns and drags first pass through ReachOrFail, which polls Reach until the widget
 * is shown, on the screen and uncovered at that point, and which turns the point into window
 * coordinates for QTest's window-level input. Window activation, moves and closes of another
 * process's windows go to the window manager as EWMH client messages over the application's XCB
 * connection, with Qt calls as the fallback when there is no X server. A process-wide queue of
 * announced message boxes is filled by AnswerBox, consumed by AnswerAnnouncedBox as the watchdog
 * calls it for each modal, and checked and emptied by BoxesAnswered.
 */
#include "tests/userpaths/userpath.h"

#include "tests/support/modalwatchdog.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTabBar>
#include <QWheelEvent>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

namespace userpath {

namespace {

// Gives the class name, followed by the quoted object name when there is one, for failure
// messages; a null widget gives "(none)".
QString Describe(const QWidget* widget) {
    if (!widget) return QStringLiteral("(none)");
    const QString name = widget->objectName();
    return QString::fromLatin1(widget->metaObject()->className()) +
           (name.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(name));
}

// A widget as the user sees it: what it is and the words it shows.
QString DescribeShown(const QWidget* widget) {
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) text = label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) text = button->text();
    return Describe(widget) + (text.isEmpty() ? QString() : QStringLiteral(" showing \"%1\"").arg(text));
}

// Formats a point as "x,y".
std::string Place(QPoint p) {
    return QStringLiteral("%1,%2").arg(p.x()).arg(p.y()).toStdString();
}

// Where the user's pointer must go to reach `at` inside `widget`, in its window's coordinates; a
// failure saying why the user cannot reach it there.
testing::AssertionResult Reach(QWidget& widget, QPoint at, QWindow*& window, QPoint& inWindow) {
    // The checks run in the order a user would notice them: shown, the point inside the widget, a
    // native window, not clipped by a parent, on a screen, and not covered by anything else.
    const std::string name = Describe(&widget).toStdString();
    if (!widget.isVisible()) return testing::AssertionFailure() << name << " is not shown";
    if (!widget.rect().contains(at))
        return testing::AssertionFailure() << Place(at) << " lies outside " << name;
    window = widget.window()->windowHandle();
    if (!window) return testing::AssertionFailure() << name << " has no window";
    if (!widget.visibleRegion().contains(at))
        return testing::AssertionFailure() << name << " is cut off at " << Place(at) << " by its parent";
    const QPoint global = widget.mapToGlobal(at);
    if (!QGuiApplication::screenAt(global))
        return testing::AssertionFailure() << name << " lies off the screen at " << Place(global);
    // The widget found at the point must be this widget or one of its descendants; a null result,
    // such as another program's window over it, fails with "(none)".
    QWidget* top = QApplication::widgetAt(global);
    if (top != &widget && !widget.isAncestorOf(top)) {
        return testing::AssertionFailure()
               << name << " is covered at " << Place(at) << " by " << DescribeShown(top).toStdString();
    }
    // The caller posts events to the top-level QWindow, so the point is given relative to the
    // top-level widget.
    inWindow = widget.mapTo(widget.window(), at);
    return testing::AssertionSuccess();
}

// Reaches `at` inside `widget` (its centre when null), waiting as the user waits for a window to
// open or grow; a failure of the case when the user cannot.
QWindow* ReachOrFail(QWidget& widget, QPoint& at) {
    // A null point means the centre. The centre is taken anew on each poll because the widget may
    // still be resizing.
    const bool centre = at.isNull();
    QWindow* window = nullptr;
    QPoint inWindow;
    const QPointer<QWidget> target(&widget);
    testing::AssertionResult reached = testing::AssertionFailure();
    // The wait's own result is not used: `reached` holds the last verdict, so a timeout reports
    // the last reason the widget could not be reached.
    WaitFor([&] {
        // A deleted widget ends the wait at once with a failure, instead of Reach touching freed
        // memory.
        if (!target) {
            reached = testing::AssertionFailure() << "the widget went before it was clicked";
            return true;
        }
        reached = Reach(widget, centre ? widget.rect().center() : at, window, inWindow);
        return static_cast<bool>(reached);
    });
    if (!reached) {
        ADD_FAILURE() << "cannot click: " << reached.message();
        return nullptr;
    }
    // On success the caller's point is rewritten into window coordinates.
    at = inWindow;
    return window;
}

// What the user expects of the next message box, and the keys that answer it.
struct AnnouncedBox {
    QString title;
    QString text;
    QKeyCombination keys;
};

// A function-local static, so the queue is shared by every case in the process until BoxesAnswered
// clears it.
std::deque<AnnouncedBox>& Announced() {
    static std::deque<AnnouncedBox> boxes;
    return boxes;
}

}  // namespace

testing::AssertionResult ShowActive(QWidget& window) {
    window.show();
    // Being exposed means the first paint can happen; raising and activating come after, and
    // WaitActive then waits for the activation to take effect.
    if (!QTest::qWaitForWindowExposed(&window, kWait))
        return testing::AssertionFailure() << Describe(&window).toStdString() << " was never shown";
    window.raise();
    window.activateWindow();
    return WaitActive(window);
}

testing::AssertionResult WaitActive(QWidget& window, int ms) {
    const QPointer<QWidget> watched(&window);
    const std::string name = Describe(&window).toStdString();
    // The window manager sees none of the synthetic input, so it may leave no window active when a
    // dialog goes, where on a desktop it would hand the keyboard back. While none of the program's
    // windows is active the window is activated as a user's click on it would, every 300 ms; a
    // wrong window being active is left as it is.
    QElapsedTimer noneActive;
    const bool came = WaitFor(
        [&] {
            // A window deleted during the wait ends it, and the failure below then reports it.
            if (!watched || QApplication::activeWindow() == watched) return true;
            if (QApplication::activeWindow()) {
                noneActive.invalidate();
            } else if (!noneActive.isValid()) {
                noneActive.start();
            } else if (noneActive.elapsed() > 300) {
                // Restarting the timer repeats the request every 300 ms for as long as no window
                // is active.
                noneActive.start();
                ActivateAsUser(*watched);
                watched->activateWindow();
            }
            return false;
        },
        ms);
    if (came && watched) return testing::AssertionSuccess();
    if (!watched) return testing::AssertionFailure() << name << " went before it became active";
    return testing::AssertionFailure() << name << " is not the active window; "
                                       << Describe(QApplication::activeWindow()).toStdString() << " is";
}

namespace {

// Asks the window manager, as a pager or task bar asks it, to do `request` (an EWMH message name)
// for the window with the five numbers of the message. False without an X server.
bool AskWindowManager(QWidget& window, const char* request, const std::array<std::uint32_t, 5>& data) {
    // Without the X11 native interface, as on Wayland or offscreen, the callers fall back to Qt's
    // own calls.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) return false;
    xcb_connection_t* connection = x11->connection();
    // The request name is interned as an atom, and the reply is freed by the caller as xcb
    // requires; a failed reply means no message is sent.
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(request)), request),
        nullptr);
    if (!atom) return false;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    // winId gives the native X window and creates it if the widget has none yet.
    message.window = static_cast<xcb_window_t>(window.winId());
    message.type = atom->atom;
    std::free(atom);
    std::copy(data.begin(), data.end(), message.data.data32);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    // EWMH requests are client messages sent to the root window with the substructure masks, which
    // the window manager listens for.
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    return true;
}

// EWMH source indication 2 marks the request as coming from a pager or task bar, so the window
// manager does not apply focus-stealing rules to it.
constexpr std::uint32_t kFromPager = 2;  // the source of the request: a pager or task bar

}  // namespace

void ActivateAsUser(QWidget& window) {
    // The EWMH data: source, timestamp, and no window of the requester's own.
    if (AskWindowManager(window, "_NET_ACTIVE_WINDOW", {kFromPager, XCB_CURRENT_TIME, 0, 0, 0})) return;
    window.raise();
    window.activateWindow();
}

bool MoveAsUser(QWidget& window, QPoint place) {
    constexpr std::uint32_t kNorthWest = 1;  // the place is the frame's top left corner
    // Bits 8 to 11 say x, y, width and height are all present, and the source sits in bits 12 and
    // 13; the current size is sent so that only the place changes.
    constexpr std::uint32_t kPlaceAndSize = 0xFu << 8;
    const std::array<std::uint32_t, 5> data = {
        kNorthWest | kPlaceAndSize | (kFromPager << 12), static_cast<std::uint32_t>(place.x()),
        static_cast<std::uint32_t>(place.y()), static_cast<std::uint32_t>(window.width()),
        static_cast<std::uint32_t>(window.height())};
    if (!AskWindowManager(window, "_NET_MOVERESIZE_WINDOW", data)) window.move(place);
    // Success is judged by the frame's top left, which is the point the north-west gravity
    // positions.
    return WaitFor([&] { return window.frameGeometry().topLeft() == place; });
}

testing::AssertionResult Type(const QString& text) {
    for (const QChar c : text) {
        // The focus is looked up again before each character, since a key may move it.
        QWidget* focus = QApplication::focusWidget();
        if (!focus) return testing::AssertionFailure() << "no widget has the keyboard";
        QTest::keyClicks(focus, QString(c));
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) return testing::AssertionFailure() << "no widget has the keyboard";
    QTest::keyClick(focus, key, modifiers);
    return testing::AssertionSuccess();
}

bool Click(QWidget& widget, Qt::MouseButton button, QPoint at) {
    QWindow* window = ReachOrFail(widget, at);
    // When the widget cannot be reached, no click is sent and the failure has already been added.
    if (window) QTest::mouseClick(window, button, Qt::NoModifier, at);
    return window != nullptr;
}

bool DoubleClick(QWidget& widget, QPoint at) {
    QWindow* window = ReachOrFail(widget, at);
    if (window) QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, at);
    return window != nullptr;
}

bool Wheel(QWidget& widget, int notches, QPoint at) {
    QWindow* window = ReachOrFail(widget, at);
    if (!window) return false;
    // One notch turns the wheel by 15 degrees, in eighths of a degree.
    QWheelEvent turn(at, window->mapToGlobal(at), QPoint(), QPoint(0, notches * 120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window, &turn);
    return true;
}

bool Drag(QWidget& widget, QPoint from, QPoint to) {
    // The end point is taken into window coordinates here, because ReachOrFail converts only
    // `from`; the end is not checked as reachable.
    const QPoint end = widget.mapTo(widget.window(), to);
    QWindow* window = ReachOrFail(widget, from);
    if (!window) return false;
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
    // A move through the midpoint gives the widget motion events between press and release, as a
    // real drag would.
    QTest::mouseMove(window, (from + end) / 2);
    QTest::mouseMove(window, end);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, end);
    return true;
}

void AnswerBox(const QString& title, const QString& text, QKeyCombination keys) {
    Announced().push_back({title, text, keys});
}

// Boxes still announced after the wait are named in the failure and dropped, so they do not carry
// over into the next case.
testing::AssertionResult BoxesAnswered(int ms) {
    if (WaitFor([] { return Announced().empty(); }, ms)) return testing::AssertionSuccess();
    testing::AssertionResult failure = testing::AssertionFailure();
    failure << "these boxes never came:";
    for (const AnnouncedBox& box : Announced())
        failure << " \"" << box.title.toStdString() << "\": \"" << box.text.toStdString() << '"';
    Announced().clear();
    return failure;
}

bool AnswerAnnouncedBox(QWidget& modal) {
    // Modals that are not message boxes are left to the watchdog's other handling.
    auto* box = qobject_cast<QMessageBox*>(&modal);
    if (!box) return false;
    // A button chosen by its letter clicks a moment later, as it shows itself pressed.
    static QPointer<QMessageBox> answered;
    static QElapsedTimer sinceAnswer;
    // While a box already answered is still shown within kWait, the call does nothing; after that
    // the keys count as having failed and the box is closed.
    if (answered == box) {
        if (sinceAnswer.elapsed() < kWait) return true;
        answered = nullptr;
        testsupport::FailAndClose(*box, QStringLiteral("the keys did not answer the box"));
        return true;
    }
    if (Announced().empty()) return false;
    const AnnouncedBox next = Announced().front();
    // Announcements are matched in order: a box with another title or text uses up the head of the
    // queue and is closed with a failure.
    if (box->windowTitle() != next.title || box->text() != next.text) {
        Announced().pop_front();
        testsupport::FailAndClose(
            *box,
            QStringLiteral("expected the box \"%1\": \"%2\" but another came").arg(next.title, next.text));
        return true;
    }
    // The user answers once the box is in front with the keyboard; the window manager is asked as
    // a user's click would when it is slow to hand it over.
    static QPointer<QMessageBox> waitingFor;
    static QElapsedTimer waiting;
    // The waiting clock starts when a box is seen for the first time, so each box gets its own
    // kWait to take the keyboard.
    if (waitingFor != box) {
        waitingFor = box;
        waiting.start();
    }
    QWidget* focus = QApplication::focusWidget();
    // The keys are sent only when the box is the active window and its own focus widget has the
    // keyboard, since otherwise they would go to the window behind it.
    if (QApplication::activeWindow() != box || !focus || focus->window() != box) {
        if (waiting.elapsed() > kWait) {
            Announced().pop_front();
            testsupport::FailAndClose(*box, QStringLiteral("the box never took the keyboard"));
        } else if (waiting.elapsed() > 300) {
            // After 300 ms without the keyboard, activation is requested from the window manager
            // again on every call until kWait runs out.
            ActivateAsUser(*box);
        }
        return true;
    }
    // The announcement is used up before the keys go, so a box the keys close is not matched
    // twice.
    Announced().pop_front();
    waitingFor = nullptr;
    answered = box;
    sinceAnswer.start();
    QTest::keyClick(focus, next.keys.key(), next.keys.keyboardModifiers());
    return true;
}

testing::AssertionResult ClickTab(const QObject& parent, const QString& text) {
    for (QTabBar* bar : VisibleChildren<QTabBar>(parent)) {
        for (int i = 0; i < bar->count(); ++i) {
            // Mnemonic ampersands are removed before comparing, so "&File" matches "File".
            if (bar->tabText(i).remove(QLatin1Char('&')) != text) continue;
            Click(*bar, Qt::LeftButton, bar->tabRect(i).center());
            // Only the first tab with that caption is tried; the check is on the selected index
            // rather than on the click's result.
            if (WaitFor([&] { return bar->currentIndex() == i; })) return testing::AssertionSuccess();
            return testing::AssertionFailure() << "the tab " << text.toStdString() << " was not selected";
        }
    }
    return testing::AssertionFailure() << "no visible tab " << text.toStdString();
}

testing::AssertionResult ChooseMenuItem(const QString& text) {
    QMenu* menu = nullptr;
    // The wait lets a menu that is just opening appear; only an active pop-up that is a QMenu
    // counts.
    WaitFor([&] {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu && menu->isVisible();
    });
    if (!menu) return testing::AssertionFailure() << "no menu is open";
    QStringList seen;
    for (QAction* action : menu->actions()) {
        const QString shown = action->text().remove(QLatin1Char('&'));
        // Hidden items and separators are left out of both the match and the list named in the
        // failure.
        if (!action->isVisible() || action->isSeparator()) continue;
        seen << shown;
        if (shown != text) continue;
        // A disabled item fails instead of being clicked, since a user's click on it would do
        // nothing.
        if (!action->isEnabled()) return testing::AssertionFailure() << text.toStdString() << " is disabled";
        Click(*menu, Qt::LeftButton, menu->actionGeometry(action).center());
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "the menu has no " << text.toStdString() << " but "
                                       << seen.join(QStringLiteral(", ")).toStdString();
}

QWidget* WaitForTopLevel(const QString& name, int ms) {
    QWidget* found = nullptr;
    WaitFor(
        [&] {
            // When several visible top-levels share the name, the last one listed is returned.
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->objectName() == name && top->isVisible()) found = top;
            return found != nullptr;
        },
        ms);
    return found;
}

void CloseBox(QWidget& window) {
    // Closing through the QWindow goes the way of the window system's close request, so the widget
    // gets a close event it can refuse; a widget with no native window is closed directly.
    if (QWindow* handle = window.windowHandle()) {
        handle->close();
    } else {
        window.close();
    }
}

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr);
    // A failed intern gives XCB_ATOM_NONE, and freeing a null reply does nothing.
    const xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// The 32-bit values of a window's property.
std::vector<std::uint32_t> Cardinals(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                     xcb_atom_t type) {
    std::vector<std::uint32_t> values;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, 4096), nullptr);
    if (reply && reply->format == 32) {
        const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        // The value length is in bytes, so it is divided by 4 to get the number of values.
        values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

// The windows of the process pid that the window manager lists.
std::vector<std::uint32_t> WindowsOfProcess(xcb_connection_t* connection, qint64 pid) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_atom_t pidAtom = Atom(connection, "_NET_WM_PID");
    std::vector<std::uint32_t> windows;
    for (const std::uint32_t window :
         Cardinals(connection, screen->root, Atom(connection, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW)) {
        const std::vector<std::uint32_t> owner = Cardinals(connection, window, pidAtom, XCB_ATOM_CARDINAL);
        // Windows without _NET_WM_PID are skipped, so a process's windows that do not set it are
        // not found.
        if (!owner.empty() && owner.front() == pid) windows.push_back(window);
    }
    return windows;
}

}  // namespace

QStringList WindowTitlesOfProcess(qint64 pid) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) return {};
    xcb_connection_t* connection = x11->connection();
    const xcb_atom_t name = Atom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = Atom(connection, "UTF8_STRING");
    QStringList titles;
    for (const std::uint32_t window : WindowsOfProcess(connection, pid)) {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, name, utf8, 0, 1024), nullptr);
        if (reply && reply->format == 8) {
            titles << QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply)),
                                        xcb_get_property_value_length(reply));
        }
        std::free(reply);
    }
    return titles;
}

bool CloseWindowsOfProcess(qint64 pid) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) return false;
    xcb_connection_t* connection = x11->connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_atom_t close = Atom(connection, "_NET_CLOSE_WINDOW");
    bool found = false;
    for (const std::uint32_t window : WindowsOfProcess(connection, pid)) {
        // Found means the window manager lists a window of that process, not that any window has
        // closed; closing is asynchronous and a window may refuse it.
        found = true;
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = close;
        // The EWMH data for _NET_CLOSE_WINDOW: the timestamp, then the source indication.
        message.data.data32[0] = XCB_CURRENT_TIME;
        message.data.data32[1] = 2;  // the request of a pager or task bar
        xcb_send_event(connection, 0, screen->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
    }
    xcb_flush(connection);
    return found;
}

testing::AssertionResult InsideScreen(const QWidget& widget) {
    const QWidget& window = *widget.window();
    const QScreen* screen = window.screen();
    if (!screen) return testing::AssertionFailure() << "no screen";
    // The available geometry leaves out panels and docks, and the frame includes the title bar, so
    // a window under a panel fails.
    const QRect available = screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    if (available.contains(frame)) return testing::AssertionSuccess();
    auto text = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4")
            .arg(r.x())
            .arg(r.y())
            .arg(r.width())
            .arg(r.height())
            .toStdString();
    };
    return testing::AssertionFailure() << Describe(&window).toStdString() << " at " << text(frame)
                                       << " leaves the screen's " << text(available);
}

QImage Grab(QWidget& widget) {
    return widget.grab().toImage();
}

testing::AssertionResult PictureChanges(QWidget& widget, const QImage& before, int ms) {
    // Grabbing again on each poll lets any repaint count as a change.
    if (WaitFor([&] { return Grab(widget) != before; }, ms)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << Describe(&widget).toStdString() << " still shows the same picture";
}

QImage SteadyGrab(QWidget& widget, int quietMs) {
    QImage last = Grab(widget);
    QElapsedTimer quiet;
    quiet.start();
    QElapsedTimer total;
    total.start();
    // Polls every 50 ms; each change restarts the quiet period, and the loop gives up after kWait
    // in all, returning the last picture even if it never settled.
    while (quiet.elapsed() < quietMs && total.elapsed() < kWait) {
        QTest::qWait(50);
        QImage now = Grab(widget);
        if (now != last) {
            last = std::move(now);
            quiet.restart();
        }
    }
    return last;
}

void Settle() {
    QCoreApplication::processEvents();
    // processEvents alone does not run deleteLater deletions, so they are sent explicitly and
    // closed dialogs are really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace userpath
