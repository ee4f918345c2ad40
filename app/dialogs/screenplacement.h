#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace dialogs {

// Where a window of an outer size goes to stand beside a field (a rectangle in global pixels)
// without covering it: below the field when it fits there, else above it, else wherever the
// screen's free area holds it whole (moved up and left as far as needed).
QPoint PlacedBeside(const QSize& size, const QRect& field, const QRect& available);

// The free area of the screen that holds a global point (the window's own screen when none does).
QRect AvailableAt(const QWidget& window, const QPoint& global);

// The outer size of a top-level window whose client area will be client: its frame as the window
// system drew it last, or a title bar and a thin border before it was ever shown.
QSize FramedSize(const QWidget& window, const QSize& client);

// Moves a top-level window to wanted, kept wholly on the free area of the screen there, with the
// client size it will have; then shows it raised and active.
void ShowOnScreen(QWidget& window, const QPoint& wanted, const QSize& client);

// The same, beside a field (global pixels) rather than at a point.
void ShowBeside(QWidget& window, const QRect& field, const QSize& client);

}  // namespace dialogs
