#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "tests/plot/curves/curverig.h"
#include "tests/tools/analysis/recordinggraph.h"
#include "tools/analysis/functionanalysis.h"

namespace analysis {
namespace {

// One interval row: its ends and the colour the graph gives f there (green where f' or f'' is positive,
// red where negative, black where 0).
struct ListedInterval {
    double from = 0;
    double to = 0;
    engine::OleColor colour = 0;
};

std::vector<ListedInterval> IntervalsListed(const RecordingList& list) {
    std::vector<ListedInterval> intervals;
    for (const RecordingList::Row& row : list.rows) {
        const std::size_t open = row.text.find(": ]");
        if (open == std::string::npos) continue;
        const std::size_t comma = row.text.find(',', open);
        ListedInterval interval;
        interval.from = std::stod(row.text.substr(open + 3, comma - open - 3));
        interval.to = std::stod(row.text.substr(comma + 1));
        const bool rising = row.icon == RowIcon::Increasing || row.icon == RowIcon::Concave;
        const bool falling = row.icon == RowIcon::Decreasing || row.icon == RowIcon::Convex;
        interval.colour = rising ? kGreenInk : falling ? kRedInk : 0;
        intervals.push_back(interval);
    }
    return intervals;
}

// What the graph beside the list shows: the curve as the analysis stored it, drawn and recorded, with
// the render's transform.
struct DrawnCurve {
    RecordingCanvas canvas;
    plot::PlotTransform transform;
};

DrawnCurve DrawStoredCurve(const RecordingGraph& graph) {
    const RecordingGraph::Curve& curve = graph.curves.at(1);
    plot::EquationRecord record = CurveRig::EquationOf(QString::fromStdString(curve.equation));
    record.EqEvaluate = true;
    record.EqEvaluateType = curve.colouring == CurveColouring::BySecondDerivative
                                ? EvaluateType::SecondDerivative
                                : EvaluateType::FirstDerivative;
    record.EqEvaluateTolerance = curve.zeroTolerance;
    record.EqShowPoint = false;
    const plot::ViewRange& range = graph.range;
    const CurveRig rig(range.xMin, range.xMax, range.yMin, range.yMax, 98, 600, 400);
    DrawnCurve drawn;
    drawn.canvas = rig.Draw([&](plot::PlotRender& render, plot::CurveCanvas& canvas) {
        plot::DrawEquation(render, record, canvas);
        drawn.transform = render.transform();
    });
    return drawn;
}

// The list beside the graph says what the graph's colours say: every piece of the curve away from the
// list's boundaries has the colour of the interval row it lies in, or black where no row speaks (f'' is
// 0 there); and the curve is drawn across every listed interval.
TEST(ListAndGraph, TheListAgreesWithTheColouring) {
    struct AgreementCase {
        const char* formula;
        RangeTexts range;
    };
    const std::vector<AgreementCase> cases = {
        {"abs(x^2-4)", {}},
        {"tan(x)", {"-3", "3", "-10", "10"}},
        {"int(x)", {"-3", "3", "-10", "10"}},
        {"(x^2-1)/(x-1)", {}},
        {"sin(x)^2+cos(x)^2", {}},
        {"1/x^2", {}},
        {"x^3", {}},
        {"x^4", {}},
        {"x^5/20-x^4/6", {}},
        {"sin(x)", {}},
        {"sqr(4-x^2)", {"-3", "3", "-10", "10"}},
        {"abs(x)+2*x", {}},
        {"3", {}},
    };
    for (const AgreementCase& c : cases) {
        for (const auto analysis : {&FunctionAnalysis::IncreaseDecrease, &FunctionAnalysis::Concavity}) {
            RecordingGraph graph;
            RecordingList list;
            RangeTexts range = c.range;
            engine::SCForm host{engine::MathFunctions::MemberSet::Program};
            FunctionAnalysis core(graph, list, range, host, [] { return true; });
            ASSERT_EQ((core.*analysis)({c.formula, false, false}), AnalysisOutcome::Finished);
            const std::vector<ListedInterval> intervals = IntervalsListed(list);
            const DrawnCurve drawn = DrawStoredCurve(graph);
            const double width = graph.range.xMax - graph.range.xMin;
            // A piece this near a boundary of the list may belong to either side of it.
            const double margin = width / 200;
            const auto nearBoundary = [&](double a, double b) {
                for (const ListedInterval& interval : intervals) {
                    for (const double end : {interval.from, interval.to}) {
                        if (end > a - margin && end < b + margin) return true;
                    }
                }
                return false;
            };
            std::vector<double> drawnLength(intervals.size(), 0);
            int checked = 0;
            for (const RecordedStroke& stroke : drawn.canvas.strokes) {
                for (qsizetype i = 0; i + 1 < stroke.points.size(); ++i) {
                    const double a = drawn.transform.ToWorldX(stroke.points[i].x());
                    const double b = drawn.transform.ToWorldX(stroke.points[i + 1].x());
                    if (nearBoundary(std::min(a, b), std::max(a, b))) continue;
                    const double middle = (a + b) / 2;
                    engine::OleColor expected = 0;
                    for (std::size_t k = 0; k < intervals.size(); ++k) {
                        if (middle > intervals[k].from && middle < intervals[k].to) {
                            expected = intervals[k].colour;
                            drawnLength[k] += std::fabs(b - a);
                        }
                    }
                    ++checked;
                    EXPECT_EQ(stroke.color, expected) << c.formula << " at x = " << middle;
                }
            }
            EXPECT_GT(checked, 0) << c.formula;
            for (std::size_t k = 0; k < intervals.size(); ++k) {
                const double inner = intervals[k].to - intervals[k].from - 2 * margin;
                EXPECT_GT(drawnLength[k], inner / 2) << c.formula << " from " << intervals[k].from;
            }
        }
    }
}

}  // namespace
}  // namespace analysis
