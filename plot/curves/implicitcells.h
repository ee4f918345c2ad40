#pragma once

#include "engine/colors.h"
#include "plot/curves/implicitscan.h"

#include <QPolygonF>

#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace plot {

class CurveCanvas;
class PlotRender;
class SampleFormula;

// Cells this narrow, in pixels, are not split any further.
inline constexpr double kFinestCellPixels = 0.5;

// One column of an implicit curve: its x, the values of y where the curve crosses it, ascending,
// and its sign row by row.
struct ImplicitColumn {
    double x = 0;
    std::vector<double> roots;
    std::vector<SignRun> signs;
};

// Draws an implicit curve lhs=rhs in the cells between neighbouring columns. A cell whose roots
// pair off in order, each pair joined by a segment the curve runs along (within a pixel), with
// nothing else crossing it, is drawn so; any other cell (a crossing, a tip, a branch leaving through
// the top or bottom, a curve that bends away from the chord, a vertical piece) is split at a column
// half-way, down to half a pixel. There only what lies on the curve is drawn: roots joined where the
// curve runs between them, tips, ends at the edge rows, and vertical runs across the cell.
class ImplicitCells {
  public:
    // inY and inX: lhs-(rhs) as a function of y (x assigned on the engine) and of x (y assigned).
    // scan: the column at a value of x; holds: whether the curve's condition holds at (x, y).
    ImplicitCells(PlotRender& render, CurveCanvas& canvas, const SampleFormula& inY, const SampleFormula& inX,
                  std::function<ImplicitColumn(double)> scan, std::function<bool(double, double)> holds,
                  engine::OleColor color, double thickness);

    // Draws the cell between two columns, a left of b. What continues past b is drawn with the next
    // cell, as one stroke. The cell yields to the event loop while it splits; false when the render
    // is no longer current after a yield, and nothing more should be drawn.
    bool Join(const ImplicitColumn& a, const ImplicitColumn& b);
    // Draws what is still open.
    void Finish();

  private:
    struct Pixel {
        double x, y;
    };

    bool Cell(const ImplicitColumn& a, const ImplicitColumn& b);
    bool PairsInOrder(const ImplicitColumn& a, const ImplicitColumn& b);
    bool Finest(const ImplicitColumn& a, const ImplicitColumn& b);
    void JoinNearest(const ImplicitColumn& from, std::vector<bool>& fromJoined, const ImplicitColumn& to,
                     std::vector<bool>& toJoined, bool fromLeft);
    void CloseTips(const ImplicitColumn& column, std::vector<bool>& joined, double otherX);
    void CloseAtEdge(double edge, const ImplicitColumn& a, const std::vector<bool>& aJoined,
                     const ImplicitColumn& b, const std::vector<bool>& bJoined);
    void ExtendAlongTangents(const ImplicitColumn& from, const std::vector<bool>& joined, double toX);
    void VerticalRuns(const ImplicitColumn& a, const ImplicitColumn& b);

    std::optional<double> Value(double x, double y);
    RowSign SignAt(double x, double y);
    bool Along(double x0, double y0, double x1, double y1);
    bool LineIfAlong(double x0, double y0, double x1, double y1);
    std::optional<double> Crossing(double y, double from, double to);
    void Line(double x0, double y0, double x1, double y1);
    void Stroke(std::size_t chain);
    void SetAsidePassed(double edge);
    void StrokePassed();
    Pixel ToPixel(double x, double y) const;

    PlotRender& render_;
    CurveCanvas& canvas_;
    const SampleFormula& inY_;
    const SampleFormula& inX_;
    std::function<ImplicitColumn(double)> scan_;
    std::function<bool(double, double)> holds_;
    engine::OleColor color_;
    double thickness_;
    double yFrom_;
    double yTo_;
    int rows_;
    // The engine's variables x and y, assigned by index: the cells evaluate at every probe.
    int xVariable_;
    int yVariable_;
    // Strokes still open, and where each ends (pixels): a segment that starts where one ends goes on
    // with it, so joints have no seams.
    std::vector<QPolygonF> chains_;
    std::multimap<std::pair<double, double>, std::size_t> ends_;
    // Strokes that end left of the column last drawn to, which nothing can go on any more: kept apart
    // so that the search for a stroke to go on with looks among the open ones only, and stroked, in
    // the order of their ends, when the cell between two columns of the drawing is done.
    std::multimap<std::pair<double, double>, std::size_t> passed_;
};

}  // namespace plot
