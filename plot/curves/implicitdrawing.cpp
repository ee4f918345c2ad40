#include "plot/curves/implicitdrawing.h"

#include "engine/normalize.h"
#include "engine/scripthost.h"
#include "plot/curves/curvesampler.h"
#include "plot/curves/implicitcells.h"
#include "plot/curves/implicitscan.h"
#include "plot/curves/sampleloop.h"
#include "plot/render/plotrender.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace plot {

namespace {

// Hides the progress bar when the drawing ends, however it ends, if the host still exists.
class ProgressShown {
  public:
    explicit ProgressShown(PlotRender& render) : render_(render) { render.ShowProgressBar(true); }
    ~ProgressShown() { render_.ShowProgressBar(false); }
    ProgressShown(const ProgressShown&) = delete;
    ProgressShown& operator=(const ProgressShown&) = delete;

  private:
    PlotRender& render_;
};

// lhs-(rhs) of an equation with exactly one "=", in the shape the engine evaluates; empty otherwise.
std::string Difference(const std::string& equation) {
    const std::size_t equals = equation.find('=');
    if (equals == std::string::npos || equation.find('=', equals + 1) != std::string::npos) return {};
    return engine::NormalizeExpression(equation.substr(0, equals) + "-(" + equation.substr(equals + 1) + ")",
                                       false);
}

// Columns lie the finest cell's width times a power of two apart, at most `step` (world units): every
// cell that must be split ends at the same finest width whatever the quality, so a lower quality is
// never slower than a higher one.
double AlignedColumnStep(double step, double xScale) {
    const double cells = step * xScale / kFinestCellPixels;
    if (!std::isfinite(cells) || !(cells > 1.0)) return step;
    return kFinestCellPixels * std::exp2(std::floor(std::log2(cells))) / xScale;
}

}  // namespace

bool DrawImplicit(PlotRender& render, CurveCanvas& canvas, const std::string& equation,
                  const std::optional<DomainCondition>& condition, engine::OleColor color, double thickness,
                  double from, double to, double step) {
    const ProgressShown progressBar(render);
    step = AlignedColumnStep(step, render.transform().xScale);
    const std::string f = Difference(equation);
    engine::SCForm& host = render.Engine();
    engine::ScriptEngine& sc = host.SC();
    const SampleFormula inY(host, f, "y");
    const SampleFormula inX(host, f, "x");
    const ColumnFunction column = [&inY](double y) { return inY.At(y); };
    const double yFrom = render.Settings().range.yMin;
    const double yTo = render.Settings().range.yMax;
    const int rows = ColumnRows(render.ScaleHeight());
    // A condition is tested at each point of the curve, y included: one on y keeps the part of the
    // curve where it holds.
    const auto holds = [&](double x, double y) {
        if (!condition) return true;
        sc.SetNumber("y", y);
        return DomainHolds(host, *condition, f, zSolvedFor::SolvedImplicit, x);
    };
    const auto scan = [&](double x) {
        ImplicitColumn found{x, {}, {}};
        if (f.empty()) return found;
        sc.SetNumber("x", x);
        ColumnScan scanned = ScanColumn(column, yFrom, yTo, rows);
        found.roots = std::move(scanned.roots);
        found.signs = std::move(scanned.signs);
        std::erase_if(found.roots, [&](double y) { return !holds(x, y); });
        return found;
    };
    ImplicitCells cells(render, canvas, inY, inX, scan, holds, color, thickness);

    std::optional<ImplicitColumn> previous;
    // (a cell that stops after a yield leaves the render superseded: the loop's next yield ends it)
    bool going = SampleEach(render, from, to, step, to - from, true, [&](long, double x) {
        ImplicitColumn current = scan(x);
        if (previous) cells.Join(*previous, current);
        previous = std::move(current);
    });
    // The last column falls short of the end by up to a step: the curve runs on to it.
    if (going && !f.empty() && previous && previous->x < to) going = cells.Join(*previous, scan(to));
    if (going) cells.Finish();
    return going;
}

}  // namespace plot
