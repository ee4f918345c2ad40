#include "plot/curves/integraldrawing.h"

#include "engine/colors.h"
#include "engine/scripthost.h"
#include "plot/curves/curvecanvas.h"
#include "plot/curves/curvesampler.h"
#include "plot/curves/equationdrawing.h"
#include "plot/curves/sampleloop.h"
#include "plot/render/plotrender.h"

#include <optional>
#include <string>

namespace plot {

namespace {

// The text without a left side: y=x^2 becomes x^2.
std::string Function(const QString& text) {
    const std::string plain = text.toStdString();
    const std::size_t equals = plain.find('=');
    return equals == std::string::npos ? plain : plain.substr(equals + 1);
}

// The integral's curve, drawn by the equation drawing in the darkened colour.
void DrawCurve(PlotRender& render, CurveCanvas& canvas, const std::string& text, engine::OleColor darkened) {
    EquationRecord curve;
    curve.EqText = QString::fromStdString(text);
    curve.EqColor = darkened;
    curve.EqSolvedFor = zSolvedFor::SolvedForY;
    curve.EqEvaluateType = EvaluateType::FirstDerivative;
    DrawEquation(render, curve, canvas);
}

}  // namespace

void DrawIntegral(PlotRender& render, const IntegralRecord& record) {
    SurfaceCanvas canvas(render.surface());
    DrawIntegral(render, record, canvas);
}

void DrawIntegral(PlotRender& render, const IntegralRecord& record, CurveCanvas& canvas) {
    if (!render.IsCurrent()) return;
    const double xMin = render.Settings().range.xMin;
    const double xMax = render.Settings().range.xMax;
    const double min = record.IntegMin;
    const double max = record.IntegMax;
    // One stroke per pixel column, whatever the quality.
    const double step = 1.0 / render.transform().xScale;
    const std::string text = Function(record.IntegEquation);
    const std::string text2 = Function(record.IntegEquation2);
    const engine::OleColor color = record.IntegColor;
    const engine::OleColor darkened = engine::DarkenColor(color, 0.5F);
    const SampleFormula curve(render.Engine(), text, "x");
    std::optional<SampleFormula> curve2;
    if (record.IntegTwo) curve2.emplace(render.Engine(), text2, "x");

    // The samples run from the lower bound (or the view's left edge) to the view's right edge, or
    // to the upper bound when that lies left of the view.
    const double first = record.IntegTwo || !(xMin < min && min < xMax) ? xMin : min;
    const double last = !record.IntegTwo && max < xMin ? max : xMax;
    const bool going = SampleEach(render, first, last, step, xMax - xMin, false, [&](long, double r) {
        if (min < r && r < max) {
            const double sx = render.ToScreenX(r);
            const double s1 = render.ToScreenY(curve.OrZero(r));
            if (record.IntegTwo) {
                canvas.Line({sx, s1}, {sx, render.ToScreenY(curve2->OrZero(r))}, 1, color);
            } else if (r != xMin) {
                canvas.Line({sx, s1}, {sx, render.transform().OriginY}, 1, color);
            }
        }
    });
    if (!going) return;
    DrawCurve(render, canvas, text, darkened);
    if (!render.IsCurrent()) return;
    if (record.IntegTwo) {
        DrawCurve(render, canvas, text2, darkened);
        if (!render.IsCurrent()) return;
    }
    render.CurveFinished();
}

}  // namespace plot
