#include "plot/curves/parametricdrawing.h"

#include "engine/functionnames.h"
#include "engine/preprocess.h"
#include "plot/curves/bendfollow.h"
#include "plot/curves/curvecanvas.h"
#include "plot/curves/curvesampler.h"
#include "plot/curves/refinementbudget.h"
#include "plot/curves/sampleloop.h"
#include "plot/curves/samplingstep.h"
#include "plot/render/plotrender.h"

#include <QPolygonF>

#include <cmath>
#include <string>

namespace plot {

namespace {

// A parametric text evaluated with its parameter as x: every t becomes x, function names (tan,
// sqrt, int ...) spared, then the implicit products are written out.
std::string InX(const QString& text) {
    return engine::PrepareFormula(engine::SubstituteVariable(text.toStdString(), "t", "x"));
}

}  // namespace

void DrawParametric(PlotRender& render, const ParametricRecord& record) {
    SurfaceCanvas canvas(render.surface());
    DrawParametric(render, record, canvas);
}

void DrawParametric(PlotRender& render, const ParametricRecord& record, CurveCanvas& canvas) {
    if (!render.IsCurrent()) return;
    const bool cartesian = record.ParaMode == ParaType::Cartesian;
    const double tMin = record.ParaTMin;
    const double tMax = record.ParaTMax;
    // The equation drawing's step, in x units although it is added to t; polar curves take half.
    const double quality = StepPixels(render.Settings().quality) / render.transform().xScale;
    const double step =
        BoundedStep(cartesian ? quality : quality / 2.0, tMax - tMin, static_cast<int>(render.ScaleWidth()));
    const SampleFormula xFormula(render.Engine(), InX(record.ParaX), "x");
    const SampleFormula yFormula(render.Engine(), InX(record.ParaY), "x");
    const engine::OleColor color = record.ParaColor;
    const double thickness = render.Settings().thickness;
    const QSizeF view(render.ScaleWidth(), render.ScaleHeight());

    const CurveSampler pointAt = [&](double t) -> std::optional<QPointF> {
        // y (or the angle) first, then x (or the radius); a failure counts as 0
        const double second = yFormula.OrZero(t);
        const double first = xFormula.OrZero(t);
        const double x = cartesian ? first : std::cos(second) * first;
        const double y = cartesian ? second : std::sin(second) * first;
        return QPointF(render.ToScreenX(x), render.ToScreenY(y));
    };
    // Where the curve bends between two samples it is split, as explicit curves are, within a
    // budget of samples.
    RefinementBudget budget(render.ScaleWidth());
    const CurveSampler refine = budget.Counting([&](double t) -> std::optional<QPointF> {
        const QPointF p = *pointAt(t);
        return UsablePixel(p.x(), p.y());
    });
    QPolygonF run;
    const auto piece = [&](CurvePoint, CurvePoint to) { run << to.pixel; };
    const auto segment = [&](CurvePoint from, CurvePoint to) {
        if (run.isEmpty()) run << from.pixel;
        if (UsablePixel(from.pixel.x(), from.pixel.y()) && UsablePixel(to.pixel.x(), to.pixel.y())) {
            FollowBends(refine, from, to, view, piece, true);
        } else {
            run << to.pixel;
        }
    };
    CurvePoint previous{tMin, {}};
    const bool going = SampleEach(render, tMin, tMax, step, tMax - tMin, cartesian, [&](long k, double t) {
        const CurvePoint current{t, *pointAt(t)};
        if (k > 0) segment(previous, current);
        previous = current;
    });
    // The last t falls short of tMax by up to a step: the curve runs on to it.
    if (going && previous.at < tMax) segment(previous, {tMax, *pointAt(tMax)});
    canvas.Polyline(run, thickness, color);
    if (!going || !render.CurveFinished()) return;
    render.DrawToDC();
}

}  // namespace plot
