#include "tools/analysis/functionanalysis.h"

#include <cmath>

#include "engine/derivative.h"
#include "engine/normalize.h"
#include "engine/numbertext.h"
#include "tools/analysis/rownumbers.h"
#include "tools/analysis/signintervals.h"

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

}  // namespace

FunctionAnalysis::FunctionAnalysis(AnalysisGraph& graph, ResultList& list, RangeTexts& range,
                                   engine::SCForm& host, std::function<bool()> afterSample)
    : graph_(graph), list_(list), range_(range), host_(host), afterSample_(std::move(afterSample)) {}

AnalysisOutcome FunctionAnalysis::Intercepts(const AnalysisInput& input) {
    ClearAll();
    const std::string normalized = Normalized(input.formula);
    graph_.AddCurve(kFunctionCurve, "y=" + input.formula, kFunctionBlack, CurveColouring::Plain);
    AddDerivativeCurves(input, normalized);

    int row = 0;
    const double y0 = ValueAt(normalized, 0);
    const bool yIntercept = !host_.EvalErrorFlag() && std::isfinite(y0);
    if (yIntercept) {
        GrowRangeFor(y0);
        graph_.AddPoint(kYInterceptPoint, 0, y0, kYInterceptColor);
        list_.SetRow(row++, RowIcon::YIntercept, "y-intercept at: (0," + engine::NumberText(y0) + ")");
    }

    const engine::RootScanResult scan = Scan(input.formula);
    if (Cancelled(scan)) return AnalysisOutcome::Cancelled;
    for (const double root : scan.roots) {
        list_.SetRow(row, RowIcon::XIntercept, "x-intercept at: (" + RowNumber(root) + ",0)");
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
    ClearAll();
    const std::string normalized = Normalized(input.formula);
    if (Uncompilable(normalized, "No critical points were found!")) return AnalysisOutcome::Finished;
    const std::string slope = DerivativeOf(normalized);
    const engine::RootScanResult scan = Scan(slope);
    if (Cancelled(scan)) return AnalysisOutcome::Cancelled;
    graph_.AddCurve(kFunctionCurve, "y=" + input.formula, kFunctionBySign, CurveColouring::ByFirstDerivative);
    AddDerivativeCurves(input, normalized);

    const GraphRange range = graph_.Range();
    const SignProbes signs =
        ProbeSigns(scan, range.xMin, range.xMax, [&](double x) { return ValueAt(slope, x); });
    const double first = signs.first;
    const double firstEnd = signs.firstEnd;
    if (first > 0) {
        list_.SetRow(0, RowIcon::Increasing, IntervalText("increasing at: ]", range.xMin, firstEnd));
    } else if (first < 0) {
        list_.SetRow(0, RowIcon::Decreasing, IntervalText("decreasing at: ]", range.xMin, firstEnd));
    } else {
        list_.SetRow(0, RowIcon::None, IntervalText("contstant at: ]", range.xMin, firstEnd));
    }

    int row = 1;
    for (const ProbedBoundary& probed : signs.boundaries) {
        const double x = probed.boundary.x;
        if (probed.right > 0) {
            list_.SetRow(row, RowIcon::Increasing, IntervalText("increasing at: ]", x, probed.intervalEnd));
        } else {
            list_.SetRow(row, RowIcon::Decreasing, IntervalText("decreasing at: ]", x, probed.intervalEnd));
        }
        ++row;
        if (probed.boundary.pole) continue;
        const double y = ValueAt(normalized, x);
        GrowRangeFor(y);
        graph_.AddPoint(row, x, y, kCriticalPointColor);
        if (SignChanges(probed)) {
            const bool minimum = probed.right > 0;
            list_.SetRow(row++, minimum ? RowIcon::LocalMinimum : RowIcon::LocalMaximum,
                         PointText(minimum ? "min local at: (" : "max local at: (", x, y));
        }
    }

    if (scan.roots.empty()) {
        list_.SetSummary("No critical points were found!", FailureText(scan));
    } else {
        list_.SetSummary(std::to_string(scan.roots.size()) + " critical point(s) were found.", {});
        range_ = RangeTextsOf(graph_.Range());
    }
    graph_.RePlot();
    return AnalysisOutcome::Finished;
}

AnalysisOutcome FunctionAnalysis::Concavity(const AnalysisInput& input) {
    if (IncreaseDecrease(input) == AnalysisOutcome::Cancelled) return AnalysisOutcome::Cancelled;
    ClearAll();
    const std::string normalized = Normalized(input.formula);
    if (Uncompilable(normalized, "No infliction points were found!")) return AnalysisOutcome::Finished;
    const std::string bend = DerivativeOf(DerivativeOf(normalized));
    const engine::RootScanResult scan = Scan(bend);
    if (Cancelled(scan)) return AnalysisOutcome::Cancelled;
    graph_.AddCurve(kFunctionCurve, "y=" + input.formula, kFunctionBySign,
                    CurveColouring::BySecondDerivative);
    AddDerivativeCurves(input, normalized);

    const GraphRange range = graph_.Range();
    const SignProbes signs =
        ProbeSigns(scan, range.xMin, range.xMax, [&](double x) { return ValueAt(bend, x); });
    const double first = signs.first;
    const double firstEnd = signs.firstEnd;
    if (first > 0) {
        list_.SetRow(0, RowIcon::Concave, IntervalText("concave at: ]", range.xMin, firstEnd));
    } else if (first < 0) {
        list_.SetRow(0, RowIcon::Convex, IntervalText("convex at: ]", range.xMin, firstEnd));
    }

    int row = 1;
    int inflections = 0;
    for (const ProbedBoundary& probed : signs.boundaries) {
        const double x = probed.boundary.x;
        if (probed.right > 0) {
            list_.SetRow(row, RowIcon::Concave, IntervalText("concave at: ]", x, probed.intervalEnd));
        } else {
            list_.SetRow(row, RowIcon::Convex, IntervalText("convex at: ]", x, probed.intervalEnd));
        }
        ++row;
        if (probed.boundary.pole || !SignChanges(probed)) continue;
        const double y = ValueAt(normalized, x);
        GrowRangeFor(y);
        graph_.AddPoint(row + 1, x, y, kCriticalPointColor);
        list_.SetRow(row++, RowIcon::Inflection, PointText("infliction at: (", x, y));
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

void FunctionAnalysis::ClearAll() {
    graph_.SetRange(ReadRange(range_));
    graph_.Clear();
    list_.Clear();
}

bool FunctionAnalysis::Uncompilable(const std::string& normalized, const char* summary) {
    engine::ScriptError error;
    if (host_.SC().Compile(normalized, &error) != nullptr) return false;
    list_.SetSummary(summary, error.description);
    graph_.RePlot();
    return true;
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
    GraphRange range = graph_.Range();
    const double margin = std::fabs(y) / 5;
    if (y > range.yMax) range.yMax = y + margin;
    if (y < range.yMin) range.yMin = y - margin;
    graph_.SetRange(range);
}

engine::RootScanResult FunctionAnalysis::Scan(const std::string& text) {
    const GraphRange range = graph_.Range();
    return engine::ScanEquation(text + "=0", range.xMin, range.xMax, kScanStep, host_,
                                engine::ToolRootScan(afterSample_));
}

double FunctionAnalysis::ValueAt(const std::string& text, double x) {
    return host_.EvaluateAt(text, "x", x);
}

std::string FunctionAnalysis::Normalized(const std::string& formula) const {
    return engine::NormalizeExpression(formula, false, engine::ToolNormalizer());
}

std::string FunctionAnalysis::DerivativeOf(const std::string& text) {
    return engine::DerivativeOf(text, host_, {&engine::ToolNormalizer()});
}

}  // namespace analysis
