#pragma once

#include <QString>

namespace plot {

class PlotRender;

// Folds a value into the interval (0, period] by an exact modulo, however far outside it lies.
double FoldIntoPeriod(double value, double period);

// The number shown at a grid line of world value v: rounded to 2 decimals, or to 3, 4 or 5 when
// fewer give 0 (halves to even); "!" when even 5 decimals give 0 although v is not 0.
QString AxisLabel(double v);

// The pixel row (i = 0..7) of the horizontal grid lines and the column of the vertical ones: the
// positions OriginY + k * height / 8 (OriginX + k * width / 8) that fall inside the picture.
double GridRow(const PlotRender& render, int i);
double GridColumn(const PlotRender& render, int i);

// The light grid of eight rows and columns aligned to the origin; from its second drawing for a
// view on, the widget lays kept pixels over the picture instead.
void DrawGrid(PlotRender& render);

// Axes, outer frame, tick marks and numbers in the axis colour; from their second drawing for a
// view on (the first curve of a render), the widget lays kept pixels over the picture instead. Standalone:
// first a fresh background (the checkerboard on white when the background is transparent) and the
// grid over the axes, for the axes-only picture of the first showing and of dragging.
void DrawAxes(PlotRender& render, bool Standalone);

// The background of a render: the background colour (fully transparent when the render is
// transparent), or the checkerboard tile of the transparent-background mode on tileBase.
void PaintBackground(PlotRender& render, bool checkerboard, unsigned tileBase);

}  // namespace plot
