#include "plot/curves/equationdrawing.h"

#include "engine/colors.h"
#include "engine/derivative.h"
#include "engine/functionnames.h"
#include "engine/functionregistry.h"
#include "engine/namemasks.h"
#include "engine/normalize.h"
#include "engine/scripthost.h"
#include "plot/curves/bendfollow.h"
#include "plot/curves/continuitycheck.h"
#include "plot/curves/curvecanvas.h"
#include "plot/curves/curvesampler.h"
#include "plot/curves/dashpattern.h"
#include "plot/curves/domaincondition.h"
#include "plot/curves/domainedge.h"
#include "plot/curves/domainmarks.h"
#include "plot/curves/implicitdrawing.h"
#include "plot/curves/refinementbudget.h"
#include "plot/curves/sampleloop.h"
#include "plot/curves/samplingstep.h"
#include "plot/render/plotrender.h"

#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace plot {

namespace {

constexpr engine::OleColor kPositive = 0xFF00;  // green
constexpr engine::OleColor kZero = 0;           // black
constexpr engine::OleColor kNegative = 0xFF;    // red
constexpr engine::OleColor kGrey = 0x808080;
// Halvings toward a break.
constexpr int kBreakHalvings = 48;
// Splits of one segment at bends and between breaks.
constexpr int kSegmentSplits = 16;
// Segments between regular samples taken as continuous without a bisection, after one that was found
// continuous to the pixel, while each runs on as its neighbours do. A staircase is found at its first
// segment; one that goes on as steeply as the curve before it is found by the next bisection.
constexpr int kTrustedSegments = 8;
// A curve steepens toward a pole when each step along the jump axis outgrows the one before it by at
// least this factor, and each growth is at most this many times the growth before it.
constexpr double kSteepening = 1.25;
constexpr double kSteepeningSpread = 3.0;
// On a background at least this light (0..240) white would not show.
constexpr int kLightBackground = 120;

// The formula without its left side ("y=" in y=x^2): what follows the first "=", when that "="
// lies in the formula and not in a condition after ";".
std::string WithoutLeftSide(const std::string& text) {
    const std::size_t equals = text.find('=');
    const std::size_t condition = text.find(';');
    if (equals == std::string::npos || (condition != std::string::npos && equals > condition)) return text;
    return text.substr(equals + 1);
}

// The variable a curve of this kind is sampled in.
std::string_view SampledVariable(zSolvedFor kind) {
    switch (kind) {
        case zSolvedFor::SolvedForX:
            return "y";
        case zSolvedFor::SolvedPolar:
            return "theta";
        default:
            return "x";
    }
}

// The derivative of a formula in its own variable (y for x = f(y), theta for polar curves).
std::string DerivativeIn(engine::SCForm& host, const std::string& formula, std::string_view variable) {
    if (variable == "x") return engine::Derivative(formula, host);
    const std::string inX = engine::SubstituteVariable(formula, variable, "x");
    return engine::SubstituteVariable(engine::Derivative(inX, host), "x", variable);
}

// The derivative curve's colour: the curve's colour darkened, or for a black curve one that shows
// on the background (white on a dark one, grey on a light one).
engine::OleColor DerivativeColor(engine::OleColor curve, engine::OleColor background) {
    if (curve != 0) return engine::DarkenColor(curve, 0.5F);
    return engine::RGBToHSL(background).Luminance >= kLightBackground ? kGrey : 0xFFFFFF;
}

// The picture grown by a pen's width and more: dashes beyond it are never seen.
QRectF SeenRect(QSizeF view, double thickness) {
    const double margin = std::min(thickness, 1e6) + 2.0;
    return QRectF(-margin, -margin, view.width() + 2 * margin, view.height() + 2 * margin);
}

// The variables the drawings assign; a curve starts with none of them set.
constexpr std::array<std::string_view, 3> kDrawingVariables = {"x", "y", "theta"};

void ForgetDrawingVariables(engine::SCForm& host) {
    engine::ScriptEngine& sc = host.SC();
    for (const std::string_view name : kDrawingVariables)
        sc.SetVariable(name, engine::Value());
}

// Whether the formula reads a drawing variable other than the one it is sampled in: nothing sets
// that variable for this curve (y>x^2 typed as a curve of x), so every sample fails.
bool ReadsUnsetVariable(const std::string& formula, std::string_view sampled) {
    // with the function names masked, a variable's name is any occurrence of it left
    const std::string masked = engine::MaskNames(formula, engine::EngineNameMasks());
    for (const std::string_view name : kDrawingVariables) {
        if (name != sampled && masked.find(name) != std::string::npos) return true;
    }
    return false;
}

CurveSampler MakeSampler(engine::SCForm& host, const PlotTransform& t, const std::string& formula,
                         zSolvedFor kind) {
    if (ReadsUnsetVariable(formula, SampledVariable(kind))) {
        return [](double) -> std::optional<QPointF> { return std::nullopt; };
    }
    switch (kind) {
        case zSolvedFor::SolvedForY:
            return [t, f = SampleFormula(host, formula, "x")](double v) -> std::optional<QPointF> {
                const std::optional<double> y = f.At(v);
                if (!y) return std::nullopt;
                return UsablePixel(t.ToScreenX(v), t.ToScreenY(*y));
            };
        case zSolvedFor::SolvedForX:
            return [t, f = SampleFormula(host, formula, "y")](double v) -> std::optional<QPointF> {
                const std::optional<double> x = f.At(v);
                if (!x) return std::nullopt;
                return UsablePixel(t.OriginX + *x * t.xScale, t.OriginY - v * t.yScale);
            };
        case zSolvedFor::SolvedPolar:
            return [t, f = SampleFormula(host, formula, "theta")](double v) -> std::optional<QPointF> {
                const std::optional<double> r = f.At(v);
                if (!r) return std::nullopt;
                return UsablePixel(t.ToScreenX(*r * std::cos(v)), t.ToScreenY(*r * std::sin(v)));
            };
        default:
            return [](double) -> std::optional<QPointF> { return std::nullopt; };
    }
}

// Which way the curve's jumps show.
JumpAxis JumpAxisOf(zSolvedFor kind) {
    switch (kind) {
        case zSolvedFor::SolvedForY:
            return JumpAxis::Rows;
        case zSolvedFor::SolvedForX:
            return JumpAxis::Columns;
        default:
            return JumpAxis::Both;
    }
}

// One curve of kind y = f(x), x = f(y) or polar: the samples joined where the curve is continuous.
class CurveDrawing {
  public:
    struct Style {
        engine::OleColor color;
        double thickness;
        bool dashed;
        bool evaluate;
        std::string derivText;
        double zeroTolerance;
    };

