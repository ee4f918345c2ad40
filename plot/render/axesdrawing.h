#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

namespace plot {

class PlotRender;
class PlotSurface;

// Folds a value into the interval (0, period] by an exact modulo, however far outside it lies.
double FoldIntoPeriod(double value, double period);

// Decimals of the numbers at grid lines `spacing` world units apart: as many as tell neighbours
// apart, at least kLeastDecimals.
inline constexpr int kLeastDecimals = 2;
int DecimalsFor(double spacing);

// The number shown at a grid line of world value v, the lines `spacing` apart: rounded to the
// decimals the spacing needs, or to more (up to 5) when those give 0 (halves to even); "!" when
// even that gives 0 although v is not 0. Without a spacing, 2 decimals. Very small and very large
// numbers are written with an exponent (1.25E-300, 7.5E+299).
QString AxisLabel(double v, double spacing = 0);

// The pixel row (i = 0..7) of the horizontal grid lines and the column of the vertical ones: the
// positions OriginY + k * height / 8 (OriginX + k * width / 8) that fall inside the picture.
double GridRow(const PlotRender& render, int i);
double GridColumn(const PlotRender& render, int i);
// The numbers at those lines.
QString GridLabelX(const PlotRender& render, int i);
QString GridLabelY(const PlotRender& render, int i);

// A number of the axes as DrawAxes draws it: its text, its font's size, the place DrawText puts it
// and the box its ink covers, in the picture's pixels.
struct AxisNumber {
    QString text;
    double size = 0;
    QPointF at;
    QRectF ink;
};

// The numbers DrawAxes draws on the render's picture, in the order it draws them, each clear of the
// others and of what covers the picture on screen, inside the picture and its frame, and never under
// an axis line: a number whose grid line is the other axis lies beside that axis instead (the y
// number 0 above the x axis, the x number 0 right of the y axis). Selects fonts on `surface`.
std::vector<AxisNumber> PlaceAxisNumbers(const PlotRender& render, PlotSurface& surface);

// The light grid of eight rows and columns aligned to the origin; from its second drawing for a
// view on, the widget lays kept pixels over the picture instead.
void DrawGrid(PlotRender& render);

// Axes, outer frame, tick marks and numbers in the axis colour, under the curves; from their second
// drawing for a view on, the widget lays kept pixels over the picture instead.
// Standalone: first a fresh background (the checkerboard on white when the background is
// transparent) and the grid over the axes, for the axes-only picture of the first showing and of
// dragging.
void DrawAxes(PlotRender& render, bool Standalone);

// The background of a render. Its picture starts in the background colour (fully transparent when
// the render is transparent); with `checkerboard` the tile of the transparent-background mode, on
// tileBase, covers it.
void PaintBackground(PlotRender& render, bool checkerboard, unsigned tileBase);

}  // namespace plot
