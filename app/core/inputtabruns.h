#pragma once

#include "app/core/projectdata.h"

namespace core {

class PlotTarget;
class SurfaceTarget;
class WindowEvaluator;

// The inequality as "y", the relation and the right-hand side joined; the second relation is
// always built and sent, switched on or not. Then a redraw.
void PlotInequality(const ProjectInequality& input, PlotTarget& plot);

// The curve's two components as bare expressions in t (theta read as the variable, prefixes
// dropped), its bounds evaluated (0 when they do not evaluate), then a redraw.
void PlotParametric(const ProjectParametric& input, WindowEvaluator& evaluator, PlotTarget& plot);

// The selected 3D page's formula, kind, grid and ranges, the zoom from the leading number of its
// text (0 without one), then the drawing. The formulas go over as markup, untranslated. A grid text
// the list lacks counts as the middle size.
void PlotSurfaceInput(const ProjectSurface& input, WindowEvaluator& evaluator, SurfaceTarget& surface);

}  // namespace core
