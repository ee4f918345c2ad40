#pragma once

#include "engine/colors.h"
#include "plot/curves/domaincondition.h"

#include <optional>
#include <string>

namespace plot {

class CurveCanvas;
class PlotRender;

// Draws an implicit equation lhs=rhs on `canvas` column by column from `from` to `to` in steps of at
// most `step` (a power of two of the finest cells), and on to `to` itself: each column's roots in y
// (one sample per pixel row) are joined to the previous column's where the curve runs between them,
// cells that hold more (crossings, tips, edges) split between the columns. Shows the progress bar
// meanwhile. Returns false when the render must stop.
bool DrawImplicit(PlotRender& render, CurveCanvas& canvas, const std::string& equation,
                  const std::optional<DomainCondition>& condition, engine::OleColor color, double thickness,
                  double from, double to, double step);

}  // namespace plot
