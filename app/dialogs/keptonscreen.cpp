/*
 * Computes where a window must go to lie within an available screen area.
 */
#include "app/dialogs/keptonscreen.h"

#include <algorithm>

namespace dialogs {

QPoint KeptOnScreen(const QRect& wanted, const QRect& available) {
    // Example: available 0 to 1919 and a window at 1800, 400 wide, gives min(1800, 1520) = 1520; a
    // window 2000 wide gives −80, which the max lifts to 0.
    const int x = std::max(available.left(), std::min(wanted.left(), available.right() + 1 - wanted.width()));
    const int y = std::max(available.top(), std::min(wanted.top(), available.bottom() + 1 - wanted.height()));
    return {x, y};
}

}  // namespace dialogs
