#pragma once

#include "plot/render/viewrange.h"

namespace dialogs {

// The members of the main window's graph that the range dialog reads and writes. The window's
// adapter forwards them to its Plot widget; tests record them.
class GraphRange {
  public:
    virtual ~GraphRange() = default;

    virtual plot::ViewRange CurrentRange() const = 0;
    virtual plot::ViewRange DefaultRange() const = 0;
    // Shows the range from the next redraw on.
    virtual void SetRange(const plot::ViewRange& range) = 0;
    // Makes the range the one that a reset returns to; redraws nothing.
    virtual void SetDefaultRange(const plot::ViewRange& range) = 0;
    // Redraws the graph; reports its own failures.
    virtual void RePlot() = 0;
};

}  // namespace dialogs
