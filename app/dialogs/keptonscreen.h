#pragma once

#include <QPoint>
#include <QRect>

namespace dialogs {

// Where a window wanted at a place goes so that it lies on the screen's free area: moved back
// inside from the right and bottom edges, then from the left and top (a window larger than the
// area keeps its top-left corner on it).
QPoint KeptOnScreen(const QRect& wanted, const QRect& available);

}  // namespace dialogs
