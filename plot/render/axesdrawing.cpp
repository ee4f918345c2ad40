#include "plot/render/axesdrawing.h"

#include "engine/numbertext.h"
#include "engine/rounding.h"
#include "plot/render/plotrender.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace plot {

namespace {

constexpr OleColor kGridColor = 0xE0E0E0;
constexpr OleColor kCheckerColor = 0xE8E8E8;
constexpr int kTile = 20;
const QString kAxisFont = QStringLiteral("Times New Roman");

// One eighth of a side, held in single precision as the grid has always held it.
double Cell(double side) {
    return static_cast<double>(static_cast<float>(side / 8.0));
}

struct SizeFactors {
    double x;
    double y;
};

SizeFactors AxisScale(double width, double height) {
    return {width >= 512 ? 1.0 : width / 512, height >= 512 ? 1.0 : height / 512};
}

void Line(PlotSurface& surface, double x1, double y1, double x2, double y2, double width, OleColor color) {
    surface.DrawLine(x1, y1, x2, y2, width, color, 1.0);
}

}  // namespace

double FoldIntoPeriod(double value, double period) {
    if (!std::isfinite(value) || !std::isfinite(period) || period <= 0) return value;
    const double folded = std::fmod(value, period);  // exact, sign of value
    if (folded <= 0) return folded + period;
    return folded;
}

int DecimalsFor(double spacing) {
    if (!(spacing > 0) || !std::isfinite(spacing)) return kLeastDecimals;
    // Neighbours `spacing` apart differ in the last decimal shown.
    const int needed = static_cast<int>(std::ceil(-std::log10(spacing))) + 1;
    return std::clamp(needed, kLeastDecimals, kMostDecimals);
}

QString AxisLabel(double v, double spacing) {
    const int decimals = DecimalsFor(spacing);
    double rounded = engine::RoundToDecimals(v, decimals);
    for (int more = decimals + 1; rounded == 0.0 && more <= std::max(decimals, 5); ++more)
        rounded = engine::RoundToDecimals(v, more);
    if (rounded == 0.0 && v != 0.0) return QStringLiteral("!");
    return QString::fromStdString(engine::NumberText(rounded));
}

double GridRow(const PlotRender& render, int i) {
    const double height = render.ScaleHeight();
    return FoldIntoPeriod(render.transform().OriginY - (3 - i) * Cell(height), height);
}

double GridColumn(const PlotRender& render, int i) {
    const double width = render.ScaleWidth();
    return FoldIntoPeriod(render.transform().OriginX + (3 - i) * Cell(width), width);
}

QString GridLabelX(const PlotRender& render, int i) {
    return AxisLabel(render.ToWorldX(GridColumn(render, i)),
                     Cell(render.ScaleWidth()) / render.transform().xScale);
}

QString GridLabelY(const PlotRender& render, int i) {
    return AxisLabel(render.ToWorldY(GridRow(render, i)),
                     Cell(render.ScaleHeight()) / render.transform().yScale);
}

