#include "plot/curves/implicitdrawing.h"

#include "engine/normalize.h"
#include "engine/scripthost.h"
#include "plot/curves/curvesampler.h"
#include "plot/curves/implicitscan.h"
#include "plot/curves/rootlinker.h"
#include "plot/curves/sampleloop.h"
#include "plot/render/plotrender.h"

#include <QPointF>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace plot {

namespace {

// Roots of neighbouring columns are compared over this many pixel rows beyond them.
constexpr double kLinkMarginRows = 2.0;
// Halvings of the gap between two columns when a branch's tip is placed.
constexpr int kTipHalvings = 10;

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

// Draws one column's roots joined to the previous column's, closes the tips where a branch turns
// back between the two columns, and carries a branch that leaves the view between them on to the
// edge it crosses.
class ColumnJoiner {
  public:
    // inY and inX: the equation's lhs-(rhs) as a function of y (x assigned) and of x (y assigned).
    // The columns are scanned from yFrom to yTo.
    ColumnJoiner(PlotRender& render, const SampleFormula& inY, const SampleFormula& inX, OleColor color,
                 double thickness, double margin, double yFrom, double yTo)
        : render_(render),
          inY_(inY),
          inX_(inX),
          color_(color),
          thickness_(thickness),
          margin_(margin),
          yFrom_(yFrom),
          yTo_(yTo) {}

    void Join(double previousX, const std::vector<double>& previous, double x,
              const std::vector<double>& roots) {
        engine::ScriptEngine& sc = engine::SCForm::Instance().SC();
        std::vector<bool> linked(roots.size(), false);
        std::vector<bool> used(previous.size(), false);
        if (!roots.empty() && !previous.empty()) {
            sc.SetNumber("x", previousX + (x - previousX) / 2.0);
            const ColumnFunction middle = [this](double y) { return inY_.At(y); };
            const auto links = LinkRoots(
                previous, roots, [&](double y0, double y1) { return RootsConnect(middle, y0, y1, margin_); });
            // Whether a root of this column is already joined to a root of the previous one below it,
            // and above it.
            std::vector<std::array<bool, 2>> sides(roots.size(), {false, false});
            for (std::size_t i = 0; i < roots.size(); ++i) {
                if (!links[i]) continue;
                linked[i] = used[*links[i]] = true;
                sides[i][previous[*links[i]] < roots[i] ? 0 : 1] = true;
                Line(previousX, previous[*links[i]], x, roots[i]);
            }
            // A root of the previous column that no root chose goes on to its own nearest root: where
            // a branch turns back just at this column, its two ends meet in one root there, one from
            // either side.
            const auto back = LinkRoots(
                roots, previous, [&](double y1, double y0) { return RootsConnect(middle, y0, y1, margin_); });
            for (std::size_t j = 0; j < previous.size(); ++j) {
                if (used[j] || !back[j]) continue;
                bool& side = sides[*back[j]][previous[j] < roots[*back[j]] ? 0 : 1];
                if (side) continue;
                side = used[j] = linked[*back[j]] = true;
                Line(previousX, previous[j], x, roots[*back[j]]);
            }
            JoinAlongTheCurve(previousX, previous, used, x, roots, linked);
        }
        CloseTips(x, roots, linked, previousX);
        CloseTips(previousX, previous, used, x);
        for (const double edge : {yFrom_, yTo_}) {
            CloseAtEdge(edge, previousX, previous, used, x, roots, linked);
        }
    }

  private:
    // Roots of both columns that are still unjoined, as the four arms of a crossing between the
    // columns are (the column half-way may only touch the curve there), are joined where the curve
    // runs along the segment between them: it crosses the columns a third and two thirds of the way
    // near the segment.
    void JoinAlongTheCurve(double previousX, const std::vector<double>& previous, std::vector<bool>& used,
                           double x, const std::vector<double>& roots, std::vector<bool>& linked) {
        for (std::size_t j = 0; j < previous.size(); ++j) {
            for (std::size_t i = 0; i < roots.size() && !used[j]; ++i) {
                if (linked[i] || !Along(previousX, previous[j], x, roots[i])) continue;
                used[j] = linked[i] = true;
                Line(previousX, previous[j], x, roots[i]);
            }
        }
    }

    bool Along(double x0, double y0, double x1, double y1) {
        engine::ScriptEngine& sc = engine::SCForm::Instance().SC();
        const double tolerance = margin_ / 2.0 + std::abs(y1 - y0) / 20.0;
        for (const double t : {1.0 / 3.0, 2.0 / 3.0}) {
            sc.SetNumber("x", x0 + (x1 - x0) * t);
            const double y = y0 + (y1 - y0) * t;
            const std::optional<double> below = inY_.At(y - tolerance);
            const std::optional<double> above = inY_.At(y + tolerance);
            if (!below || !above || (*below < 0.0) == (*above < 0.0)) return false;
        }
        return true;
    }

