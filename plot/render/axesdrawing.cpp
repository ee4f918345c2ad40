#include "plot/render/axesdrawing.h"

#include "engine/numbertext.h"
#include "plot/render/numberplace.h"
#include "plot/render/plotrender.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace plot {

namespace {

constexpr engine::OleColor kGridColor = 0xE0E0E0;
constexpr engine::OleColor kCheckerColor = 0xE8E8E8;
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

void Line(PlotSurface& surface, double x1, double y1, double x2, double y2, double width,
          engine::OleColor color) {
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
    // Neighbours `spacing` apart differ in the last decimal shown.
    return std::max(kLeastDecimals, DecimalsApart(spacing));
}

QString AxisLabel(double v, double spacing) {
    const int decimals = DecimalsFor(spacing);
    double rounded = RoundToPlace(v, decimals);
    for (int more = decimals + 1; rounded == 0.0 && more <= std::max(decimals, 5); ++more)
        rounded = RoundToPlace(v, more);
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
            settings.covered,
            settings.forFile};
}

// Draws a layer straight on the render's picture the first time, and otherwise lays over the pixels
// kept from drawing it on transparency.
void DrawLayer(PlotRender& render, DecorationLayers::Layer& layer,
               const std::function<void(PlotSurface&)>& draw) {
    PlotSurface& surface = render.surface();
    const bool first = !layer.drawn;
    layer.drawn = true;
    if (first) {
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

// What the lines of the axes layer are drawn from.
struct AxesLines {
    const RenderSettings& settings;
    double W;
    double H;
    const PlotTransform& t;
    engine::OleColor color;
    SizeFactors scale;
};

AxesLines LinesOf(const PlotRender& render) {
    const double W = render.ScaleWidth();
    const double H = render.ScaleHeight();
    return {render.Settings(), W, H, render.transform(), render.Settings().axisColor, AxisScale(W, H)};
}

// The two axes and the outer frame.
void DrawAxisLines(const PlotRender& render, PlotSurface& surface) {
    const auto [settings, W, H, t, color, scale] = LinesOf(render);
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

// The space between a tick mark (or an axis without ticks' reach) and the ink of its number.
constexpr double kTickGap = 3;
// The space beyond an axis line that no number's spaced ink box reaches into (a number beside the line
// keeps kTickGap).
constexpr double kAxisMargin = 1.5;
// The least size of the numbers in a picture file: 9 points at the picture's resolution.
constexpr double kLeastFilePoints = 9;
constexpr double kPointsPerInch = 72;

// Places the numbers: each number's ink is centred on its grid line at a distance from its tick;
// where it would be cut by an edge of the picture (or the frame) it moves inward along its axis by
// the least amount that makes it fit, and it is left out only where it still does not fit, or lies
// on a number already placed, on something that covers the picture on screen, or on an axis line. A
// number whose grid line is the other axis lies beside that axis's line instead.
class NumberPlacer {
  public:
    NumberPlacer(PlotSurface& surface, const RenderSettings& settings, QRectF room, std::vector<QRectF> lines)
        : surface_(surface), settings_(settings), room_(room), lines_(std::move(lines)) {}

    // Numbers take the size of the font selected on the surface from here on.
    void UseSize(double size) { size_ = size; }

    // A number of a horizontal grid line (a y number): its ink centred on `row`, starting at `left`,
    // or ending at `right` when `fromRight`. With `axisHalf` 0 or more the row is the x axis, a line
    // that far each way: the ink then lies just above it (below where there is no room above).
    void AtRow(const QString& text, double row, double side, bool fromRight, double axisHalf = -1) {
        const QRectF ink = surface_.InkBox(0, 0, text);
        const double left = fromRight ? side - ink.width() : side;
        double top = row - ink.height() / 2;
        if (axisHalf >= 0) {
            top = row - axisHalf - kTickGap - ink.height();
            if (top < room_.top()) top = row + axisHalf + kTickGap;
        }
        Place(text, ink, QRectF(left, top, ink.width(), ink.height()), false);
    }

    // A number of a vertical grid line (an x number): its ink centred on `column`, starting at `top`,
    // or ending at `bottom` when `fromBottom`. With `axisHalf` 0 or more the column is the y axis: the
    // ink then lies just right of it (left where there is no room to the right).
    void AtColumn(const QString& text, double column, double side, bool fromBottom, double axisHalf = -1) {
        const QRectF ink = surface_.InkBox(0, 0, text);
        const double top = fromBottom ? side - ink.height() : side;
        double left = column - ink.width() / 2;
        if (axisHalf >= 0) {
            left = column + axisHalf + kTickGap;
            if (left + ink.width() > room_.right()) left = column - axisHalf - kTickGap - ink.width();
        }
        Place(text, ink, QRectF(left, top, ink.width(), ink.height()), true);
    }

    std::vector<AxisNumber> Placed() && { return std::move(placed_); }

  private:
    // Moves `want` into the room along the axis; nothing when it does not fit across it.
    std::optional<QRectF> Fitted(QRectF want, bool alongX) const {
        const auto shift = [](double low, double high, double roomLow,
                              double roomHigh) -> std::optional<double> {
            if (high - low > roomHigh - roomLow) return std::nullopt;
            if (low < roomLow) return roomLow - low;
            if (high > roomHigh) return roomHigh - high;
            return 0.0;
        };
        const auto inside = [](double low, double high, double roomLow, double roomHigh) {
            return low >= roomLow && high <= roomHigh;
        };
        if (alongX) {
            const std::optional<double> dx = shift(want.left(), want.right(), room_.left(), room_.right());
            if (!dx || !inside(want.top(), want.bottom(), room_.top(), room_.bottom())) return std::nullopt;
            return want.translated(*dx, 0);
        }
        const std::optional<double> dy = shift(want.top(), want.bottom(), room_.top(), room_.bottom());
        if (!dy || !inside(want.left(), want.right(), room_.left(), room_.right())) return std::nullopt;
        return want.translated(0, *dy);
    }

    void Place(const QString& text, QRectF ink, QRectF want, bool alongX) {
        if (!std::isfinite(want.left()) || !std::isfinite(want.top())) return;
        const std::optional<QRectF> at = Fitted(want, alongX);
        if (!at) return;
        const QRectF spaced = at->adjusted(-1, -1, 1, 1);
        for (const AxisNumber& other : placed_) {
            if (other.ink.intersects(spaced)) return;
        }
        for (const QRectF& covered : settings_.covered) {
            if (covered.intersects(spaced)) return;
        }
        for (const QRectF& line : lines_) {
            if (line.intersects(spaced)) return;
        }
        placed_.push_back({text, size_, QPointF(at->left() - ink.left(), at->top() - ink.top()), *at});
    }

    PlotSurface& surface_;
    const RenderSettings& settings_;
    QRectF room_;
    std::vector<QRectF> lines_;
    double size_ = 0;
    std::vector<AxisNumber> placed_;
};

// The size of the numbers: `size` on screen, and never below the legible size in a picture file.
double NumberSize(const PlotSurface& surface, const RenderSettings& settings, double size) {
    if (!settings.forFile) return size;
    return std::max(size, kLeastFilePoints / kPointsPerInch * surface.DotsPerInch());
}

// The tick marks across the axes and on the frame.
void DrawTicks(const PlotRender& render, PlotSurface& surface) {
    const auto [settings, W, H, t, color, scale] = LinesOf(render);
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

}  // namespace

std::vector<AxisNumber> PlaceAxisNumbers(const PlotRender& render, PlotSurface& surface) {
    const RenderSettings& settings = render.Settings();
    const double W = render.ScaleWidth();
    const double H = render.ScaleHeight();
    const PlotTransform& t = render.transform();
    const engine::OleColor color = settings.axisColor;
    const SizeFactors scale = AxisScale(W, H);
    // Small graphs get their numbers larger than their lines.
    SizeFactors text = scale;
    if (W < 128) text.x *= 2;
    if (H < 128) text.y *= 2;
    const bool frame = settings.view[ViewSwitch::Frame];
    const bool axes = settings.view[ViewSwitch::Axes];
    // Inside the frame's lines, or a pixel from the picture's edge.
    const double insetX = 1 + (frame ? 2 * scale.x : 0);
    const double insetY = 1 + (frame ? 2 * scale.y : 0);
    // The axis lines with a margin that keeps the numbers' ink a gap away.
    std::vector<QRectF> lines;
    if (axes) {
        const double across = scale.x + kAxisMargin;
        const double along = scale.y + kAxisMargin;
        lines = {QRectF(t.OriginX - across, 0, 2 * across, H), QRectF(0, t.OriginY - along, W, 2 * along)};
    }
    NumberPlacer numbers(surface, settings, QRectF(insetX, insetY, W - 2 * insetX, H - 2 * insetY),
                         std::move(lines));
    const auto select = [&](double size) {
        const double shown = NumberSize(surface, settings, size);
        surface.SelectFont(kAxisFont, shown, color);
        numbers.UseSize(shown);
    };
    const double tickX = 10 * scale.x + kTickGap;
    const double tickY = 10 * scale.y + kTickGap;
    for (int i = 0; i < 8; ++i) {
        const double row = GridRow(render, i);
        const double column = GridColumn(render, i);
        const QString yLabel = GridLabelY(render, i);
        const QString xLabel = GridLabelX(render, i);
        // Half the width of the axis line that runs along the grid line, if one does.
        const double onXAxis = axes && row == t.OriginY ? scale.y : -1;
        const double onYAxis = axes && column == t.OriginX ? scale.x : -1;
        if (frame) {
            select(11 * text.y);
            numbers.AtRow(yLabel, row, tickX, false, onXAxis);
            numbers.AtRow(yLabel, row, W - tickX, true, onXAxis);
            select(11 * text.x);
            numbers.AtColumn(xLabel, column, tickY, false, onYAxis);
            numbers.AtColumn(xLabel, column, H - tickY, true, onYAxis);
        } else {
            select(11 * text.x);
            numbers.AtRow(yLabel, row, t.OriginX + tickX, false, onXAxis);
            select(11 * text.y);
            numbers.AtColumn(xLabel, column, t.OriginY + tickY, false, onYAxis);
        }
    }
    return std::move(numbers).Placed();
}

namespace {

// The tick marks and the numbers.
void DrawTicksAndNumbers(const PlotRender& render, PlotSurface& surface) {
    const RenderSettings& settings = render.Settings();
    if (settings.view[ViewSwitch::Ticks]) DrawTicks(render, surface);
    if (!settings.view[ViewSwitch::Numbers]) return;
    for (const AxisNumber& number : PlaceAxisNumbers(render, surface)) {
        surface.SelectFont(kAxisFont, number.size, settings.axisColor);
        surface.DrawText(number.at.x(), number.at.y(), number.text);
    }
}

}  // namespace

void DrawGrid(PlotRender& render) {
    if (!render.Settings().view[ViewSwitch::Grid]) return;
    DrawLayer(render, render.Decorations().Grid(LayerSource(render)),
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

void DrawAxes(PlotRender& render, bool Standalone) {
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
        DrawLayer(render, render.Decorations().Axes(LayerSource(render)), [&render](PlotSurface& target) {
            DrawAxisLines(render, target);
            DrawTicksAndNumbers(render, target);
        });
    }
    if (settings.showLive) render.DrawToDC();
}

}  // namespace plot