    CurveDrawing(PlotRender& render, CurveCanvas& canvas, std::string formula,
                 const std::optional<DomainCondition>& condition, zSolvedFor kind, Style style)
        : render_(render),
          canvas_(canvas),
          view_(render.ScaleWidth(), render.ScaleHeight()),
          formula_(std::move(formula)),
          condition_(condition),
          kind_(kind),
          jumpAxis_(JumpAxisOf(kind)),
          style_(std::move(style)),
          sample_(MakeSampler(render.Engine(), render.transform(), formula_, kind)),
          budget_(render.ScaleWidth()),
          refine_(budget_.Counting(sample_)),
          dashes_(SeenRect(view_, style_.thickness)) {}

    // Samples from `from` by `step` while the value does not pass `to`, and at `to` itself; false
    // when the render must stop. The strokes are held back until the curve is drawn: a curve that
    // spent its budget of refinement is drawn again, densely sampled all along instead.
    bool Run(double from, double to, double step) {
        holding_ = true;
        const bool going = Sweep(from, to, step);
        holding_ = false;
        if (!going) return false;
        if (!budget_.Spent()) {
            for (const HeldStroke& stroke : held_)
                canvas_.Polyline(stroke.points, style_.thickness, stroke.color);
            held_.clear();
            return true;
        }
        held_.clear();
        dashes_ = DashPattern(SeenRect(view_, style_.thickness));
        return Dense(from, to, SampleCount(from, to, step) + budget_.Full());
    }

