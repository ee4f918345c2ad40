/*
 * Places top-level windows on the screen. Each public call finds the free area of a screen, works
 * out the window's outer size with its frame, picks a top-left corner, then shows, raises and
 * activates the window. PlacedBeside tries below the field, then above it, and otherwise falls
 * back to below; KeptOnScreen then pulls the rectangle into the free area.
 */
#include "app/dialogs/screenplacement.h"

#include "app/dialogs/keptonscreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace dialogs {

namespace {

constexpr int kBorderGuess = 4;  // each side, before the window system drew a frame

// Moving before showing makes the window appear in place at once; raising and activating then
// bring it to the front.
void ShowActive(QWidget& window, const QPoint& place) {
    window.move(place);
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace

QPoint PlacedBeside(const QSize& size, const QRect& field, const QRect& available) {
    // QRect::bottom() is the last row inside, so bottom() + 1 is the first row past it; a field
    // ending at row 99, a window 200 high and a free area ending at row 299 fit exactly, since 99
    // + 1 + 200 = 300 = 299 + 1.
    if (field.bottom() + 1 + size.height() <= available.bottom() + 1)
        return KeptOnScreen(QRect(QPoint(field.left(), field.bottom() + 1), size), available);
    if (field.top() - size.height() >= available.top())
        return KeptOnScreen(QRect(QPoint(field.left(), field.top() - size.height()), size), available);
    // Neither side holds the whole window: it starts below and KeptOnScreen shifts it, so it may
    // cover the field.
    return KeptOnScreen(QRect(QPoint(field.left(), field.bottom() + 1), size), available);
}

QRect AvailableAt(const QWidget& window, const QPoint& global) {
    const QScreen* screen = QGuiApplication::screenAt(global);
    // A point on no screen falls back to the window's own screen; with neither, the area is an
    // empty rectangle.
    if (!screen) screen = window.screen();
    return screen ? screen->availableGeometry() : QRect();
}

QSize FramedSize(const QWidget& window, const QSize& client) {
    // Once the window exists and has a frame, the real frame margins are added to the client size.
    if (window.testAttribute(Qt::WA_WState_Created) && window.frameGeometry() != window.geometry())
        return client + (window.frameGeometry().size() - window.geometry().size());
    const int title = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    // With a 20-pixel title bar the guess adds 8 pixels to the width and 28 to the height.
    return client + QSize(2 * kBorderGuess, title + 2 * kBorderGuess);
}

void ShowOnScreen(QWidget& window, const QPoint& wanted, const QSize& client) {
    const QRect available = AvailableAt(window, wanted);
    ShowActive(window, KeptOnScreen(QRect(wanted, FramedSize(window, client)), available));
}

void ShowBeside(QWidget& window, const QRect& field, const QSize& client) {
    const QRect available = AvailableAt(window, field.center());
    ShowActive(window, PlacedBeside(FramedSize(window, client), field, available));
}

}  // namespace dialogs
