#include "app/dialogs/movetarget.h"

#include "engine/numbertext.h"

#include <cmath>

namespace dialogs {

MoveDecision DecideMove(std::string_view typed, int row, int rowCount) {
    // The current rounding mode is to nearest, ties to even.
    const double n = std::nearbyint(engine::LeadingNumber(typed));
    if (!(n >= 1 && n <= rowCount) || n - 1 == row) return {MoveDecision::Invalid};
    if (row < 0 || row >= rowCount) return {MoveDecision::NoSuchRow};
    return {MoveDecision::Move, static_cast<int>(n) - 1};
}

}  // namespace dialogs