  private:
    struct HeldStroke {
        QPolygonF points;
        engine::OleColor color;
    };

    // One regular sample: where it was taken, and the curve's pixel there unless the formula failed.
    struct Sample {
        double at;
        std::optional<QPointF> pixel;
    };

    // Each segment is drawn once the sample after it is known: the steps on either side of it tell how
    // the curve runs around it.
    bool Sweep(double from, double to, double step) {
        std::optional<Sample> earlier;
        std::optional<Sample> before;
        std::optional<Sample> start;
        std::optional<Sample> end;
        const auto take = [&](double v) {
            const Sample next{v, sample_(v)};
            if (start && end) Step(*start, *end, Around(earlier, before, *start, *end, next));
            earlier = before;
            before = start;
            start = end;
            end = next;
        };
        const bool going =
            SampleEach(render_, from, to, step, to - from, true, [&](long, double v) { take(v); });
        if (!going) return false;
        // The last sample falls short of the end by up to a step: the curve runs on to it.
        if (end && end->at < to) take(to);
        if (start && end) Step(*start, *end, std::nullopt);
        Flush();
        return true;
    }

    // The steps of the segments before and after the one from `start` to `end`, where all four samples
    // are valid, and the step before those when `earlier` is valid as well.
    static std::optional<NeighbourSteps> Around(const std::optional<Sample>& earlier,
                                                const std::optional<Sample>& before, const Sample& start,
                                                const Sample& end, const Sample& after) {
        if (!before || !before->pixel || !start.pixel || !end.pixel || !after.pixel) return std::nullopt;
        NeighbourSteps around{*start.pixel - *before->pixel, *after.pixel - *end.pixel, std::nullopt};
        if (earlier && earlier->pixel) around.earlier = *before->pixel - *earlier->pixel;
        return around;
    }

    // The curve through `samples` evenly spread samples, with no refinement: the work a curve that
    // needs more than its budget gets, spread over its whole range. A segment is joined where it is
    // short, or where it continues the way its neighbours go (a jump stands out from both).
    bool Dense(double from, double to, long samples) {
        const double step = (to - from) / static_cast<double>(std::max(1L, samples));
        std::vector<CurvePoint> points;
        std::vector<bool> valid;
        const auto add = [&](double v) {
            const std::optional<QPointF> p = sample_(v);
            points.push_back({v, p.value_or(QPointF())});
            valid.push_back(p.has_value());
        };
        const bool going =
            SampleEach(render_, from, to, step, to - from, true, [&](long, double v) { add(v); });
        if (!going) return false;
        if (!points.empty() && points.back().at < to) add(to);
        const auto delta = [&](std::size_t k) -> std::optional<QPointF> {
            if (k == 0 || k >= points.size() || !valid[k - 1] || !valid[k]) return std::nullopt;
            return points[k].pixel - points[k - 1].pixel;
        };
        for (std::size_t k = 1; k < points.size(); ++k) {
            const std::optional<QPointF> d = delta(k);
            if (!d || CrossesPicture(points[k - 1].pixel.y(), points[k].pixel.y(), view_.height())) {
                Flush();
                continue;
            }
            if (CloseEnough(points[k - 1].pixel, points[k].pixel, jumpAxis_) ||
                FollowsOn(*d, delta(k - 1), delta(k + 1)) || Steepens(*d, delta(k - 1), delta(k - 2)) ||
                Steepens(*d, delta(k + 1), delta(k + 2))) {
                Piece(points[k - 1], points[k]);
            } else {
                Flush();
            }
        }
        Flush();
        return true;
    }

