#pragma once

#include "app/dialogs/graphrange.h"
#include "app/dialogs/rowmover.h"

class Plot;

namespace mainwindow {

class MainWindow;

// The window's graph as the range dialog edits it. A failed redraw is reported in the window's
// error box.
class PlotRangeAdapter : public dialogs::GraphRange {
  public:
    PlotRangeAdapter(Plot& plot, MainWindow& window) : plot_(plot), window_(window) {}

    dialogs::RangeBox CurrentRange() const override;
    dialogs::RangeBox DefaultRange() const override;
    void SetXMin(double value) override;
    void SetXMax(double value) override;
    void SetYMin(double value) override;
    void SetYMax(double value) override;
    void SetDefaultRange(const dialogs::RangeBox& range) override;
    void RePlot() override;

  private:
    Plot& plot_;
    MainWindow& window_;
};

// The window's rows as the move dialog moves them. A failed redraw is reported in the window's
// error box.
class RowMoverAdapter : public dialogs::RowMover {
  public:
    explicit RowMoverAdapter(MainWindow& window) : window_(window) {}

    int RowCount() const override;
    void MoveFunctionTo(int from, int to) override;

  private:
    MainWindow& window_;
};

}  // namespace mainwindow
