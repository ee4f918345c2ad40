#include "plot/curves/implicitcells.h"

#include "engine/scripthost.h"
#include "plot/curves/curvecanvas.h"
#include "plot/curves/curvesampler.h"
#include "plot/render/plotrender.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace plot {

namespace {

// A segment is drawn only where the curve runs within this many pixels of it.
constexpr double kTolerancePixels = 0.75;
// Along a segment the curve is looked for at least this often, in pixels, and at least three times.
constexpr double kProbeSpacingPixels = 4.0;
constexpr int kMaxProbes = 1024;
// Halvings of the width of a cell when the curve's crossing of a row is placed.
constexpr int kCrossingHalvings = 10;

}  // namespace

ImplicitCells::ImplicitCells(PlotRender& render, CurveCanvas& canvas, const SampleFormula& inY,
                             const SampleFormula& inX, std::function<ImplicitColumn(double)> scan,
                             std::function<bool(double, double)> holds, engine::OleColor color,
                             double thickness)
    : render_(render),
      canvas_(canvas),
      inY_(inY),
      inX_(inX),
      scan_(std::move(scan)),
      holds_(std::move(holds)),
      color_(color),
      thickness_(thickness),
      yFrom_(render.Settings().range.yMin),
      yTo_(render.Settings().range.yMax),
      rows_(ColumnRows(render.ScaleHeight())),
      xVariable_(render.Engine().SC().VariableIndex("x")),
      yVariable_(render.Engine().SC().VariableIndex("y")) {}

bool ImplicitCells::Join(const ImplicitColumn& a, const ImplicitColumn& b) {
    if (!Cell(a, b) || !render_.Yield()) return false;
    // Only strokes ending on b can go on.
    StrokePassed();
    const double edge = render_.ToScreenX(b.x);
    for (auto it = ends_.begin(); it != ends_.end();) {
        if (it->first.first == edge) {
            ++it;
            continue;
        }
        Stroke(it->second);
        it = ends_.erase(it);
    }
    if (ends_.empty()) chains_.clear();
    return true;
}

void ImplicitCells::Finish() {
    StrokePassed();
    for (const auto& [end, chain] : ends_)
        Stroke(chain);
    ends_.clear();
    chains_.clear();
}

bool ImplicitCells::Cell(const ImplicitColumn& a, const ImplicitColumn& b) {
    // The window answers between the pieces of work of a cell (its test, a scan of the column
    // half-way, the finest cell's drawing): a winding curve splits a wide cell many times over.
    if (!render_.Yield()) return false;
    if (PairsInOrder(a, b)) {
        for (std::size_t k = 0; k < a.roots.size(); ++k)
            Line(a.x, a.roots[k], b.x, b.roots[k]);
        SetAsidePassed(render_.ToScreenX(b.x));
        return true;
    }
    if (!render_.Yield()) return false;
    const double middle = a.x + (b.x - a.x) / 2.0;
    const double width = std::abs(render_.ToScreenX(b.x) - render_.ToScreenX(a.x));
    // (a cell of a power of two of finest cells ends at the finest width, whatever rounding does)
    if (!(width > kFinestCellPixels * 1.001) || middle == a.x || middle == b.x) {
        if (!Finest(a, b)) return false;
        SetAsidePassed(render_.ToScreenX(b.x));
        return true;
    }
    const ImplicitColumn m = scan_(middle);
    return Cell(a, m) && Cell(m, b);
}

// The cell is plain: as many roots on either side, paired in order by segments the curve runs
// along, and the same sign on both sides at the edge rows and between the segments, so nothing
// else (a vertical piece, a branch through the top or bottom) crosses it.
bool ImplicitCells::PairsInOrder(const ImplicitColumn& a, const ImplicitColumn& b) {
    const std::size_t n = a.roots.size();
    if (n != b.roots.size()) return false;
    // the same signs from bottom to top, wherever they change: a piece between failures (that no
    // root bounds) shows here
    if (!std::equal(a.signs.begin(), a.signs.end(), b.signs.begin(), b.signs.end(),
                    [](const SignRun& p, const SignRun& q) { return p.sign == q.sign; }))
        return false;
    if (SignAt(a.x, yFrom_) != SignAt(b.x, yFrom_) || SignAt(a.x, yTo_) != SignAt(b.x, yTo_)) return false;
    for (std::size_t k = 0; k < n; ++k) {
        // (a superseded render reads as a cell to split, and the split stops at its first yield)
        if (!render_.Yield() || !Along(a.x, a.roots[k], b.x, b.roots[k])) return false;
    }
    for (std::size_t k = 0; k <= n; ++k) {
        const double aLow = k == 0 ? yFrom_ : a.roots[k - 1];
        const double aHigh = k == n ? yTo_ : a.roots[k];
        const double bLow = k == 0 ? yFrom_ : b.roots[k - 1];
        const double bHigh = k == n ? yTo_ : b.roots[k];
        if (SignAt(a.x, aLow + (aHigh - aLow) / 2.0) != SignAt(b.x, bLow + (bHigh - bLow) / 2.0))
            return false;
    }
    return true;
}