    // Whether a step `d` goes on as its neighbours do: within half its own size (and a pixel) of
    // their mean. A jump between samples stands out from both neighbours.
    static bool FollowsOn(QPointF d, std::optional<QPointF> before, std::optional<QPointF> after) {
        if (!before && !after) return false;
        const QPointF expected = before && after ? (*before + *after) / 2.0 : (before ? *before : *after);
        const QPointF off = d - expected;
        const double tolerance = std::max(kJoinedPixels, 0.5 * std::hypot(d.x(), d.y()));
        return std::hypot(off.x(), off.y()) <= tolerance;
    }

    // Whether a step `d` grows out of the two steps on one side of it (`next` beside it, `beyond` after
    // that) as a curve that steepens toward a pole does: all three go the same way along the jump axis,
    // each clearly larger than the one before, the last growth not out of proportion to the one
    // before it. A jump on a curve that runs on evenly is no growth of this kind.
    bool Steepens(QPointF d, std::optional<QPointF> next, std::optional<QPointF> beyond) const {
        if (jumpAxis_ == JumpAxis::Both || !next || !beyond) return false;
        const auto along = [this](QPointF step) { return jumpAxis_ == JumpAxis::Rows ? step.y() : step.x(); };
        const double step = along(d);
        const double nearer = along(*next);
        const double farther = along(*beyond);
        if (!(step * nearer > 0 && nearer * farther > 0)) return false;
        const double growth = nearer / farther;
        const double last = step / nearer;
        return growth >= kSteepening && last >= 1.0 && last <= kSteepeningSpread * growth;
    }

    // From one regular sample to the next: joined when both are valid, and up to the edge of the domain
    // when only one is.
    void Step(const Sample& start, const Sample& end, const std::optional<NeighbourSteps>& around) {
        const double a = start.at;
        const double b = end.at;
        const std::optional<QPointF>& pa = start.pixel;
        const std::optional<QPointF>& pb = end.pixel;
        if (pa && pb) {
            Joined({a, *pa}, {b, *pb}, around);
            return;
        }
        trusted_ = 0;  // a domain edge: the curve is found anew beyond it
        if (pa) {
            if (const std::optional<CurvePoint> edge = FindDomainEdge(refine_, {a, *pa}, b)) {
                Segment({a, *pa}, *edge);
            }
        } else if (pb) {
            if (const std::optional<CurvePoint> edge = FindDomainEdge(refine_, {b, *pb}, a)) {
                Segment(*edge, {b, *pb});
            }
        }
    }

    // A segment between two valid regular samples. A curve of x or y found continuous to the pixel
    // just before is taken on trust where it runs on as its neighbours do, for a few segments.
    void Joined(CurvePoint from, CurvePoint to, const std::optional<NeighbourSteps>& around) {
        if (trusted_ > 0 && around && jumpAxis_ != JumpAxis::Both &&
            !CrossesPicture(from.pixel.y(), to.pixel.y(), view_.height()) &&
            RunsOnAsNeighbours(from.pixel, to.pixel, *around)) {
            --trusted_;
            Piece(from, to);
            return;
        }
        trusted_ = Segment(from, to) ? kTrustedSegments : 0;
    }

