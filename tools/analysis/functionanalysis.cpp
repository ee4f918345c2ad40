#include "tools/analysis/functionanalysis.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/derivative.h"
#include "engine/normalize.h"
#include "engine/numbertext.h"
#include "engine/program.h"
#include "tools/analysis/functionsurvey.h"
#include "tools/analysis/rownumbers.h"
#include "tools/common/toolengine.h"

namespace analysis {

namespace {

constexpr int kFunctionCurve = 1;
constexpr int kFirstDerivativeCurve = 2;
constexpr int kSecondDerivativeCurve = 3;
constexpr int kYInterceptPoint = 1;

// A number with the decimals it is written with in a row.
struct Place {
    double x;
    int decimals;
};

std::string IntervalText(const char* caption, Place from, Place to) {
    return caption + RowNumber(from.x, from.decimals) + "," + RowNumber(to.x, to.decimals) + "[";
}

std::string PointText(const char* caption, Place x, double y, int decimals) {
    return caption + RowNumber(x.x, x.decimals) + "," + RowNumber(y, decimals) + ")";
}

// Why a scan gave no roots, for the summary's tool tip.
std::string FailureText(const engine::RootScanResult& scan) {
    return scan.status == engine::RootScanStatus::Error ? scan.errorText : std::string();
}

bool Cancelled(const engine::RootScanResult& scan) {
    return scan.status == engine::RootScanStatus::Cancelled;
}

// Values of f and its derivatives within a billionth of f's size over a thousandth of the range are
// noise: rounding in formulas that are straight lines or constants by their maths.
constexpr double kNoiseShare = 1e-9;
constexpr double kResolution = 1000;
// A domain edge is a root where f is as near 0 as the scan asks of a root: within the limit, or within
// this share of its value a step away.
constexpr double kEdgeRootLimit = 5e-4;
constexpr double kEdgeRootShare = 1e-3;
// A domain edge whose place inside lies within this share of its 6 decimals is at them.
constexpr double kOpenEnd = 1e-12;

// The share of the bracket around a step that lies right of it: not a fraction of a few halvings.
constexpr double kOffCentre = 0.618034;
// f has a pole where it is this many times larger than a bracket's width away.
constexpr double kPoleGrowth = 1e3;
// Halving a bracket down to the precision of doubles takes about 60 steps; this bounds it.
constexpr int kMostHalvings = 200;

// Points are numbered by their rows; where a row was left out the next free number is taken.
int NextPointId(int row, int& lastId) {
    lastId = std::max(row, lastId + 1);
    return lastId;
}

}  // namespace

// The increase and decrease analysis reads the sign of f', the concavity analysis that of f''; one
// procedure runs both, and this is all that sets them apart.
struct SignAnalysis {
    // A row: its icon and the caption its numbers follow; no caption, no row.
    struct Row {
        RowIcon icon = RowIcon::None;
        const char* caption = nullptr;
    };

