#include "plot/curves/inequalitydrawing.h"

#include "engine/colors.h"
#include "engine/preprocess.h"
#include "engine/textreplace.h"
#include "plot/curves/curvecanvas.h"
#include "plot/curves/curvesampler.h"
#include "plot/curves/equationdrawing.h"
#include "plot/curves/sampleloop.h"
#include "plot/render/plotrender.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace plot {

namespace {

// The tint is the shading colour at this opacity, laid once over every pixel of the region.
constexpr double kTintOpacity = 0.5;

// The region's pixels, run by run down each pixel column: a pixel belongs to it when its centre lies
// strictly between the run's two rows. Each pixel is tinted once, so the tint is uniform, and none
// outside, so it has neither gaps nor spills.
class ColumnTint {
  public:
    ColumnTint(int width, int height)
        : height_(height), runs_(static_cast<std::size_t>(std::max(width, 0))) {}

    void Add(int column, double top, double bottom) {
        CurveCanvas::ColumnRun& run = runs_.at(static_cast<std::size_t>(column));
        run.top = std::max(0, static_cast<int>(std::floor(Clamped(top) - 0.5)) + 1);
        run.end = std::min(height_, static_cast<int>(std::ceil(Clamped(bottom) - 0.5)));
    }

    void Fill(CurveCanvas& canvas, engine::OleColor color) const { canvas.Tint(runs_, color, kTintOpacity); }

  private:
    // A row beyond the picture stands for any row beyond it.
    double Clamped(double y) const { return std::clamp(y, -1.0, height_ + 1.0); }

    int height_;
    std::vector<CurveCanvas::ColumnRun> runs_;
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
void DrawBoundary(PlotRender& render, CurveCanvas& canvas, const Inequality& inequality,
                  engine::OleColor color) {
    EquationRecord boundary;
    boundary.EqText = QString::fromStdString(inequality.function);
    boundary.EqColor = color;
    boundary.EqAsymptote = inequality.strict;
    boundary.EqSolvedFor = zSolvedFor::SolvedForY;
    boundary.EqEvaluateType = EvaluateType::FirstDerivative;
    DrawEquation(render, boundary, canvas);
}

// Tints the region where all the inequalities hold, each pixel column at the x of its centre. The
// samples of x every `step` give the progress and the yields; each fills the columns up to the next.
// A failed evaluation counts as 0. Returns false when the render must stop.
bool Shade(PlotRender& render, CurveCanvas& canvas, const std::vector<Inequality>& inequalities,
           engine::OleColor color, double step) {
    std::vector<SampleFormula> formulas;
    bool shades = true;
    for (const Inequality& inequality : inequalities) {
        formulas.emplace_back(render.Engine(), inequality.function, "x");
        shades = shades && (inequality.direction == '>' || inequality.direction == '<');
    }
    const RenderSettings& settings = render.Settings();
    const PlotTransform& transform = render.transform();
    const int width = static_cast<int>(render.ScaleWidth());
    ColumnTint tint(width, static_cast<int>(render.ScaleHeight()));
    int next = 0;  // the next pixel column to tint
    const auto tintUpTo = [&](double end) {
        for (; shades && next < width && next + 0.5 < end; ++next) {
            const double x = transform.ToWorldX(next + 0.5);
            // y holds between low and high
            double low = -std::numeric_limits<double>::infinity();
            double high = std::numeric_limits<double>::infinity();
            bool known = true;
            for (std::size_t i = 0; i < formulas.size(); ++i) {
                const double f = formulas[i].OrZero(x);
                known = known && !std::isnan(f);
                if (inequalities[i].direction == '>') {
                    low = std::max(low, f);
                } else {
                    high = std::min(high, f);
                }
            }
            if (!known || !(low < high)) continue;
            const double a = transform.ToScreenY(high);
            const double b = transform.ToScreenY(low);
            tint.Add(next, std::min(a, b), std::max(a, b));
        }
    };
    const double pixels = step * transform.xScale;
    const bool going =
        SampleEach(render, settings.range.xMin, settings.range.xMax, step, settings.range.Width(), true,
                   [&](long, double x) { tintUpTo(transform.ToScreenX(x) + pixels); });
    if (!going) return false;
    tintUpTo(width);
    tint.Fill(canvas, color);
    return true;
}

}  // namespace

void DrawInequality(PlotRender& render, const InequalityRecord& record) {
    SurfaceCanvas canvas(render.surface());
    DrawInequality(render, record, canvas);
}

void DrawInequality(PlotRender& render, const InequalityRecord& record, CurveCanvas& canvas) {
    if (!render.IsCurrent()) return;
    // Never coarser than four pixels per stroke.
    const int quality = render.WorkingQuality();
    const double pixels = quality >= 95 ? (100.0 - quality) / 2.0 + 1.0 : 4.0;
    const double step = pixels / render.transform().xScale;
    const engine::OleColor line = record.InqColorLine;
    const engine::OleColor shade = record.InqColorInq;
    const Inequality first = Read(record.InqEquation);
    if (record.InqDouble) {
        const Inequality second = Read(record.InqEquation2);
        if (!Shade(render, canvas, {first, second}, shade, step)) return;
        DrawBoundary(render, canvas, first, line);
        if (!render.IsCurrent()) return;
        DrawBoundary(render, canvas, second, engine::LightenColor(line, 0.5F));
    } else {
        if (!Shade(render, canvas, {first}, shade, step)) return;
        DrawBoundary(render, canvas, first, line);
    }
    if (!render.IsCurrent()) return;
    render.DrawToDC();
    render.CurveFinished();
}

}  // namespace plot