    // A segment is drawn straight only when short, and otherwise only where the curve is known to run
    // on without a break; once the budget is spent a long segment is left out rather than risk
    // joining a jump. `depth` bounds the splits of one segment; a `checked` one is the half of a
    // segment found continuous that the check followed. True where the curve was found to run on
    // without a break to the pixel.
    bool Segment(CurvePoint from, CurvePoint to, int depth = kSegmentSplits, bool checked = false) {
        if (CrossesPicture(from.pixel.y(), to.pixel.y(), view_.height())) {
            ReachBreak(from, to, depth);
            return false;
        }
        if (!NeedsContinuityCheck(from.pixel, to.pixel, view_, jumpAxis_)) {
            Piece(from, to);
            return CloseEnough(from.pixel, to.pixel, jumpAxis_);
        }
        if (budget_.Spent()) {
            Flush();
            return false;
        }
        const double m = from.at + (to.at - from.at) / 2.0;
        FirstHalving halving;
        if (checked && depth > 0) {
            halving.middle = refine_(m);
            if (halving.middle)
                halving.firstFollowed = FollowsFirstHalf(from.pixel, *halving.middle, to.pixel, jumpAxis_);
        }
        const bool continuous =
            checked ? depth <= 0 || halving.middle.has_value()
                    : JoinsContinuously(refine_, from.at, from.pixel, to.at, to.pixel, &halving, jumpAxis_);
        if (!continuous) {
            ReachBreak(from, to, depth);
            return false;
        }
        // Continuous: split at the middle (the check's first sample) where the curve bends away from
        // the chord, or a polar curve turns. The half the check followed is known to run on; the
        // other is checked anew (a bend can be a jump the check did not follow).
        std::optional<QPointF>& pm = halving.middle;
        if (depth <= 0 || m == from.at || m == to.at) pm.reset();
        if (!pm || (WithinPixels(*pm, (from.pixel + to.pixel) / 2.0, kBendPixels) &&
                    (kind_ != zSolvedFor::SolvedPolar || TurnsGently(from.pixel, *pm, to.pixel)))) {
            Piece(from, to);
            return true;
        }
        const bool first = Segment(from, {m, *pm}, depth - 1, halving.firstFollowed);
        const bool second = Segment({m, *pm}, to, depth - 1, !halving.firstFollowed);
        return first && second;
    }

    // A segment broken by a pole, a step or a jump across the picture: each side is drawn on toward
    // the break, so that both branches reach the edge of the picture they leave through (or the
    // step), and they are never joined across it. A bisection follows the half with the larger jump,
    // as the continuity test does; its points on either side lie on that side's branch. A middle on
    // neither branch means breaks on both sides of it: each half is a segment of its own.
    void ReachBreak(CurvePoint a, CurvePoint b, int depth) {
        std::vector<CurvePoint> left{a};
        std::vector<CurvePoint> right{b};
        std::optional<CurvePoint> between;
        CurvePoint beforeNear = a;
        CurvePoint beforeFar = b;
        for (int i = 0; i < kBreakHalvings; ++i) {
            const CurvePoint near = left.back();
            const CurvePoint far = right.back();
            if (OutsidePicture(near.pixel) && OutsidePicture(far.pixel)) break;
            if (WithinPixels(near.pixel, far.pixel, kJoinedPixels) &&
                JoinsNearBreak(refine_, near.at, near.pixel, far.at, far.pixel, jumpAxis_))
                break;  // no break after all
            if (i > 0 && JumpSettled(near.pixel, far.pixel, beforeNear.pixel, beforeFar.pixel))
                break;  // a step
            beforeNear = near;
            beforeFar = far;
            const double m = near.at + (far.at - near.at) / 2.0;
            if (m == near.at || m == far.at) break;
            const std::optional<QPointF> pm = refine_(m);
            if (!pm) {
                // the formula fails at the break: each side runs to the edge of its domain
                if (const std::optional<CurvePoint> edge = FindDomainEdge(refine_, near, m))
                    left.push_back(*edge);
                if (const std::optional<CurvePoint> edge = FindDomainEdge(refine_, far, m))
                    right.push_back(*edge);
                break;
            }
            const CurvePoint middle{m, *pm};
            if (JoinsNearBreak(refine_, near.at, near.pixel, m, *pm, jumpAxis_)) {
                left.push_back(middle);
            } else if (JoinsNearBreak(refine_, m, *pm, far.at, far.pixel, jumpAxis_)) {
                right.push_back(middle);
            } else {
                between = middle;
                break;
            }
        }
        for (std::size_t i = 0; i + 1 < left.size(); ++i)
            Follow(left[i], left[i + 1]);
        if (between && depth > 0) {
            Segment(left.back(), *between, depth - 1);
            Segment(*between, right.back(), depth - 1);
        }
        for (std::size_t i = right.size() - 1; i > 0; --i)
            Follow(right[i], right[i - 1]);
        // what looked like a break shrank to nothing: the curve is continuous after all
        if (!between && WithinPixels(left.back().pixel, right.back().pixel, kJoinedPixels))
            Piece(left.back(), right.back());
    }

