#pragma once

#include "engine/colors.h"
#include "plot/render/pixelruns.h"
#include "plot/render/plottransform.h"
#include "plot/render/viewswitches.h"

#include <QRectF>

#include <optional>
#include <vector>

namespace plot {

// The grid and the axes layer (axes, frame, tick marks and numbers) of a widget's latest view. A
// layer drawn a second time for the same view is drawn on transparency and kept as pixel runs, which
// are laid over the picture from then on instead of drawing it anew: both layers in every further
// render of the view. A layer drawn only once (as while panning) is drawn straight, which costs less.
class DecorationLayers {
  public:
    // Everything the pixels of both layers depend on.
    struct Source {
        int width = 0;
        int height = 0;
        PlotTransform transform;
        ViewSwitches view;
        engine::OleColor axisColor = 0;
        std::vector<QRectF> covered;
        bool forFile = false;

        bool operator==(const Source& other) const;
    };

    struct Layer {
        bool drawn = false;               // drawn once for this source
        std::optional<PixelRuns> pixels;  // kept from the second drawing on
    };

    // The layers of `source`; both are forgotten when they were drawn from another one.
    Layer& Grid(const Source& source) { return Matching(source).grid_; }
    Layer& Axes(const Source& source) { return Matching(source).axes_; }

  private:
    DecorationLayers& Matching(const Source& source);

    std::optional<Source> source_;
    Layer grid_;
    Layer axes_;
};

}  // namespace plot