    int order;  // of the derivative whose sign is read
    CurveColouring colouring;
    // The interval rows where the derivative is positive, negative and 0.
    Row positive, negative, zero;
    // Whether f gets a point at a boundary, and the row that follows the point. Where the derivative
    // breaks (a step, or a pole) the point is marked only where f and its derivatives of lower order
    // join: at a corner of f the step of f'' is no inflection, and at a pole of f no extremum.
    bool (*marked)(const ProbedBoundary& probed);
    Row (*pointRow)(const ProbedBoundary& probed);
    int pointIdShift;       // a point's id is the index of the row it comes before, plus this
    const char* noneFound;  // the summary without points
    const char* found;      // the summary after their count
    bool writesRange;       // whether the graph's range goes back into the boxes when there are points
};

namespace {

// The derivative breaks here: a step across 0, or a pole (a corner where |f'| peaks, as for abs(sin(x))
// at pi, has the bisection's mark of a pole).
bool DerivativeBreaks(BoundaryKind kind) {
    return kind == BoundaryKind::Step || kind == BoundaryKind::Pole;
}

constexpr SignAnalysis kIncreaseDecrease{
    1,
    CurveColouring::ByFirstDerivative,
    {RowIcon::Increasing, "increasing at: ]"},
    {RowIcon::Decreasing, "decreasing at: ]"},
    {RowIcon::None, "contstant at: ]"},
    // A root of f' is a critical point; so is a corner or a cusp where f' changes sign.
    [](const ProbedBoundary& probed) {
        const BoundaryKind kind = probed.boundary.kind;
        return kind == BoundaryKind::Root || (DerivativeBreaks(kind) && SignChanges(probed));
    },
    [](const ProbedBoundary& probed) {
        if (!SignChanges(probed)) return SignAnalysis::Row{};
        return probed.right > 0 ? SignAnalysis::Row{RowIcon::LocalMinimum, "min local at: ("}
                                : SignAnalysis::Row{RowIcon::LocalMaximum, "max local at: ("};
    },
    0,
    "No critical points were found!",
    " critical point(s) were found.",
    true,
};

constexpr SignAnalysis kConcavity{
    2,
    CurveColouring::BySecondDerivative,
    {RowIcon::Concave, "concave at: ]"},
    {RowIcon::Convex, "convex at: ]"},
    {},  // where f'' is 0 f bends neither way, and no row says so
    // f bends the other way where f'' changes sign at a root, in a step across 0 or across a pole.
    [](const ProbedBoundary& probed) {
        const BoundaryKind kind = probed.boundary.kind;
        return (kind == BoundaryKind::Root || DerivativeBreaks(kind)) && SignChanges(probed);
    },
    [](const ProbedBoundary&) {
        return SignAnalysis::Row{RowIcon::Inflection, "infliction at: ("};
    },
    1,
    "No infliction points were found!",
    " infliction point(s) were found.",
    false,
};

}  // namespace

FunctionAnalysis::FunctionAnalysis(AnalysisGraph& graph, ResultList& list, RangeTexts& range,
                                   engine::SCForm& host, std::function<bool()> goOn)
    : graph_(graph), list_(list), range_(range), host_(host), goOn_(std::move(goOn)) {}

AnalysisOutcome FunctionAnalysis::Intercepts(const AnalysisInput& input) {
    const std::string normalized = Normalized(input.formula);
    if (!Start(normalized)) return AnalysisOutcome::Finished;
    graph_.AddCurve(kFunctionCurve, "y=" + input.formula, kFunctionBlack, CurveColouring::Plain, 0);
    AddDerivativeCurves(input, normalized);

    int row = 0;
    const std::optional<double> y0 = ValueWhereDefined(normalized, 0);
    if (y0) {
        GrowRangeFor(*y0);
        graph_.AddPoint(kYInterceptPoint, 0, *y0, kYInterceptColor);
        list_.AddRow(RowIcon::YIntercept, "y-intercept at: (0," + engine::NumberText(*y0) + ")");
        ++row;
    }

    // The roots show as the scan finds them, with the roots at the domain's edges in their places.
    const std::optional<std::vector<double>> edgeRoots = EdgeRoots(normalized);
    if (!edgeRoots) return AnalysisOutcome::Cancelled;
    auto nextEdgeRoot = edgeRoots->begin();
    int roots = 0;
    // Each root is written apart from its neighbours, the range's ends and the y-intercept's 0, so it
    // shows once the next one is known.
    const plot::ViewRange range = graph_.Range();
    const int decimals = RangeDecimals(range.xMin, range.xMax);
    std::optional<double> shown;
    std::optional<double> waiting;
    const auto showWaiting = [&](std::optional<double> next) {
        if (!waiting) return;
        std::vector<double> others{range.xMin, range.xMax};
        for (const std::optional<double> other : {shown, next, y0 ? std::optional<double>(0) : std::nullopt})
            if (other) others.push_back(*other);
        const std::string text = RowNumber(*waiting, DecimalsApart(*waiting, others, decimals));
        list_.AddRow(RowIcon::XIntercept, "x-intercept at: (" + text + ",0)");
        graph_.AddPoint(row + 1, *waiting, 0, kXInterceptColor);
        ++row;
        ++roots;
        shown = waiting;
        waiting = next;
    };
    const auto show = [&](double root) {
        if (waiting)
            showWaiting(root);
        else
            waiting = root;
    };
    const auto showEdgeRootsBefore = [&](double x) {
        for (; nextEdgeRoot != edgeRoots->end() && *nextEdgeRoot < x + kMergeDistance; ++nextEdgeRoot) {
            if (*nextEdgeRoot <= x - kMergeDistance) show(*nextEdgeRoot);
        }
    };
    const engine::RootScanResult scan = Scan(input.formula, [&](double root) {
        showEdgeRootsBefore(root);
        // The scan counts a place where f has no value as 0.
        if (DefinedAt(normalized, root)) show(root);
    });
    if (Cancelled(scan)) return AnalysisOutcome::Cancelled;
    showEdgeRootsBefore(std::numeric_limits<double>::infinity());
    showWaiting(std::nullopt);
    if (row == 0) {
        list_.SetSummary("No intercept point were found!", FailureText(scan));
    } else if (roots == 0) {
        list_.SetSummary("1 intercept point were found.", FailureText(scan));
    } else {
        list_.SetSummary(std::to_string(row) + " intercept point(s) were found.", {});
    }
    graph_.RePlot();
    return AnalysisOutcome::Finished;
}

AnalysisOutcome FunctionAnalysis::IncreaseDecrease(const AnalysisInput& input) {
    return SignIntervals(input, kIncreaseDecrease, {}).outcome;
}

AnalysisOutcome FunctionAnalysis::Concavity(const AnalysisInput& input) {
    const SignRun slope = SignIntervals(input, kIncreaseDecrease, {});
    if (slope.outcome == AnalysisOutcome::Cancelled) return AnalysisOutcome::Cancelled;
    // Where f' has a pole f has one too.
    return SignIntervals(input, kConcavity, slope.derivativePoles).outcome;
}

FunctionAnalysis::SignRun FunctionAnalysis::SignIntervals(const AnalysisInput& input,
                                                          const SignAnalysis& analysis,
                                                          const std::vector<double>& breaks) {
    const SignRun cancelled{AnalysisOutcome::Cancelled, {}};
    const std::string normalized = Normalized(input.formula);
    if (!Start(normalized)) return {};
    // f and its derivatives below the analysis' order, each the derivative of the one before.
    std::vector<std::string> lower{normalized};
    for (int order = 1; order < analysis.order; ++order)
        lower.push_back(DerivativeOf(lower.back()));
    const std::string derivative = DerivativeOf(lower.back());
    const engine::RootScanResult scan = Scan(derivative);
    if (Cancelled(scan)) return cancelled;
    const std::optional<SignProbes> signs =
        ProbeIntervals(scan, normalized, derivative, analysis.order, breaks);
    if (!signs) return cancelled;
    graph_.AddCurve(kFunctionCurve, "y=" + input.formula, kFunctionBySign, analysis.colouring,
                    Tolerance(analysis.order));
    AddDerivativeCurves(input, normalized);

    const plot::ViewRange range = graph_.Range();
    // Each boundary is written apart from its neighbours and the range's ends.
    const int decimals = RangeDecimals(range.xMin, range.xMax);
    const std::vector<ProbedBoundary>& boundaries = signs->boundaries;
    std::vector<Place> places;
    for (std::size_t i = 0; i < boundaries.size(); ++i) {
        std::vector<double> others{range.xMin, range.xMax};
        if (i > 0) others.push_back(boundaries[i - 1].boundary.x);
        if (i + 1 < boundaries.size()) others.push_back(boundaries[i + 1].boundary.x);
        const double x = boundaries[i].boundary.x;
        places.push_back({x, DecimalsApart(x, others, decimals)});
    }
    places.push_back({range.xMax, decimals});
    int row = 0;
    const auto addInterval = [&](double sign, Place from, Place to) {
        const SignAnalysis::Row& words = sign > 0   ? analysis.positive
                                         : sign < 0 ? analysis.negative
                                                    : analysis.zero;
        if (words.caption == nullptr) return;
        list_.AddRow(words.icon, IntervalText(words.caption, from, to));
        ++row;
    };
    if (DefinedAt(normalized, signs->firstProbe))
        addInterval(signs->first, {range.xMin, decimals}, places.front());

    int points = 0;
    int lastPointId = 0;
    for (std::size_t i = 0; i < boundaries.size(); ++i) {
        if (!goOn_()) return cancelled;
        const ProbedBoundary& probed = boundaries[i];
        const double x = probed.boundary.x;
        if (DefinedAt(normalized, probed.rightProbe)) addInterval(probed.right, places[i], places[i + 1]);
        if (!analysis.marked(probed)) continue;
        if (DerivativeBreaks(probed.boundary.kind) &&
            (!JoinAt(lower, x) || GrowsWhereSignChanges(normalized, derivative, x)))
            continue;
        const std::optional<double> y = ValueWhereDefined(normalized, x);
        if (!y) continue;
        ++points;
        GrowRangeFor(*y);
        graph_.AddPoint(NextPointId(row + analysis.pointIdShift, lastPointId), x, *y, kCriticalPointColor);
        const SignAnalysis::Row words = analysis.pointRow(probed);
        if (words.caption == nullptr) continue;
        list_.AddRow(words.icon, PointText(words.caption, places[i], *y, decimals));
        ++row;
    }

    if (points == 0) {
        list_.SetSummary(analysis.noneFound, FailureText(scan));
    } else {
        list_.SetSummary(std::to_string(points) + analysis.found, {});
        if (analysis.writesRange) range_ = RangeTextsOf(graph_.Range());
    }
    graph_.RePlot();
    return {AnalysisOutcome::Finished, scan.rejectedPoles};
}

bool FunctionAnalysis::Start(const std::string& normalized) {
    graph_.Clear();
    list_.Clear();
    const RangeFaults faults = CheckRange(range_, kScanStep);
    if (!faults.Any()) graph_.SetRange(ReadRange(range_));
    const std::optional<engine::UnreadName> unread = tools::UnreadNameOf(normalized, true);
    const std::string refusal = faults.Any()           ? faults.reason
                                : unread               ? tools::UnreadableText(kUnreadableFormula, unread)
                                : Readable(normalized) ? ""
                                                       : kUnreadableFormula;
    if (refusal.empty()) return true;
    list_.SetSummary(refusal, {});
    graph_.RePlot();
    return false;
}

bool FunctionAnalysis::Readable(const std::string& normalized) {
    engine::ScriptError error;
    const std::shared_ptr<const engine::CompiledExpression> program = host_.SC().Compile(normalized, &error);
    // A call of an unknown function compiles to an error raised wherever the formula is evaluated.
    return program != nullptr && std::none_of(program->Code().begin(), program->Code().end(),
                                              [](const engine::Instruction& instruction) {
                                                  return instruction.op == engine::Op::kFail;
                                              });
}

void FunctionAnalysis::AddDerivativeCurves(const AnalysisInput& input, const std::string& normalized) {
    if (!input.firstDerivative && !input.secondDerivative) return;
    const std::string first = DerivativeOf(normalized);
    if (input.firstDerivative) {
        graph_.AddCurve(kFirstDerivativeCurve, "y=" + first, kFirstDerivativeColor, CurveColouring::Plain, 0);
    }
    if (input.secondDerivative) {
        graph_.AddCurve(kSecondDerivativeCurve, "y=" + DerivativeOf(first), kSecondDerivativeColor,
                        CurveColouring::Plain, 0);
    }
}

void FunctionAnalysis::GrowRangeFor(double y) {
    if (!std::isfinite(y)) return;
    plot::ViewRange range = graph_.Range();
    const double margin = std::fabs(y) / 5;
    if (y > range.yMax) range.yMax = y + margin;
    if (y < range.yMin) range.yMin = y - margin;
    graph_.SetRange(range);
}

engine::RootScanResult FunctionAnalysis::Scan(const std::string& text, std::function<void(double)> onRoot) {
    const plot::ViewRange range = graph_.Range();
    engine::RootScanOptions options = engine::ToolRootScan(goOn_);
    options.onRoot = std::move(onRoot);
    return engine::ScanEquation(text + "=0", range.xMin, range.xMax, kScanStep, host_, options);
}

const FunctionAnalysis::Surveyed* FunctionAnalysis::Survey(const std::string& normalized) {
    const plot::ViewRange range = graph_.Range();
    if (surveyed_ && surveyed_->formula == normalized && surveyed_->xMin == range.xMin &&
        surveyed_->xMax == range.xMax)
        return &*surveyed_;
    surveyed_.reset();
    const Values f = [&](double x) { return ValueWhereDefined(normalized, x); };
    const double size = SizeOf(f, range.xMin, range.xMax);
    std::optional<analysis::Survey> survey =
        SurveyFunction(f, range.xMin, range.xMax, kScanStep, kNoiseShare * size, goOn_);
    if (!survey) return nullptr;
    surveyed_ = Surveyed{normalized, range.xMin, range.xMax, size, std::move(*survey)};
    return &*surveyed_;
}

double FunctionAnalysis::Tolerance(int order) const {
    if (!surveyed_) return 0;
    const double resolution = (surveyed_->xMax - surveyed_->xMin) / kResolution;
    return kNoiseShare * surveyed_->size / std::pow(resolution, order);
}

std::optional<std::vector<double>> FunctionAnalysis::EdgeRoots(const std::string& normalized) {
    const Surveyed* surveyed = Survey(normalized);
    if (surveyed == nullptr) return std::nullopt;
    std::vector<double> roots;
    const Values f = [&](double x) { return ValueWhereDefined(normalized, x); };
    // The edges inside the range, each with the nearest place where f has a value, and an end of the
    // range where the domain ends too.
    std::vector<std::pair<double, double>> edges;
    for (const double edge : surveyed->survey.edges) {
        if (const std::optional<double> inside = InsideEdge(f, edge)) edges.emplace_back(edge, *inside);
    }
    if (f(surveyed->xMin) && !f(surveyed->xMin - kScanStep))
        edges.emplace_back(surveyed->xMin, surveyed->xMin);
    if (f(surveyed->xMax) && !f(surveyed->xMax + kScanStep))
        edges.emplace_back(surveyed->xMax, surveyed->xMax);
    for (const auto& place : edges) {
        const double edge = place.first;
        const double inside = place.second;
        const std::optional<double> value = f(inside);
        // As for any root: f is within the check's limit there, or a thousandth of its size a step in.
        const double stepIn = inside + (f(inside + kScanStep) ? kScanStep : -kScanStep);
        const double near = std::fabs(f(stepIn).value_or(0)) * kEdgeRootShare;
        if (!value || std::fabs(*value) > std::max(kEdgeRootLimit, near)) continue;
        // The root is listed at the edge to 6 decimals where f has a value there, else at the place
        // inside; an edge that is its 6 decimals, where f has no value, is an open end (x*ln(x) at 0).
        if (f(edge)) {
            roots.push_back(edge);
        } else if (std::fabs(inside - edge) > kOpenEnd * std::max(1.0, std::fabs(edge))) {
            roots.push_back(inside);
        }
    }
    std::sort(roots.begin(), roots.end());
    return roots;
}

std::optional<SignProbes> FunctionAnalysis::ProbeIntervals(const engine::RootScanResult& scan,
                                                           const std::string& normalized,
                                                           const std::string& derivative, int order,
                                                           const std::vector<double>& breaks) {
    const Surveyed* surveyed = Survey(normalized);
    if (surveyed == nullptr) return std::nullopt;
    analysis::Survey survey = surveyed->survey;
    survey.breaks.insert(survey.breaks.end(), breaks.begin(), breaks.end());
    std::sort(survey.breaks.begin(), survey.breaks.end());
    return ProbeSigns(
        BoundariesOf(scan, survey, surveyed->xMin, surveyed->xMax), surveyed->xMin, surveyed->xMax,
        [&](double x) { return ValueAt(derivative, x); }, Tolerance(order), goOn_);
}

bool FunctionAnalysis::JoinAt(const std::vector<std::string>& texts, double x) {
    // A step is located to 6 decimals: its true place lies well within this much of x. The bracket is
    // off centre so that no halving lands on x itself, where the value can lie halfway up a jump (as
    // sgn(0) does) and hide it.
    const double a = x - kMergeDistance;
    const double b = x + kMergeDistance * kOffCentre;
    for (std::size_t order = 0; order < texts.size(); ++order) {
        const Values g = [&](double at) { return ValueWhereDefined(texts[order], at); };
        const std::optional<double> ga = g(a);
        const std::optional<double> gb = g(b);
        if (!ga || !gb || BreakBetween(g, a, b, *ga, *gb, Tolerance(static_cast<int>(order)))) return false;
    }
    return true;
}

bool FunctionAnalysis::GrowsWhereSignChanges(const std::string& normalized, const std::string& derivative,
                                             double x) {
    // The bracket of JoinAt, halved to the precision of doubles towards the derivative's sign change.
    double a = x - kMergeDistance;
    double b = x + kMergeDistance * kOffCentre;
    const std::optional<double> fa = ValueWhereDefined(normalized, a);
    const std::optional<double> fb = ValueWhereDefined(normalized, b);
    std::optional<double> da = ValueWhereDefined(derivative, a);
    const std::optional<double> db = ValueWhereDefined(derivative, b);
    if (!fa || !fb || !da || !db || !((*da < 0 && *db > 0) || (*da > 0 && *db < 0))) return false;
    for (int halving = 0; halving < kMostHalvings; ++halving) {
        const double m = a + (b - a) / 2;
        if (m <= a || m >= b) break;
        const std::optional<double> dm = ValueWhereDefined(derivative, m);
        if (!dm) break;
        if ((*dm < 0) == (*da < 0)) {
            a = m;
            da = dm;
        } else {
            b = m;
        }
    }
    const std::optional<double> nearA = ValueWhereDefined(normalized, a);
    const std::optional<double> nearB = ValueWhereDefined(normalized, b);
    if (!nearA || !nearB) return true;
    const double near = std::max(std::fabs(*nearA), std::fabs(*nearB));
    return near > kPoleGrowth * std::max(std::fabs(*fa), std::fabs(*fb)) && near > Tolerance(0);
}

double FunctionAnalysis::ValueAt(const std::string& text, double x) {
    return host_.EvaluateAt(text, "x", x);
}

std::optional<double> FunctionAnalysis::ValueWhereDefined(const std::string& text, double x) {
    const double value = ValueAt(text, x);
    if (host_.EvalErrorFlag() || !std::isfinite(value)) return std::nullopt;
    return value;
}

bool FunctionAnalysis::DefinedAt(const std::string& text, double x) {
    return ValueWhereDefined(text, x).has_value();
}

std::string FunctionAnalysis::Normalized(const std::string& formula) const {
    return engine::NormalizeExpression(formula, false, engine::ToolNormalizer());
}

std::string FunctionAnalysis::DerivativeOf(const std::string& text) {
    return engine::DerivativeOf(text, host_, {&engine::ToolNormalizer()});
}

}  // namespace analysis