    // The curve between two points of one branch, split where it bends.
    void Follow(CurvePoint from, CurvePoint to) {
        FollowBends(refine_, from, to, view_, [this](CurvePoint a, CurvePoint b) { Piece(a, b); });
    }

    bool OutsidePicture(QPointF p) const {
        const double margin = style_.thickness + 2.0;
        return p.y() < -margin || p.y() > view_.height() + margin || p.x() < -margin ||
               p.x() > view_.width() + margin;
    }

    // The curve's colour on the piece, or nothing where the condition fails. Both are read half-way,
    // so that a curve reaches the bounds of its domain even where the condition leaves them out, and
    // a piece that runs up to a hole in the domain takes the colour of the curve it belongs to.
    std::optional<engine::OleColor> PieceColor(CurvePoint from, CurvePoint to) const {
        const double middle = from.at + (to.at - from.at) / 2.0;
        if (condition_) {
            if (!DomainHolds(render_.Engine(), *condition_, formula_, kind_, middle)) return std::nullopt;
        } else if (style_.evaluate) {
            const double d = render_.Engine().EvaluateAt(style_.derivText, SampledVariable(kind_), middle);
            return d > style_.zeroTolerance ? kPositive : (d < -style_.zeroTolerance ? kNegative : kZero);
        }
        return style_.color;
    }

    // One straight piece of the curve, or nothing where the condition fails. A dashed curve goes
    // on and off along its length on screen; its gaps leave the picture under them as it is.
    void Piece(CurvePoint from, CurvePoint to) {
        const std::optional<engine::OleColor> color = PieceColor(from, to);
        if (!color) {
            Flush();
            return;
        }
        if (!style_.dashed) {
            Add(from.pixel, to.pixel, *color);
            return;
        }
        dashes_.Walk(from.pixel, to.pixel, [&](QPointF a, QPointF b, bool on) {
            if (on) {
                Add(a, b, *color);
            } else {
                Flush();
            }
        });
    }

    // A straight piece added to the run of pieces that join end to end in one colour.
    void Add(QPointF from, QPointF to, engine::OleColor color) {
        if (!run_.isEmpty() && (run_.constLast() != from || runColor_ != color)) Flush();
        if (run_.isEmpty()) run_ << from;
        run_ << to;
        runColor_ = color;
    }

    // Draws the run as one stroke: its joints show no seams, and none is drawn twice.
    void Flush() {
        if (run_.size() >= 2) {
            if (holding_) {
                held_.push_back({run_, runColor_});
            } else {
                canvas_.Polyline(run_, style_.thickness, runColor_);
            }
        }
        run_.clear();
    }

    PlotRender& render_;
    CurveCanvas& canvas_;
    QSizeF view_;
    QPolygonF run_;
    engine::OleColor runColor_ = 0;
    bool holding_ = false;
    // Segments that may yet be taken as continuous without a bisection.
    int trusted_ = 0;
    std::vector<HeldStroke> held_;
    std::string formula_;
    const std::optional<DomainCondition>& condition_;
    zSolvedFor kind_;
    JumpAxis jumpAxis_;
    Style style_;
    CurveSampler sample_;
    RefinementBudget budget_;
    CurveSampler refine_;
    DashPattern dashes_;
};

}  // namespace

void DrawEquation(PlotRender& render, const EquationRecord& record) {
    SurfaceCanvas canvas(render.surface());
    DrawEquation(render, record, canvas);
}