    // Two neighbouring roots of a column that join no other column are the ends of a tip when the
    // curve crosses the row between them somewhere towards the other column: both are joined to
    // that crossing.
    void CloseTips(double x, const std::vector<double>& roots, std::vector<bool>& joined, double otherX) {
        for (std::size_t i = 0; i + 1 < roots.size(); ++i) {
            if (joined[i] || joined[i + 1]) continue;
            const double y = roots[i] + (roots[i + 1] - roots[i]) / 2.0;
            if (const std::optional<double> tip = Crossing(y, x, otherX)) {
                Line(*tip, y, x, roots[i]);
                Line(*tip, y, x, roots[i + 1]);
                joined[i] = joined[i + 1] = true;
                ++i;
            }
        }
    }

    // Where the curve crosses the edge row between the two columns, the root next to that edge that
    // joins nothing (of either column, the nearer one to the edge) is drawn on to the crossing.
    void CloseAtEdge(double edge, double previousX, const std::vector<double>& previous,
                     const std::vector<bool>& used, double x, const std::vector<double>& roots,
                     const std::vector<bool>& linked) {
        const std::optional<double> crossing = Crossing(edge, previousX, x);
        if (!crossing) return;
        const bool top = edge == yTo_;
        std::optional<QPointF> end;
        const auto consider = [&](double column, const std::vector<double>& ys,
                                  const std::vector<bool>& joined) {
            if (ys.empty()) return;
            const std::size_t i = top ? ys.size() - 1 : 0;
            if (joined[i]) return;
            if (!end || std::abs(ys[i] - edge) < std::abs(end->y() - edge)) end = QPointF(column, ys[i]);
        };
        consider(previousX, previous, used);
        consider(x, roots, linked);
        if (end) Line(*crossing, edge, end->x(), end->y());
    }

    // Where the curve crosses the row y between the columns at `from` and `to`.
    std::optional<double> Crossing(double y, double from, double to) {
        engine::SCForm::Instance().SC().SetNumber("y", y);
        const auto at = [this](double x) { return inX_.At(x); };
        std::optional<double> a = at(from);
        const std::optional<double> b = at(to);
        if (!a || !b || (*a < 0) == (*b < 0)) return std::nullopt;
        for (int i = 0; i < kTipHalvings; ++i) {
            const double m = from + (to - from) / 2.0;
            const std::optional<double> value = at(m);
            if (!value) return std::nullopt;
            if ((*value < 0) == (*a < 0)) {
                from = m;
                a = value;
            } else {
                to = m;
            }
        }
        return from + (to - from) / 2.0;
    }

    void Line(double x0, double y0, double x1, double y1) {
        render_.surface().DrawLine(render_.ToScreenX(x0), render_.ToScreenY(y0), render_.ToScreenX(x1),
                                   render_.ToScreenY(y1), thickness_, color_, 1.0);
    }

    PlotRender& render_;
    const SampleFormula& inY_;
    const SampleFormula& inX_;
    OleColor color_;
    double thickness_;
    double margin_;
    double yFrom_;
    double yTo_;
};

}  // namespace

bool DrawImplicit(PlotRender& render, const std::string& equation,
                  const std::optional<DomainCondition>& condition, OleColor color, double thickness,
                  double from, double to, double step) {
    const ProgressShown progressBar(render);
    const std::string f = Difference(equation);
    engine::ScriptEngine& sc = engine::SCForm::Instance().SC();
    const SampleFormula inY(f, "y");
    const SampleFormula inX(f, "x");
    const ColumnFunction column = [&inY](double y) { return inY.At(y); };
    const double yFrom = render.Settings().yMin;
    const double yTo = render.Settings().yMax;
    const int rows = std::max(1, static_cast<int>(std::lround(render.ScaleHeight())));
    ColumnJoiner joiner(render, inY, inX, color, thickness, kLinkMarginRows * (yTo - yFrom) / rows, yFrom,
                        yTo);

    double previousX = from;
    std::vector<double> previous;
    return SampleEach(render, from, to, step, to - from, true, [&](long k, double x) {
        std::vector<double> roots;
        if (!f.empty() && (!condition || DomainHolds(*condition, f, zSolvedFor::SolvedImplicit, x))) {
            sc.SetNumber("x", x);
            roots = ColumnRoots(column, yFrom, yTo, rows);
        }
        if (k > 0) joiner.Join(previousX, previous, x, roots);
        previous = std::move(roots);
        previousX = x;
    });
}

}  // namespace plot