namespace {

// Everything the grid and axes layers of a render are drawn from.
DecorationLayers::Source LayerSource(const PlotRender& render) {
    const RenderSettings& settings = render.Settings();
    return {static_cast<int>(render.ScaleWidth()),
            static_cast<int>(render.ScaleHeight()),
            render.transform(),
            settings.view,
            settings.axisColor,
            settings.covered};
}

// Draws a layer straight on the render's picture the first time, unless it will be laid again, and
// otherwise lays over the pixels kept from drawing it on transparency.
void DrawLayer(PlotRender& render, DecorationLayers::Layer& layer, bool laidAgain,
               const std::function<void(PlotSurface&)>& draw) {
    PlotSurface& surface = render.surface();
    const bool first = !layer.drawn;
    layer.drawn = true;
    if (first && !laidAgain) {
        draw(surface);
        return;
    }
    if (!layer.pixels) {
        PlotSurface transparent(surface.Width(), surface.Height());
        draw(transparent);
        layer.pixels.emplace(transparent.TakeImage());
    }
    surface.LayOver(*layer.pixels);
}

void DrawGridLines(const PlotRender& render, PlotSurface& surface) {
    const RenderSettings& settings = render.Settings();
    const double width = render.ScaleWidth();
    const double height = render.ScaleHeight();
    const PlotTransform& t = render.transform();
    for (int i = 0; i < 8; ++i) {
        const double row = GridRow(render, i);
        if (!(row == t.OriginY && settings.view[ViewSwitch::Axes]))
            Line(surface, 0, row, width, row, 1, kGridColor);
        const double column = GridColumn(render, i);
        if (!(column == t.OriginX && settings.view[ViewSwitch::Axes]))
            Line(surface, column, 0, column, height, 1, kGridColor);
    }
}

// The two axes and the outer frame.
void DrawAxisLines(const PlotRender& render, PlotSurface& surface) {
    const RenderSettings& settings = render.Settings();
    const double W = render.ScaleWidth();
    const double H = render.ScaleHeight();
    const PlotTransform& t = render.transform();
    const OleColor color = settings.axisColor;
    const SizeFactors scale = AxisScale(W, H);
    if (settings.view[ViewSwitch::Axes]) {
        Line(surface, t.OriginX, 0, t.OriginX, H, 2 * scale.x, color);
        Line(surface, 0, t.OriginY, W, t.OriginY, 2 * scale.y, color);
    }
    if (settings.view[ViewSwitch::Frame]) {
        Line(surface, 0, 0, W, 0, 2 * scale.y, color);
        Line(surface, 0, 0, 0, H, 2 * scale.x, color);
        Line(surface, W - 2 * scale.x, 0, W - 2 * scale.x, H, 2 * scale.x, color);
        Line(surface, 0, H - 2 * scale.y, W, H - 2 * scale.y, 2 * scale.y, color);
    }
}

// A number is drawn only where it lies wholly inside the picture and clear of everything that covers
// the picture: a number that would be cut, or hidden, is left out.
void DrawNumber(PlotSurface& surface, const RenderSettings& settings, double x, double y,
                const QString& text) {
    const QRectF box = surface.TextBox(x, y, text);
    if (!QRectF(0, 0, surface.Width(), surface.Height()).contains(box)) return;
    for (const QRectF& covered : settings.covered) {
        if (covered.intersects(box)) return;
    }
    surface.DrawText(x, y, text);
}

// The tick marks and the numbers.
void DrawTicksAndNumbers(const PlotRender& render, PlotSurface& surface) {
    const RenderSettings& settings = render.Settings();
    const double W = render.ScaleWidth();
    const double H = render.ScaleHeight();
    const PlotTransform& t = render.transform();
    const OleColor color = settings.axisColor;
    SizeFactors scale = AxisScale(W, H);
    if (settings.view[ViewSwitch::Ticks]) {
        for (int i = 0; i < 8; ++i) {
            const double row = GridRow(render, i);
            const double column = GridColumn(render, i);
            if (settings.view[ViewSwitch::Axes]) {
                Line(surface, t.OriginX - 10 * scale.x, row, t.OriginX + 10 * scale.x, row, 1, color);
            }
            if (settings.view[ViewSwitch::Frame]) {
                Line(surface, 0, row, 10 * scale.x, row, 1, color);
                Line(surface, W, row, W - 10 * scale.x, row, 1, color);
            }
            if (settings.view[ViewSwitch::Axes]) {
                Line(surface, column, t.OriginY - 10 * scale.y, column, t.OriginY + 10 * scale.y, 1, color);
            }
            if (settings.view[ViewSwitch::Frame]) {
                Line(surface, column, 0, column, 10 * scale.y, 1, color);
                Line(surface, column, H, column, H - 10 * scale.y, 1, color);
            }
        }
    }

    if (settings.view[ViewSwitch::Numbers]) {
        if (W < 128) scale.x *= 2;
        if (H < 128) scale.y *= 2;
        const double cellW = Cell(W);
        const double cellH = Cell(H);
        for (int i = 0; i < 8; ++i) {
            const double row = GridRow(render, i);
            const double column = GridColumn(render, i);
            const QString yLabel = GridLabelY(render, i);
            const QString xLabel = GridLabelX(render, i);
            if (settings.view[ViewSwitch::Frame]) {
                surface.SelectFont(kAxisFont, 11 * scale.y, color);
                DrawNumber(surface, settings, 12 * scale.y, row - 10 * scale.y, yLabel);
                DrawNumber(surface, settings, W - 36 * scale.y,
                           FoldIntoPeriod(t.OriginY - (3 - i) * cellH - 10 * scale.y, H), yLabel);
                surface.SelectFont(kAxisFont, 11 * scale.x, color);
                const double x = FoldIntoPeriod(t.OriginX + (3 - i) * cellW - 5 * scale.x, W);
                DrawNumber(surface, settings, x, 12 * scale.x, xLabel);
                DrawNumber(surface, settings, x, H - 30 * scale.x, xLabel);
            } else {
                surface.SelectFont(kAxisFont, 11 * scale.x, color);
                DrawNumber(surface, settings, t.OriginX + 12 * scale.x,
                           FoldIntoPeriod(t.OriginY - (3 - i) * cellH - 10, H), yLabel);
                surface.SelectFont(kAxisFont, 11 * scale.y, color);
                DrawNumber(surface, settings, column, t.OriginY + 12 * scale.y, xLabel);
            }
        }
    }
}

}  // namespace

void DrawGrid(PlotRender& render) {
    if (!render.Settings().view[ViewSwitch::Grid]) return;
    DrawLayer(render, render.Decorations().Grid(LayerSource(render)), false,
              [&render](PlotSurface& target) { DrawGridLines(render, target); });
}

void PaintBackground(PlotRender& render, bool checkerboard, unsigned tileBase) {
    // the render's picture starts in its background colour
    if (!checkerboard) return;
    PlotSurface& surface = render.surface();
    surface.PushGroup(kTile, kTile);
    surface.SetSourceColor(tileBase, 1.0);
    surface.Paint();
    surface.Rectangle(0, 0, kTile / 2, kTile / 2);
    surface.Rectangle(kTile / 2, kTile / 2, kTile / 2, kTile / 2);
    surface.SetSourceColor(kCheckerColor, 1.0);
    surface.Fill();
    surface.SetSourcePattern(surface.PopGroup());
    surface.Paint();
}

void DrawAxes(PlotRender& render, bool Standalone, bool laidAgain) {
    const RenderSettings& settings = render.Settings();
    PlotSurface& surface = render.surface();
    if (Standalone && !render.Transparent() && settings.transparentBackground)
        PaintBackground(render, true, 0xFFFFFF);
    if (Standalone) {
        // The grid goes over the axes here, so this picture is drawn as it is: it has no layer.
        DrawAxisLines(render, surface);
        if (settings.view[ViewSwitch::Grid]) DrawGridLines(render, surface);
        DrawTicksAndNumbers(render, surface);
    } else {
        DrawLayer(render, render.Decorations().Axes(LayerSource(render)), laidAgain,
                  [&render](PlotSurface& target) {
                      DrawAxisLines(render, target);
                      DrawTicksAndNumbers(render, target);
                  });
    }
    if (settings.showLive) render.DrawToDC();
}

}  // namespace plot
