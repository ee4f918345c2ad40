#pragma once

#include "app/core/projectdata.h"

#include <string>

namespace core {

class PlotTarget;
class SurfaceTarget;
class WindowEvaluator;

// Each tab's run returns why its input is not drawn, in words for the user (unknown function "foo"),
// or the empty text. A formula with a name that nothing computes or gives a value to is not drawn.

// The inequality as "y", the relation and the right-hand side joined; the second relation is
// always built and sent, switched on or not. Then a redraw.
std::string PlotInequality(const ProjectInequality& input, PlotTarget& plot);

// The curve's two components as bare expressions in t (theta read as the variable, prefixes
// dropped), its bounds evaluated (0 when they do not evaluate), then a redraw.
std::string PlotParametric(const ProjectParametric& input, WindowEvaluator& evaluator, PlotTarget& plot);

// The selected 3D page's formula, kind, grid and ranges, the zoom from the leading number of its
// text (0 without one), then the drawing. The formulas go over as markup, untranslated. A grid text
// the list lacks counts as the middle size. A formula that cannot be drawn goes over empty, which the
// 3D view shows as unreadable.
std::string PlotSurfaceInput(const ProjectSurface& input, WindowEvaluator& evaluator, SurfaceTarget& surface);

}  // namespace core