// Half a pixel wide, the cell draws only what lies on the curve: each root joined to the nearest
// roots of the other column that the curve runs to, then tips, ends at the edge rows and vertical
// runs. The window answers between these steps; false when the render was superseded meanwhile.
bool ImplicitCells::Finest(const ImplicitColumn& a, const ImplicitColumn& b) {
    std::vector<bool> aJoined(a.roots.size(), false);
    std::vector<bool> bJoined(b.roots.size(), false);
    JoinNearest(a, aJoined, b, bJoined, true);
    if (!render_.Yield()) return false;
    JoinNearest(b, bJoined, a, aJoined, false);
    if (!render_.Yield()) return false;
    CloseTips(a, aJoined, b.x);
    CloseTips(b, bJoined, a.x);
    for (const double edge : {yFrom_, yTo_})
        CloseAtEdge(edge, a, aJoined, b, bJoined);
    if (!render_.Yield()) return false;
    ExtendAlongTangents(a, aJoined, b.x);
    ExtendAlongTangents(b, bJoined, a.x);
    if (!render_.Yield()) return false;
    VerticalRuns(a, b);
    return true;
}

// Each root of `from` not yet joined goes to the nearer of its two neighbours in `to` (the roots
// just below and above it) that the curve runs to. A root of `to` may take several: where arms
// cross on a column they meet in one root there.
void ImplicitCells::JoinNearest(const ImplicitColumn& from, std::vector<bool>& fromJoined,
                                const ImplicitColumn& to, std::vector<bool>& toJoined, bool fromLeft) {
    for (std::size_t j = 0; j < from.roots.size(); ++j) {
        if (fromJoined[j] || to.roots.empty()) continue;
        const double y = from.roots[j];
        const auto at = std::lower_bound(to.roots.begin(), to.roots.end(), y);
        std::size_t above = static_cast<std::size_t>(at - to.roots.begin());
        std::vector<std::size_t> candidates;
        if (above < to.roots.size()) candidates.push_back(above);
        if (above > 0) candidates.push_back(above - 1);
        if (candidates.size() == 2 && y - to.roots[candidates[1]] < to.roots[candidates[0]] - y)
            std::swap(candidates[0], candidates[1]);
        for (const std::size_t i : candidates) {
            const bool drawn = fromLeft ? LineIfAlong(from.x, y, to.x, to.roots[i])
                                        : LineIfAlong(to.x, to.roots[i], from.x, y);
            if (drawn) {
                fromJoined[j] = toJoined[i] = true;
                break;
            }
        }
    }
}

// Two neighbouring roots of a column that join nothing are the ends of a tip when the curve crosses
// the row half-way between them towards the other column: both are joined to that crossing.
void ImplicitCells::CloseTips(const ImplicitColumn& column, std::vector<bool>& joined, double otherX) {
    for (std::size_t i = 0; i + 1 < column.roots.size(); ++i) {
        if (joined[i] || joined[i + 1]) continue;
        const double y = column.roots[i] + (column.roots[i + 1] - column.roots[i]) / 2.0;
        const std::optional<double> tip = Crossing(y, column.x, otherX);
        if (!tip) continue;
        const bool low = LineIfAlong(*tip, y, column.x, column.roots[i]);
        const bool high = LineIfAlong(*tip, y, column.x, column.roots[i + 1]);
        joined[i] = joined[i] || low;
        joined[i + 1] = joined[i + 1] || high;
        if (low || high) ++i;
    }
}

// Where the curve crosses the edge row inside the cell, the root next to that edge that joins
// nothing (of either column, the nearer one to the edge) is drawn on to the crossing.
void ImplicitCells::CloseAtEdge(double edge, const ImplicitColumn& a, const std::vector<bool>& aJoined,
                                const ImplicitColumn& b, const std::vector<bool>& bJoined) {
    const std::optional<double> crossing = Crossing(edge, a.x, b.x);
    if (!crossing) return;
    const bool top = edge == yTo_;
    const ImplicitColumn* end = nullptr;
    double endY = 0;
    const auto consider = [&](const ImplicitColumn& column, const std::vector<bool>& joined) {
        if (column.roots.empty()) return;
        const std::size_t i = top ? column.roots.size() - 1 : 0;
        if (joined[i]) return;
        if (!end || std::abs(column.roots[i] - edge) < std::abs(endY - edge)) {
            end = &column;
            endY = column.roots[i];
        }
    };
    consider(a, aJoined);
    consider(b, bJoined);
    if (end) LineIfAlong(*crossing, edge, end->x, endY);
}

