#pragma once

namespace dialogs {

// A graph's range in x and y.
struct RangeBox {
    double xMin = -10;
    double xMax = 10;
    double yMin = -10;
    double yMax = 10;
};

// The members of the main window's graph that the range dialog reads and writes. The window's
// adapter forwards them to its Plot widget; tests record them.
class GraphRange {
  public:
    virtual ~GraphRange() = default;

    virtual RangeBox CurrentRange() const = 0;
    virtual RangeBox DefaultRange() const = 0;
    virtual void SetXMin(double value) = 0;
    virtual void SetXMax(double value) = 0;
    virtual void SetYMin(double value) = 0;
    virtual void SetYMax(double value) = 0;
    // Makes the range the one that a reset returns to; redraws nothing.
    virtual void SetDefaultRange(const RangeBox& range) = 0;
    // Redraws the graph; reports its own failures.
    virtual void RePlot() = 0;
};

}  // namespace dialogs
