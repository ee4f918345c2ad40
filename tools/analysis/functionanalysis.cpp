#include "tools/analysis/functionanalysis.h"

#include <algorithm>
#include <cmath>

#include "engine/derivative.h"
#include "engine/normalize.h"
#include "engine/numbertext.h"
#include "engine/program.h"
#include "tools/analysis/domainedges.h"
#include "tools/analysis/rownumbers.h"

namespace analysis {

namespace {

constexpr int kFunctionCurve = 1;
constexpr int kFirstDerivativeCurve = 2;
constexpr int kSecondDerivativeCurve = 3;
constexpr int kYInterceptPoint = 1;

std::string IntervalText(const char* caption, double from, double to) {
    return caption + RowNumber(from) + "," + RowNumber(to) + "[";
}

std::string PointText(const char* caption, double x, double y) {
    return caption + RowNumber(x) + "," + RowNumber(y) + ")";
}

// Why a scan gave no roots, for the summary's tool tip.
std::string FailureText(const engine::RootScanResult& scan) {
    return scan.status == engine::RootScanStatus::Error ? scan.errorText : std::string();
}

bool Cancelled(const engine::RootScanResult& scan) {
    return scan.status == engine::RootScanStatus::Cancelled;
}

// Points are numbered by their rows; where a row was left out the next free number is taken.
int NextPointId(int row, int& lastId) {
    lastId = std::max(row, lastId + 1);
    return lastId;
}

}  // namespace

FunctionAnalysis::FunctionAnalysis(AnalysisGraph& graph, ResultList& list, RangeTexts& range,
                                   engine::SCForm& host, std::function<bool()> goOn)
    : graph_(graph), list_(list), range_(range), host_(host), goOn_(std::move(goOn)) {}

AnalysisOutcome FunctionAnalysis::Intercepts(const AnalysisInput& input) {
    const std::string normalized = Normalized(input.formula);
    if (!Start(normalized)) return AnalysisOutcome::Finished;
    graph_.AddCurve(kFunctionCurve, "y=" + input.formula, kFunctionBlack, CurveColouring::Plain);
    AddDerivativeCurves(input, normalized);

    int row = 0;
    const std::optional<double> y0 = ValueWhereDefined(normalized, 0);
    if (y0) {
        GrowRangeFor(*y0);
        graph_.AddPoint(kYInterceptPoint, 0, *y0, kYInterceptColor);
        list_.AddRow(RowIcon::YIntercept, "y-intercept at: (0," + engine::NumberText(*y0) + ")");
        ++row;
    }

    const engine::RootScanResult scan = Scan(input.formula);
    if (Cancelled(scan)) return AnalysisOutcome::Cancelled;
    for (const double root : scan.roots) {
        if (!goOn_()) return AnalysisOutcome::Cancelled;
        list_.AddRow(RowIcon::XIntercept, "x-intercept at: (" + RowNumber(root) + ",0)");
        graph_.AddPoint(row + 1, root, 0, kXInterceptColor);
        ++row;
    }
    if (row == 0) {
        list_.SetSummary("No intercept point were found!", FailureText(scan));
    } else if (scan.roots.empty()) {
        list_.SetSummary("1 intercept point were found.", FailureText(scan));
    } else {
        list_.SetSummary(std::to_string(row) + " intercept point(s) were found.", {});
    }
    graph_.RePlot();
    return AnalysisOutcome::Finished;
}

AnalysisOutcome FunctionAnalysis::IncreaseDecrease(const AnalysisInput& input) {
    const std::string normalized = Normalized(input.formula);
    if (!Start(normalized)) return AnalysisOutcome::Finished;
    const std::string slope = DerivativeOf(normalized);
    const engine::RootScanResult scan = Scan(slope);
    if (Cancelled(scan)) return AnalysisOutcome::Cancelled;
    const std::optional<SignProbes> signs = ProbeIntervals(scan, normalized, slope);
    if (!signs) return AnalysisOutcome::Cancelled;
    graph_.AddCurve(kFunctionCurve, "y=" + input.formula, kFunctionBySign, CurveColouring::ByFirstDerivative);
    AddDerivativeCurves(input, normalized);

    const plot::ViewRange range = graph_.Range();
    int row = 0;
    if (DefinedAt(normalized, signs->firstProbe)) {
        const double first = signs->first;
        if (first > 0) {
            list_.AddRow(RowIcon::Increasing, IntervalText("increasing at: ]", range.xMin, signs->firstEnd));
        } else if (first < 0) {
            list_.AddRow(RowIcon::Decreasing, IntervalText("decreasing at: ]", range.xMin, signs->firstEnd));
        } else {
            list_.AddRow(RowIcon::None, IntervalText("contstant at: ]", range.xMin, signs->firstEnd));
        }
        ++row;
    }

    int criticalPoints = 0;
    int lastPointId = 0;
    for (const ProbedBoundary& probed : signs->boundaries) {
        if (!goOn_()) return AnalysisOutcome::Cancelled;
        const double x = probed.boundary.x;
        if (DefinedAt(normalized, probed.rightProbe)) {
            if (probed.right > 0) {
                list_.AddRow(RowIcon::Increasing, IntervalText("increasing at: ]", x, probed.intervalEnd));
            } else {
                list_.AddRow(RowIcon::Decreasing, IntervalText("decreasing at: ]", x, probed.intervalEnd));
            }
            ++row;
        }
        if (probed.boundary.kind != BoundaryKind::Root) continue;
        const std::optional<double> y = ValueWhereDefined(normalized, x);
        if (!y) continue;
        ++criticalPoints;
        GrowRangeFor(*y);
        graph_.AddPoint(NextPointId(row, lastPointId), x, *y, kCriticalPointColor);
        if (SignChanges(probed)) {
            const bool minimum = probed.right > 0;
            list_.AddRow(minimum ? RowIcon::LocalMinimum : RowIcon::LocalMaximum,
                         PointText(minimum ? "min local at: (" : "max local at: (", x, *y));
            ++row;
        }
    }

    if (criticalPoints == 0) {
        list_.SetSummary("No critical points were found!", FailureText(scan));
    } else {
        list_.SetSummary(std::to_string(criticalPoints) + " critical point(s) were found.", {});
        range_ = RangeTextsOf(graph_.Range());
    }
    graph_.RePlot();
    return AnalysisOutcome::Finished;
}

AnalysisOutcome FunctionAnalysis::Concavity(const AnalysisInput& input) {
    if (IncreaseDecrease(input) == AnalysisOutcome::Cancelled) return AnalysisOutcome::Cancelled;
    const std::string normalized = Normalized(input.formula);
    if (!Start(normalized)) return AnalysisOutcome::Finished;
    const std::string bend = DerivativeOf(DerivativeOf(normalized));
    const engine::RootScanResult scan = Scan(bend);
    if (Cancelled(scan)) return AnalysisOutcome::Cancelled;
    const std::optional<SignProbes> signs = ProbeIntervals(scan, normalized, bend);
    if (!signs) return AnalysisOutcome::Cancelled;
    graph_.AddCurve(kFunctionCurve, "y=" + input.formula, kFunctionBySign,
                    CurveColouring::BySecondDerivative);
    AddDerivativeCurves(input, normalized);

    const plot::ViewRange range = graph_.Range();
    int row = 0;
    if (DefinedAt(normalized, signs->firstProbe)) {
        const double first = signs->first;
        if (first > 0) {
            list_.AddRow(RowIcon::Concave, IntervalText("concave at: ]", range.xMin, signs->firstEnd));
            ++row;
        } else if (first < 0) {
            list_.AddRow(RowIcon::Convex, IntervalText("convex at: ]", range.xMin, signs->firstEnd));
            ++row;
        }
    }

    int inflections = 0;
    int lastPointId = 0;
    for (const ProbedBoundary& probed : signs->boundaries) {
        if (!goOn_()) return AnalysisOutcome::Cancelled;
        const double x = probed.boundary.x;
        if (DefinedAt(normalized, probed.rightProbe)) {
            if (probed.right > 0) {
                list_.AddRow(RowIcon::Concave, IntervalText("concave at: ]", x, probed.intervalEnd));
            } else {
                list_.AddRow(RowIcon::Convex, IntervalText("convex at: ]", x, probed.intervalEnd));
            }
            ++row;
        }
        if (probed.boundary.kind != BoundaryKind::Root || !SignChanges(probed)) continue;
        const std::optional<double> y = ValueWhereDefined(normalized, x);
        if (!y) continue;
        GrowRangeFor(*y);
        graph_.AddPoint(NextPointId(row + 1, lastPointId), x, *y, kCriticalPointColor);
        list_.AddRow(RowIcon::Inflection, PointText("infliction at: (", x, *y));
        ++row;
        ++inflections;
    }

    if (inflections == 0) {
        list_.SetSummary("No infliction points were found!", FailureText(scan));
    } else {
        list_.SetSummary(std::to_string(inflections) + " infliction point(s) were found.", {});
    }
    graph_.RePlot();
    return AnalysisOutcome::Finished;
}

bool FunctionAnalysis::Start(const std::string& normalized) {
    graph_.Clear();
    list_.Clear();
    const RangeFaults faults = CheckRange(range_, kScanStep);
    if (!faults.Any()) graph_.SetRange(ReadRange(range_));
    const std::string refusal = faults.Any() ? faults.reason : Readable(normalized) ? "" : kUnreadableFormula;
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
        graph_.AddCurve(kFirstDerivativeCurve, "y=" + first, kFirstDerivativeColor, CurveColouring::Plain);
    }
    if (input.secondDerivative) {
        graph_.AddCurve(kSecondDerivativeCurve, "y=" + DerivativeOf(first), kSecondDerivativeColor,
                        CurveColouring::Plain);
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

engine::RootScanResult FunctionAnalysis::Scan(const std::string& text) {
    const plot::ViewRange range = graph_.Range();
    return engine::ScanEquation(text + "=0", range.xMin, range.xMax, kScanStep, host_,
                                engine::ToolRootScan(goOn_));
}

std::optional<SignProbes> FunctionAnalysis::ProbeIntervals(const engine::RootScanResult& scan,
                                                           const std::string& normalized,
                                                           const std::string& derivative) {
    const plot::ViewRange range = graph_.Range();
    const bool known = domain_ && domain_->formula == normalized && domain_->xMin == range.xMin &&
                       domain_->xMax == range.xMax;
    if (!known) {
        std::optional<std::vector<double>> edges = DomainEdges(
            [&](double x) { return DefinedAt(normalized, x); }, range.xMin, range.xMax, kScanStep, goOn_);
        if (!edges) return std::nullopt;
        domain_ = Domain{normalized, range.xMin, range.xMax, std::move(*edges)};
    }
    return ProbeSigns(
        BoundariesOf(scan, domain_->edges), range.xMin, range.xMax,
        [&](double x) { return ValueAt(derivative, x); }, goOn_);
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