// A root still joined to nothing goes on along its tangent to the other column when the curve runs
// there: next to a crossing the other column's roots can lie closer together than a pixel row and
// go unseen.
void ImplicitCells::ExtendAlongTangents(const ImplicitColumn& from, const std::vector<bool>& joined,
                                        double toX) {
    const double hx = std::abs(render_.ToWorldX(kTolerancePixels) - render_.ToWorldX(0.0)) / 2.0;
    const double hy = std::abs(render_.ToWorldY(kTolerancePixels) - render_.ToWorldY(0.0)) / 2.0;
    for (std::size_t j = 0; j < from.roots.size(); ++j) {
        if (joined[j]) continue;
        const double y = from.roots[j];
        const std::optional<double> left = Value(from.x - hx, y);
        const std::optional<double> right = Value(from.x + hx, y);
        const std::optional<double> below = Value(from.x, y - hy);
        const std::optional<double> above = Value(from.x, y + hy);
        if (!left || !right || !below || !above || *above == *below) continue;
        const double slope = -((*right - *left) / (2.0 * hx)) / ((*above - *below) / (2.0 * hy));
        const double to = y + slope * (toX - from.x);
        if (std::isfinite(to)) LineIfAlong(from.x, y, toX, to);
    }
}

// A piece of the curve that runs up or down inside the cell without meeting either column (a
// vertical line between them) shows as rows whose sign differs from one column to the other: it is
// drawn down the middle of the cell over those rows, at least a pixel long.
void ImplicitCells::VerticalRuns(const ImplicitColumn& a, const ImplicitColumn& b) {
    const auto rowY = [&](double row) { return yFrom_ + (yTo_ - yFrom_) * row / rows_; };
    const double middle = a.x + (b.x - a.x) / 2.0;
    const auto draw = [&](int first, int last) {
        // a pole running across the cell changes the sign as well
        const double y = rowY(first + (last - first) / 2);
        if (!Crossing(y, a.x, b.x) || !holds_(middle, y)) return;
        if (first == last) {
            LineIfAlong(middle, rowY(first - 0.5), middle, rowY(first + 0.5));
        } else {
            LineIfAlong(middle, rowY(first), middle, rowY(last));
        }
    };
    // Both columns' runs walked together, stretch by stretch of rows where neither changes.
    std::size_t i = 0;
    std::size_t j = 0;
    std::optional<int> start;
    while (i < a.signs.size() && j < b.signs.size()) {
        const int first = std::max(a.signs[i].first, b.signs[j].first);
        const int nextA = i + 1 < a.signs.size() ? a.signs[i + 1].first : rows_ + 1;
        const int nextB = j + 1 < b.signs.size() ? b.signs[j + 1].first : rows_ + 1;
        const int next = std::min(nextA, nextB);
        const RowSign sa = a.signs[i].sign;
        const RowSign sb = b.signs[j].sign;
        const bool differs = sa != sb && sa != RowSign::Failed && sb != RowSign::Failed;
        if (differs && !start) start = first;
        if (!differs && start) {
            draw(*start, first - 1);
            start.reset();
        }
        if (next == nextA) ++i;
        if (next == nextB) ++j;
    }
    if (start) draw(*start, rows_);
}

std::optional<double> ImplicitCells::Value(double x, double y) {
    render_.Engine().SC().SetNumberAt(xVariable_, x);
    return inY_.At(y);
}

RowSign ImplicitCells::SignAt(double x, double y) {
    const std::optional<double> v = Value(x, y);
    if (!v) return RowSign::Failed;
    if (*v < 0.0) return RowSign::Negative;
    return *v > 0.0 ? RowSign::Positive : RowSign::Zero;
}

