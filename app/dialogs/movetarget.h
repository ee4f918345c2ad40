#pragma once

#include <string_view>

namespace dialogs {

// What the move dialog does with a typed position (counted from 1) for the row at index row
// (from 0) of a list of rowCount rows.
struct MoveDecision {
    enum Kind {
        Move,       // move the row to index to
        Invalid,    // the position names no other row: the user is told and may type again
        NoSuchRow,  // the row to move is gone: nothing to do
    };
    Kind kind;
    int to = 0;
    friend bool operator==(const MoveDecision&, const MoveDecision&) = default;
};

// The position is the number at the start of the text, halves rounded to the even integer, and
// is checked as a double, so that no size of number can overflow.
MoveDecision DecideMove(std::string_view typed, int row, int rowCount);

}  // namespace dialogs
