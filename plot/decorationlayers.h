#pragma once

#include "plot/olecolor.h"
#include "plot/pixelruns.h"
#include "plot/plottransform.h"

#include <optional>

// The grid and the axes layer (axes, frame, tick marks and numbers) of a widget's latest render,
// each drawn once on transparency and kept as pixel runs. A render lays the axes over its picture
// again before each curve, and the next render of the same view lays both over its background,
// instead of drawing them anew.
class DecorationLayers {
  public:
    // Everything the pixels of both layers depend on.
    struct Source {
        int width = 0;
        int height = 0;
        PlotTransform transform;
        bool showGrid = false;
        bool showAxis = false;
        bool showOuterFrame = false;
        bool showTips = false;
        bool showNumbers = false;
        OleColor axisColor = 0;

        bool operator==(const Source& other) const;
    };

    // The layers kept for `source`; both are dropped when they were drawn from another one.
    std::optional<PixelRuns>& Grid(const Source& source) { return Matching(source).grid_; }
    std::optional<PixelRuns>& Axes(const Source& source) { return Matching(source).axes_; }

  private:
    DecorationLayers& Matching(const Source& source);

    std::optional<Source> source_;
    std::optional<PixelRuns> grid_;
    std::optional<PixelRuns> axes_;
};