// Whether the curve runs along the segment: at probes along it, its sign changes (or is 0) across
// the segment, from a little to one side to a little to the other.
bool ImplicitCells::Along(double x0, double y0, double x1, double y1) {
    const Pixel p0 = ToPixel(x0, y0);
    const Pixel p1 = ToPixel(x1, y1);
    const double dx = p1.x - p0.x;
    const double dy = p1.y - p0.y;
    const double length = std::hypot(dx, dy);
    if (!std::isfinite(length)) return false;
    double nx = 0.0;
    double ny = 1.0;
    if (length > 1e-9) {
        nx = -dy / length * kTolerancePixels;
        ny = dx / length * kTolerancePixels;
    }
    // clamped while still a double: a segment far off the picture is longer than an int can count
    const int probes =
        static_cast<int>(std::clamp(std::ceil(length / kProbeSpacingPixels), 3.0, double{kMaxProbes}));
    for (int i = 1; i <= probes; ++i) {
        const double t = static_cast<double>(i) / (probes + 1);
        const double px = p0.x + dx * t;
        const double py = p0.y + dy * t;
        const std::optional<double> v0 = Value(render_.ToWorldX(px + nx), render_.ToWorldY(py + ny));
        const std::optional<double> v1 = Value(render_.ToWorldX(px - nx), render_.ToWorldY(py - ny));
        if ((v0 && *v0 == 0.0) || (v1 && *v1 == 0.0)) continue;
        if (!v0 || !v1 || (*v0 < 0.0) == (*v1 < 0.0)) return false;
        // A sign change whose values grow towards the segment is a pole, not the curve.
        const std::optional<double> on = Value(render_.ToWorldX(px), render_.ToWorldY(py));
        if (!on || std::abs(*on) > std::max(std::abs(*v0), std::abs(*v1))) return false;
    }
    return true;
}

bool ImplicitCells::LineIfAlong(double x0, double y0, double x1, double y1) {
    if (!Along(x0, y0, x1, y1)) return false;
    Line(x0, y0, x1, y1);
    return true;
}

// Where the curve crosses the row y between the columns at `from` and `to`.
std::optional<double> ImplicitCells::Crossing(double y, double from, double to) {
    render_.Engine().SC().SetNumberAt(yVariable_, y);
    const auto at = [this](double x) { return inX_.At(x); };
    std::optional<double> a = at(from);
    const std::optional<double> b = at(to);
    if (!a || !b) return std::nullopt;
    if (*a == 0.0) return from;
    if (*b == 0.0) return to;
    if ((*a < 0) == (*b < 0)) return std::nullopt;
    // Values that grow past both ends on the way in are a pole's.
    const double bound = std::max(std::abs(*a), std::abs(*b));
    for (int i = 0; i < kCrossingHalvings; ++i) {
        const double m = from + (to - from) / 2.0;
        const std::optional<double> value = at(m);
        if (!value || std::abs(*value) > bound) return std::nullopt;
        if ((*value < 0) == (*a < 0)) {
            from = m;
            a = value;
        } else {
            to = m;
        }
    }
    return from + (to - from) / 2.0;
}

void ImplicitCells::Line(double x0, double y0, double x1, double y1) {
    Pixel p0 = ToPixel(x0, y0);
    Pixel p1 = ToPixel(x1, y1);
    if (p1.x < p0.x) std::swap(p0, p1);
    if (p0.x == p1.x && p0.y == p1.y) return;
    const auto open = ends_.find({p0.x, p0.y});
    if (open != ends_.end()) {
        const std::size_t chain = open->second;
        ends_.erase(open);
        chains_[chain] << QPointF(p1.x, p1.y);
        ends_.insert({{p1.x, p1.y}, chain});
        return;
    }
    chains_.push_back(QPolygonF{QPointF(p0.x, p0.y), QPointF(p1.x, p1.y)});
    ends_.insert({{p1.x, p1.y}, chains_.size() - 1});
}

// Every segment of a later cell starts at or right of `edge`, the column the cells drawn so far
// end on: the strokes that end left of it are set aside. Their order among themselves stays: by
// where they end, and in the order they came to end there.
void ImplicitCells::SetAsidePassed(double edge) {
    const auto open = ends_.lower_bound({edge, -std::numeric_limits<double>::infinity()});
    while (ends_.begin() != open)
        passed_.insert(passed_.end(), ends_.extract(ends_.begin()));
}

void ImplicitCells::StrokePassed() {
    for (const auto& [end, chain] : passed_)
        Stroke(chain);
    passed_.clear();
}

void ImplicitCells::Stroke(std::size_t chain) {
    if (chains_[chain].size() >= 2) canvas_.Polyline(chains_[chain], thickness_, color_);
    chains_[chain].clear();
}

ImplicitCells::Pixel ImplicitCells::ToPixel(double x, double y) const {
    return {render_.ToScreenX(x), render_.ToScreenY(y)};
}

}  // namespace plot