void DrawEquation(PlotRender& render, const EquationRecord& record, CurveCanvas& canvas) {
    if (!render.IsCurrent()) return;
    ForgetDrawingVariables(render.Engine());  // nothing of the curves drawn before leaks into this one
    const RenderSettings& settings = render.Settings();
    const PlotTransform& t = render.transform();
    const zSolvedFor SolvedFor = record.EqSolvedFor;
    const bool Evaluate = record.EqEvaluate;
    double from = settings.range.xMin;
    double to = settings.range.xMax;
    int quality = settings.quality;
    if (record.EqAsymptote) quality = std::max(quality, 98);

    std::string text = record.EqText.toStdString();
    switch (SolvedFor) {
        case zSolvedFor::SolvedForY:
            text = WithoutLeftSide(text);
            break;
        case zSolvedFor::SolvedForX:
            from = settings.range.yMin;
            to = settings.range.yMax;
            text = WithoutLeftSide(text);
            break;
        case zSolvedFor::SolvedPolar:
            if (text.find(';') == std::string::npos) text += ";-3/2*pi<x<3/2*pi";
            quality = std::max(quality, 60);
            text = WithoutLeftSide(text);
            break;
        default:
            break;
    }
    SeparatedEquation separated = SeparateDomainCondition(
        text, SolvedFor == zSolvedFor::SolvedForX,
        [&render](std::string_view bound) { return render.Engine().EvaluateConstant(bound); });
    std::string& formula = separated.formula;
    const std::optional<DomainCondition>& condition = separated.condition;
    // Products typed without a sign (2x, 2y, 5cos(4theta)) get their "*".
    if (SolvedFor != zSolvedFor::SolvedImplicit) formula = engine::NormalizeExpression(formula, false);
    std::string derivText;
    if (Evaluate) {
        // in the curve's own variable: dx/dy for x = f(y), dr/dtheta for polar curves
        const std::string_view variable = SampledVariable(SolvedFor);
        derivText = DerivativeIn(render.Engine(), formula, variable);
        if (record.EqEvaluateType == EvaluateType::SecondDerivative)
            derivText = DerivativeIn(render.Engine(), derivText, variable);
    }
    if (condition) NarrowToDomain(*condition, SolvedFor == zSolvedFor::SolvedPolar, from, to);
    const double step =
        BoundedStep(StepPixels(quality) / t.xScale, to - from, static_cast<int>(render.ScaleWidth()));

    const engine::OleColor color = record.EqColor;
    const double thickness = settings.thickness;
    if (SolvedFor == zSolvedFor::SolvedImplicit) {
        if (!DrawImplicit(render, canvas, formula, condition, color, thickness, from, to, step)) return;
    } else {
        CurveDrawing curve(
            render, canvas, formula, condition, SolvedFor,
            {color, thickness, record.EqAsymptote, Evaluate, derivText, record.EqEvaluateTolerance});
        if (!curve.Run(from, to, step)) return;
    }

    if (condition && record.EqShowPoint)
        DrawDomainMarks(render, canvas, *condition, formula, SolvedFor, from, to, record.EqColor);
    if (!render.CurveFinished()) return;
    const std::string derivative = record.EqDerivative && SolvedFor != zSolvedFor::SolvedImplicit
                                       ? DerivativeIn(render.Engine(), formula, SampledVariable(SolvedFor))
                                       : std::string();
    // A derivative that could not be formed (too long, say) is skipped like a formula that does not
    // compile.
    if (!derivative.empty()) {
        const std::string suffix = condition ? condition->DerivativeSuffix() : std::string();
        EquationRecord derived = record;
        derived.EqText = QString::fromStdString(derivative + suffix);
        derived.EqColor = DerivativeColor(record.EqColor, settings.backgroundColor);
        derived.EqAsymptote = false;
        derived.EqDerivative = false;
        DrawEquation(render, derived, canvas);
        if (!render.IsCurrent()) return;
    }
    render.DrawToDC();
}

}  // namespace plot
