#pragma once

namespace dialogs {

// The main window's row list as the move dialog uses it. The window implements it; tests record.
class RowMover {
  public:
    virtual ~RowMover() = default;

    virtual int RowCount() const = 0;
    // Moves the row at from to index to and redraws; reports its own failures.
    virtual void MoveFunctionTo(int from, int to) = 0;
};

}  // namespace dialogs
