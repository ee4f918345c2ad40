#include "app/mainwindow/dialogadapters.h"

#include "app/mainwindow/errorreport.h"
#include "app/mainwindow/functionrowlist.h"
#include "app/mainwindow/mainwindow.h"
#include "app/mainwindow/plotadapter.h"
#include "plot/plot.h"

namespace mainwindow {

dialogs::RangeBox PlotRangeAdapter::CurrentRange() const {
    return {plot_.xMin(), plot_.xMax(), plot_.yMin(), plot_.yMax()};
}

dialogs::RangeBox PlotRangeAdapter::DefaultRange() const {
    return {plot_.xMin_Default(), plot_.xMax_Default(), plot_.yMin_Default(), plot_.yMax_Default()};
}

void PlotRangeAdapter::SetXMin(double value) {
    plot_.setXMin(value);
}
void PlotRangeAdapter::SetXMax(double value) {
    plot_.setXMax(value);
}
void PlotRangeAdapter::SetYMin(double value) {
    plot_.setYMin(value);
}
void PlotRangeAdapter::SetYMax(double value) {
    plot_.setYMax(value);
}

void PlotRangeAdapter::SetDefaultRange(const dialogs::RangeBox& range) {
    plot_.SetDefaultRange(range.xMin, range.xMax, range.yMin, range.yMax);
}

void PlotRangeAdapter::RePlot() {
    RunReporting(&window_, [this] { PlotAdapter(plot_).RePlot(); });
}

int RowMoverAdapter::RowCount() const {
    return window_.rows()->count();
}

void RowMoverAdapter::MoveFunctionTo(int from, int to) {
    RunReporting(&window_, [this, from, to] { window_.MoveFunctionTo(from, to); });
}

}  // namespace mainwindow
