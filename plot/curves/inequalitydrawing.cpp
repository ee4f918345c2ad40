#include "plot/curves/inequalitydrawing.h"

#include "engine/colors.h"
#include "engine/preprocess.h"
#include "engine/scripthost.h"
#include "engine/textreplace.h"
#include "plot/curves/curvesampler.h"
#include "plot/curves/equationdrawing.h"
#include "plot/curves/sampleloop.h"
#include "plot/render/axesdrawing.h"
#include "plot/render/plotrender.h"

#include <QBrush>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <functional>
#include <string>

namespace plot {

namespace {

constexpr double kStrokeWidth = 3;
constexpr double kStrokeOpacity = 0.5;
// Strokes of two inequalities that reach past an edge end this far beyond it.
constexpr double kBeyondEdge = 10;

// The shading strokes, drawn opaque on a layer of their own that is laid over the picture at half
// opacity once: the painter blends a single stroke at half opacity a hundred times slower. Strokes
// that overlap give the same tint as one.
class ShadingLayer {
  public:
    ShadingLayer(PlotSurface& surface, OleColor color) : surface_(surface), color_(color) {
        surface.PushGroup(surface.Width(), surface.Height());
    }

    void Stroke(double x1, double y1, double x2, double y2) {
        surface_.DrawLine(x1, y1, x2, y2, kStrokeWidth, color_, 1.0);
    }

    void LayOver() {
        QImage layer = surface_.PopGroup().textureImage();
        {
            QPainter painter(&layer);
            painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            painter.fillRect(layer.rect(), QColor::fromRgbF(0, 0, 0, kStrokeOpacity));
        }
        surface_.SetSourcePattern(QBrush(layer));
        surface_.Paint();
    }

  private:
    PlotSurface& surface_;
    OleColor color_;
};

// One inequality y>f(x), y<f(x), y>=f(x) or y<=f(x) (also written =< and =>).
struct Inequality {
    std::string function;
    char direction = '>';  // '>' shades above the boundary, '<' below, anything else nothing
    bool strict = true;    // drawn dashed
};

Inequality Read(const QString& input) {
    const std::string text =
        engine::ReplaceAll(engine::ReplaceAll(input.toStdString(), "=<", "<="), "=>", ">=");
    Inequality inequality;
    if (!text.empty()) inequality.direction = text.size() > 1 ? text[1] : text[0];
    inequality.strict = text.find('=') == std::string::npos;
    std::string function;
    std::copy_if(text.begin(), text.end(), std::back_inserter(function),
                 [](char c) { return c != '=' && c != 'y' && c != '>' && c != '<'; });
    inequality.function = engine::PrepareFormula(function);
    return inequality;
}

// The boundary, drawn by the equation drawing, dashed where the inequality is strict.
void DrawBoundary(PlotRender& render, const Inequality& inequality, OleColor color) {
    EquationRecord boundary;
    boundary.EqText = QString::fromStdString(inequality.function);
    boundary.EqColor = color;
    boundary.EqAsymptote = inequality.strict;
    boundary.EqSolvedFor = zSolvedFor::SolvedForY;
    boundary.EqEvaluateType = EvaluateType::FirstDerivative;
    DrawEquation(render, boundary);
}

// The shading: `strokesAt` draws the strokes of each sample of x across the view on one layer.
bool Shade(PlotRender& render, OleColor color, double step,
           const std::function<void(ShadingLayer&, double)>& strokesAt) {
    const RenderSettings& settings = render.Settings();
    ShadingLayer layer(render.surface(), color);
    const bool going = SampleEach(render, settings.xMin, settings.xMax, step, settings.xMax - settings.xMin,
                                  true, [&](long, double x) { strokesAt(layer, x); });
    if (going) layer.LayOver();
    return going;
}

// The shading of one inequality: strokes from the top (or bottom) edge to the boundary.
bool ShadeOne(PlotRender& render, const Inequality& inequality, OleColor color, double step) {
    const double edge = inequality.direction == '>' ? 0.0 : render.ScaleHeight();
    double previousX = 0;
    return Shade(render, color, step, [&](ShadingLayer& layer, double x) {
        const double sx = render.ToScreenX(x);
        const double sy = render.ToScreenY(engine::EvaluateAt(inequality.function, "x", x));
        if (inequality.direction == '>' || inequality.direction == '<') layer.Stroke(previousX, edge, sx, sy);
        previousX = sx;
    });
}

// The shading of two inequalities together: one vertical stroke per sample where both hold.
bool ShadeTwo(PlotRender& render, const Inequality& first, const Inequality& second, OleColor color,
              double step) {
    const double height = render.ScaleHeight();
    const char d1 = first.direction;
    const char d2 = second.direction;
    const SampleFormula firstFormula(first.function, "x");
    const SampleFormula secondFormula(second.function, "x");
    return Shade(render, color, step, [&](ShadingLayer& layer, double x) {
        const double sx = render.ToScreenX(x);
        const double f1 = firstFormula.OrZero(x);
        const double f2 = secondFormula.OrZero(x);
        if (d1 == '>' && d2 == '>') {
            layer.Stroke(sx, render.ToScreenY(std::max(f1, f2)), sx, -kBeyondEdge);
        } else if (d1 == '<' && d2 == '<') {
            layer.Stroke(sx, render.ToScreenY(std::min(f1, f2)), sx, height + kBeyondEdge);
        } else if ((d1 == '>' && d2 == '<' && f2 > f1) || (d1 == '<' && d2 == '>' && f1 > f2)) {
            layer.Stroke(sx, render.ToScreenY(f1), sx, render.ToScreenY(f2));
        }
    });
}

}  // namespace

void DrawInequality(PlotRender& render, const InequalityRecord& record) {
    if (!render.IsCurrent()) return;
    // Never coarser than four pixels per stroke.
    const int quality = render.WorkingQuality();
    const double pixels = quality >= 95 ? (100.0 - quality) / 2.0 + 1.0 : 4.0;
    const double step = pixels / render.transform().xScale;
    const OleColor line = OleColorFromDouble(record.InqColorLine);
    const OleColor shade = OleColorFromDouble(record.InqColorInq);
    const Inequality first = Read(record.InqEquation);
    if (record.InqDouble) {
        const Inequality second = Read(record.InqEquation2);
        if (!ShadeTwo(render, first, second, shade, step)) return;
        DrawBoundary(render, first, line);
        if (!render.IsCurrent()) return;
        DrawBoundary(render, second, engine::LightenColor(line, 0.5F));
    } else {
        if (!ShadeOne(render, first, shade, step)) return;
        DrawBoundary(render, first, line);
    }
    if (!render.IsCurrent()) return;
    render.DrawToDC();
    DrawAxes(render, false);
    render.CurveFinished();
}

}  // namespace plot
