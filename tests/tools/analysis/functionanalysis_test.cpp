#include "tools/analysis/functionanalysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/normalize.h"
#include "tests/tools/analysis/recordinggraph.h"
#include "tools/analysis/rownumbers.h"

namespace analysis {
namespace {

using Rows = std::vector<std::pair<RowIcon, std::string>>;

// One Pointwell window's worth of state around the core: the graph, the list, the range boxes and the host.
struct Pointwell {
    RecordingGraph graph;
    RecordingList list;
    RangeTexts range;
    engine::SCForm host{engine::MathFunctions::MemberSet::Program};
    FunctionAnalysis analysis{graph, list, range, host, [] { return true; }};

    Rows RowsShown() const {
        Rows rows;
        for (const RecordingList::Row& row : list.rows)
            rows.emplace_back(row.icon, row.text);
        return rows;
    }
};

AnalysisInput Input(std::string formula, bool first = false, bool second = false) {
    return {std::move(formula), first, second};
}

struct AnalysisCase {
    const char* formula;
    Rows rows;
    const char* summary;
};

TEST(Intercepts, RowsAndSummaries) {
    const std::vector<AnalysisCase> cases = {
        {"sin(x)",
         {{RowIcon::YIntercept, "y-intercept at: (0,0)"},
          {RowIcon::XIntercept, "x-intercept at: (-9.425,0)"},
          {RowIcon::XIntercept, "x-intercept at: (-6.283,0)"},
          {RowIcon::XIntercept, "x-intercept at: (-3.142,0)"},
          {RowIcon::XIntercept, "x-intercept at: (0,0)"},
          {RowIcon::XIntercept, "x-intercept at: (3.142,0)"},
          {RowIcon::XIntercept, "x-intercept at: (6.283,0)"},
          {RowIcon::XIntercept, "x-intercept at: (9.425,0)"}},
         "8 intercept point(s) were found."},
        {"x^2+1", {{RowIcon::YIntercept, "y-intercept at: (0,1)"}}, "1 intercept point were found."},
        {"x/3+1",
         {{RowIcon::YIntercept, "y-intercept at: (0,1)"}, {RowIcon::XIntercept, "x-intercept at: (-3,0)"}},
         "2 intercept point(s) were found."},
        {"sqr(x)-1",
         {{RowIcon::YIntercept, "y-intercept at: (0,-1)"}, {RowIcon::XIntercept, "x-intercept at: (1,0)"}},
         "2 intercept point(s) were found."},
        // No value at 0: the x-intercepts start in row 0.
        {"1/x-1", {{RowIcon::XIntercept, "x-intercept at: (1,0)"}}, "1 intercept point(s) were found."},
        {"1/x", {}, "No intercept point were found!"},
        // log and lg are base 10, ln natural; a root on the range's end counts.
        {"log(x)-1", {{RowIcon::XIntercept, "x-intercept at: (10,0)"}}, "1 intercept point(s) were found."},
        {"ln(x)-1", {{RowIcon::XIntercept, "x-intercept at: (2.718,0)"}}, "1 intercept point(s) were found."},
        {"lg(x)-1", {{RowIcon::XIntercept, "x-intercept at: (10,0)"}}, "1 intercept point(s) were found."},
        // The unrounded value of f(0).
        {"x+1/3",
         {{RowIcon::YIntercept, "y-intercept at: (0,0.333333333333333)"},
          {RowIcon::XIntercept, "x-intercept at: (-0.333,0)"}},
         "2 intercept point(s) were found."},
        // Corners on the axis, where f touches 0 without crossing it: k*pi, (k+1/2)*pi, and 0 and +-1.
        {"abs(sin(x))",
         {{RowIcon::YIntercept, "y-intercept at: (0,0)"},
          {RowIcon::XIntercept, "x-intercept at: (-9.425,0)"},
          {RowIcon::XIntercept, "x-intercept at: (-6.283,0)"},
          {RowIcon::XIntercept, "x-intercept at: (-3.142,0)"},
          {RowIcon::XIntercept, "x-intercept at: (0,0)"},
          {RowIcon::XIntercept, "x-intercept at: (3.142,0)"},
          {RowIcon::XIntercept, "x-intercept at: (6.283,0)"},
          {RowIcon::XIntercept, "x-intercept at: (9.425,0)"}},
         "8 intercept point(s) were found."},
        {"abs(cos(x))",
         {{RowIcon::YIntercept, "y-intercept at: (0,1)"},
          {RowIcon::XIntercept, "x-intercept at: (-7.854,0)"},
          {RowIcon::XIntercept, "x-intercept at: (-4.712,0)"},
          {RowIcon::XIntercept, "x-intercept at: (-1.571,0)"},
          {RowIcon::XIntercept, "x-intercept at: (1.571,0)"},
          {RowIcon::XIntercept, "x-intercept at: (4.712,0)"},
          {RowIcon::XIntercept, "x-intercept at: (7.854,0)"}},
         "7 intercept point(s) were found."},
        {"abs(x^3-x)",
         {{RowIcon::YIntercept, "y-intercept at: (0,0)"},
          {RowIcon::XIntercept, "x-intercept at: (-1,0)"},
          {RowIcon::XIntercept, "x-intercept at: (0,0)"},
          {RowIcon::XIntercept, "x-intercept at: (1,0)"}},
         "4 intercept point(s) were found."},
        {"abs(x-0.5)",
         {{RowIcon::YIntercept, "y-intercept at: (0,0.5)"}, {RowIcon::XIntercept, "x-intercept at: (0.5,0)"}},
         "2 intercept point(s) were found."},
        // Two roots within a step of each other are two, and a turn just off the axis is none.
        {"(x-1)*(x-1.004)",
         {{RowIcon::YIntercept, "y-intercept at: (0,1.004)"},
          {RowIcon::XIntercept, "x-intercept at: (1,0)"},
          {RowIcon::XIntercept, "x-intercept at: (1.004,0)"}},
         "3 intercept point(s) were found."},
        {"x^2-0.000001",
         {{RowIcon::YIntercept, "y-intercept at: (0,-1E-06)"},
          {RowIcon::XIntercept, "x-intercept at: (-0.001,0)"},
          {RowIcon::XIntercept, "x-intercept at: (0.001,0)"}},
         "3 intercept point(s) were found."},
        {"x^2+0.000001",
         {{RowIcon::YIntercept, "y-intercept at: (0,1E-06)"}},
         "1 intercept point were found."},
    };
    for (const AnalysisCase& c : cases) {
        Pointwell pointwell;
        EXPECT_EQ(pointwell.analysis.Intercepts(Input(c.formula)), AnalysisOutcome::Finished);
        EXPECT_EQ(pointwell.RowsShown(), c.rows) << c.formula;
        EXPECT_EQ(pointwell.list.summary, c.summary) << c.formula;
        EXPECT_EQ(pointwell.graph.replots, 1) << c.formula;
    }
}

TEST(Intercepts, PointsAndCurves) {
    Pointwell pointwell;
    pointwell.analysis.Intercepts(Input("x^2-4"));
    ASSERT_EQ(pointwell.graph.points.size(), 3u);
    const auto& points = pointwell.graph.points;
    EXPECT_EQ(points.at(1).y, -4);
    EXPECT_EQ(points.at(1).color, kYInterceptColor);
    EXPECT_EQ(points.at(2).x, -2);
    EXPECT_EQ(points.at(3).x, 2);
    EXPECT_EQ(points.at(3).color, kXInterceptColor);
    ASSERT_EQ(pointwell.graph.curves.size(), 1u);
    EXPECT_EQ(pointwell.graph.curves.at(1).equation, "y=x^2-4");
    EXPECT_EQ(pointwell.graph.curves.at(1).color, kFunctionBlack);
    EXPECT_EQ(pointwell.graph.curves.at(1).colouring, CurveColouring::Plain);
}

TEST(Intercepts, DerivativeCurvesFollowTheCheckBoxes) {
    Pointwell pointwell;
    pointwell.analysis.Intercepts(Input("x^3", true, true));
    ASSERT_EQ(pointwell.graph.curves.size(), 3u);
    EXPECT_EQ(pointwell.graph.curves.at(2).color, kFirstDerivativeColor);
    EXPECT_EQ(pointwell.graph.curves.at(3).color, kSecondDerivativeColor);
    // The curves' texts are derivatives: check them by value.
    const std::string first = pointwell.graph.curves.at(2).equation.substr(2);
    const std::string second = pointwell.graph.curves.at(3).equation.substr(2);
    EXPECT_DOUBLE_EQ(pointwell.host.EvaluateAt(first, "x", 2), 12);
    EXPECT_DOUBLE_EQ(pointwell.host.EvaluateAt(second, "x", 2), 12);

    pointwell.analysis.Intercepts(Input("x^3", false, true));
    EXPECT_EQ(pointwell.graph.curves.count(2), 0u);
    EXPECT_EQ(pointwell.graph.curves.count(3), 1u);
    pointwell.analysis.Intercepts(Input("x^3"));
    EXPECT_EQ(pointwell.graph.curves.size(), 1u);
}

// A formula that cannot be read, or boxes that give no range, clear the last analysis's rows, curves and
// points and say why in the summary; a range that cannot be drawn leaves the graph's range as it was.
TEST(Analyses, RefusalsClearTheOldResultsAndSayWhy) {
    struct RefusalCase {
        const char* formula;
        RangeTexts boxes;
        const char* summary;
    };
    const std::vector<RefusalCase> cases = {
        {"sin(", {}, kUnreadableFormula},
        {"x+)", {}, kUnreadableFormula},
        {"2x+", {}, kUnreadableFormula},
        {"", {}, kUnreadableFormula},
        // A name nothing computes or gives a value to is named; the engine would read a as 0.
        {"sinn(x)", {}, "The formula could not be read: unknown function \"sinn\"."},
        {"a*x^2+1", {}, "The formula could not be read: unknown name \"a\"."},
        {"floor(x)", {}, "The formula could not be read: unknown function \"floor\"."},
        {"2,5*x^2", {}, kUnreadableFormula},
        {"sin(x)", {"5", "5", "-10", "10"}, kEmptyRange},
        {"sin(x)", {"10", "-10", "-10", "10"}, kEmptyRange},
        {"sin(x)", {"-10", "10", "3", "-3"}, kEmptyRange},
        {"sin(x)", {"-10", "2,5", "-10", "10"}, kDecimalComma},
        {"sin(x)", {"-1e300", "1e300", "-10", "10"}, kRangeTooWide},
        {"sin(x)", {"-1e308", "1e308", "-10", "10"}, kRangeTooWide},
    };
    for (const RefusalCase& c : cases) {
        for (const auto analysis : {&FunctionAnalysis::Intercepts, &FunctionAnalysis::IncreaseDecrease,
                                    &FunctionAnalysis::Concavity}) {
            Pointwell pointwell;
            pointwell.range = {"-4", "4", "-2", "2"};
            ASSERT_EQ(pointwell.analysis.Intercepts(Input("sin(x)", true)), AnalysisOutcome::Finished);
            ASSERT_FALSE(pointwell.list.rows.empty());
            pointwell.range = c.boxes;
            EXPECT_EQ((pointwell.analysis.*analysis)(Input(c.formula, true)), AnalysisOutcome::Finished);
            EXPECT_EQ(pointwell.list.summary, c.summary) << c.formula << " " << c.boxes.xMin;
            EXPECT_TRUE(pointwell.list.rows.empty()) << c.formula << " " << c.boxes.xMin;
            EXPECT_TRUE(pointwell.graph.points.empty()) << c.formula << " " << c.boxes.xMin;
            EXPECT_TRUE(pointwell.graph.curves.empty()) << c.formula << " " << c.boxes.xMin;
            const double kept =
                std::string(c.summary).starts_with("The formula could not be read") ? -10 : -4;
            EXPECT_EQ(pointwell.graph.range.xMin, kept) << c.formula << " " << c.boxes.xMin;
        }
    }
}

// A range of more steps than a scan may take is refused before any scan, for every analysis: the work
// (and with it the memory for samples, roots and rows) stays within a watchdog's budget of calls of the
// hook, which is called after every sample. Without the refusal sin(x) on +-1e9 would take 2e11 samples
// and list some 6e8 roots.
TEST(Analyses, ARangeTooWideForTheStepIsRefusedWithinABoundedWork) {
    constexpr int kWatchdog = 100000;
    for (const auto analysis :
         {&FunctionAnalysis::Intercepts, &FunctionAnalysis::IncreaseDecrease, &FunctionAnalysis::Concavity}) {
        RecordingGraph graph;
        RecordingList list;
        RangeTexts range{"-1e9", "1e9", "-10", "10"};
        engine::SCForm host{engine::MathFunctions::MemberSet::Program};
        int calls = 0;
        FunctionAnalysis pointwell(graph, list, range, host, [&] { return ++calls < kWatchdog; });
        EXPECT_EQ((pointwell.*analysis)(Input("sin(x)")), AnalysisOutcome::Finished);
        EXPECT_EQ(list.summary, kRangeTooLong);
        EXPECT_TRUE(list.rows.empty());
        EXPECT_LT(calls, kWatchdog);
    }
}

// A root list that is not one (an "=" in f): the y-intercept row when f(0) has a value, but no roots.
TEST(Intercepts, AnEquationHasNoRoots) {
    Pointwell pointwell;
    pointwell.analysis.Intercepts(Input("x=1"));
    for (const RecordingList::Row& row : pointwell.list.rows)
        EXPECT_NE(row.icon, RowIcon::XIntercept) << row.text;
    EXPECT_EQ(pointwell.graph.points.count(2), 0u);
}

// The range is grown to bring the y-intercept into view, above or below, whatever the signs.
TEST(Intercepts, RangeGrowsToShowTheYIntercept) {
    struct GrowthCase {
        const char* formula;
        RangeTexts boxes;
        double yMin;
        double yMax;
    };
    const std::vector<GrowthCase> cases = {
        {"x+20", {}, -10, 24},
        {"x-20", {}, -24, 10},
        {"x-5", {"-10", "10", "-30", "-20"}, -30, -4},
        {"x+5", {"-10", "10", "10", "20"}, 4, 20},
        {"x+3", {}, -10, 10},
    };
    for (const GrowthCase& c : cases) {
        Pointwell pointwell;
        pointwell.range = c.boxes;
        pointwell.analysis.Intercepts(Input(c.formula));
        EXPECT_DOUBLE_EQ(pointwell.graph.range.yMin, c.yMin) << c.formula;
        EXPECT_DOUBLE_EQ(pointwell.graph.range.yMax, c.yMax) << c.formula;
        EXPECT_EQ(pointwell.range.yMax, c.boxes.yMax) << "the boxes keep their texts: " << c.formula;
    }
}

// f reaches 0 at an edge of its domain: a root like any other, listed in order and marked. The roots
// are where the radicand is 0: x^2 = 4, x^2 = 2 (sqrt 2 = 1.41421...), x = 0.
TEST(Intercepts, RootsAtTheEdgesOfTheDomain) {
    struct EdgeCase {
        const char* formula;
        RangeTexts range;
        Rows rows;
    };
    const std::vector<EdgeCase> cases = {
        {"sqrt(x^2-4)",
         {},
         {{RowIcon::XIntercept, "x-intercept at: (-2,0)"}, {RowIcon::XIntercept, "x-intercept at: (2,0)"}}},
        {"sqrt(4-x^2)",
         {},
         {{RowIcon::YIntercept, "y-intercept at: (0,2)"},
          {RowIcon::XIntercept, "x-intercept at: (-2,0)"},
          {RowIcon::XIntercept, "x-intercept at: (2,0)"}}},
        {"sqrt(x^2-2)",
         {},
         {{RowIcon::XIntercept, "x-intercept at: (-1.414,0)"},
          {RowIcon::XIntercept, "x-intercept at: (1.414,0)"}}},
        {"sqrt(x)",
         {},
         {{RowIcon::YIntercept, "y-intercept at: (0,0)"}, {RowIcon::XIntercept, "x-intercept at: (0,0)"}}},
        {"x^(1/3)",
         {},
         {{RowIcon::YIntercept, "y-intercept at: (0,0)"}, {RowIcon::XIntercept, "x-intercept at: (0,0)"}}},
        // The domain's edge on the range's end.
        {"sqrt(x)",
         {"0", "10", "-10", "10"},
         {{RowIcon::YIntercept, "y-intercept at: (0,0)"}, {RowIcon::XIntercept, "x-intercept at: (0,0)"}}},
        {"sqrt(5-x)",
         {"-10", "5", "-10", "10"},
         {{RowIcon::YIntercept, "y-intercept at: (0,2.23606797749979)"},
          {RowIcon::XIntercept, "x-intercept at: (5,0)"}}},
        // Edges where f does not reach 0.
        {"sqrt(x)+1", {}, {{RowIcon::YIntercept, "y-intercept at: (0,1)"}}},
        {"ln(x)-1", {}, {{RowIcon::XIntercept, "x-intercept at: (2.718,0)"}}},
        {"asin(x)-1",
         {},
         {{RowIcon::YIntercept, "y-intercept at: (0,-1)"},
          {RowIcon::XIntercept, "x-intercept at: (0.841,0)"}}},
        // Where f has no value there is no root: not at the open end of x*ln(x) (it tends to 0 there),
        // nor where the scan counts ln of a negative number as 0 (ln(x)+x+1 at -1). The true roots are
        // 1 and 0.278465 (mpmath); sqrt(2-x^2) has its roots at +-sqrt(2), listed inside its domain.
        {"x*ln(x)", {}, {{RowIcon::XIntercept, "x-intercept at: (1,0)"}}},
        {"ln(x)+x+1", {}, {{RowIcon::XIntercept, "x-intercept at: (0.278,0)"}}},
        {"sqrt(2-x^2)",
         {},
         {{RowIcon::YIntercept, "y-intercept at: (0,1.4142135623731)"},
          {RowIcon::XIntercept, "x-intercept at: (-1.414,0)"},
          {RowIcon::XIntercept, "x-intercept at: (1.414,0)"}}},
    };
    for (const EdgeCase& c : cases) {
        Pointwell pointwell;
        pointwell.range = c.range;
        pointwell.analysis.Intercepts(Input(c.formula));
        EXPECT_EQ(pointwell.RowsShown(), c.rows) << c.formula;
        EXPECT_EQ(pointwell.graph.points.size(), c.rows.size()) << c.formula;
        const std::string f = engine::NormalizeExpression(c.formula, false, engine::ToolNormalizer());
        for (const auto& [id, point] : pointwell.graph.points) {
            pointwell.host.EvaluateAt(f, "x", point.x);
            EXPECT_FALSE(pointwell.host.EvalErrorFlag()) << c.formula << " has no value at " << point.x;
        }
    }
    Pointwell pointwell;
    pointwell.analysis.Intercepts(Input("sqrt(x^2-4)"));
    EXPECT_EQ(pointwell.list.summary, "2 intercept point(s) were found.");
    EXPECT_EQ(pointwell.graph.points.at(1).x, -2);
    EXPECT_EQ(pointwell.graph.points.at(2).x, 2);
    EXPECT_EQ(pointwell.graph.points.at(2).color, kXInterceptColor);
}

struct RangedCase {
    const char* formula;
    RangeTexts range;
    Rows rows;
    const char* summary;
};

// Row numbers take more decimals on a narrow range, and where fewer would write two places of a list (the
// range's ends and the y-intercept's 0 among them) alike.
TEST(Analyses, DistinctPlacesNeverPrintAlike) {
    struct DigitsCase {
        const char* formula;
        RangeTexts range;
        AnalysisOutcome (FunctionAnalysis::*analysis)(const AnalysisInput&);
        Rows rows;
    };
    const std::vector<DigitsCase> cases = {
        {"x-0.0015",
         {"0.001", "0.002", "-10", "10"},
         &FunctionAnalysis::Intercepts,
         {{RowIcon::YIntercept, "y-intercept at: (0,-0.0015)"},
          {RowIcon::XIntercept, "x-intercept at: (0.0015,0)"}}},
        {"(x-0.0015)^2",
         {"0.001", "0.002", "-10", "10"},
         &FunctionAnalysis::IncreaseDecrease,
         {{RowIcon::Decreasing, "decreasing at: ]0.001,0.0015["},
          {RowIcon::Increasing, "increasing at: ]0.0015,0.002["},
          {RowIcon::LocalMinimum, "min local at: (0.0015,0)"}}},
        {"x^2-0.00000001",
         {},
         &FunctionAnalysis::Intercepts,
         {{RowIcon::YIntercept, "y-intercept at: (0,-1E-08)"},
          {RowIcon::XIntercept, "x-intercept at: (-0.0001,0)"},
          {RowIcon::XIntercept, "x-intercept at: (0.0001,0)"}}},
        {"(x-1)*(x-1.0004)",
         {},
         &FunctionAnalysis::Intercepts,
         {{RowIcon::YIntercept, "y-intercept at: (0,1.0004)"},
          {RowIcon::XIntercept, "x-intercept at: (1,0)"},
          {RowIcon::XIntercept, "x-intercept at: (1.0004,0)"}}},
        {"x-9.9996",
         {},
         &FunctionAnalysis::Intercepts,
         {{RowIcon::YIntercept, "y-intercept at: (0,-9.9996)"},
          {RowIcon::XIntercept, "x-intercept at: (9.9996,0)"}}},
    };
    for (const DigitsCase& c : cases) {
        Pointwell pointwell;
        pointwell.range = c.range;
        (pointwell.analysis.*c.analysis)(Input(c.formula));
        EXPECT_EQ(pointwell.RowsShown(), c.rows) << c.formula;
    }
}

// Each inflection row has its point, numbered by the row after it, where the row says; no other point.
void ExpectInflectionsMarked(const Pointwell& pointwell, const Rows& rows, const char* formula) {
    std::map<int, std::string> marked;
    for (const auto& [id, point] : pointwell.graph.points)
        marked[id] = "infliction at: (" + RowNumber(point.x) + "," + RowNumber(point.y) + ")";
    std::map<int, std::string> listed;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        if (rows[k].first == RowIcon::Inflection) listed[static_cast<int>(k) + 1] = rows[k].second;
    }
    EXPECT_EQ(marked, listed) << formula;
}

// Noise in f' and f'' is 0: a straight line with a hole and a constant written as sin^2+cos^2 have no
// extremum and no inflection. A corner splits the intervals, and one where f' changes sign is an
// extremum. f breaks at a pole (tan at +-pi/2 = +-1.5708, 1/x^2 at 0) or a jump (int at each whole
// number), and the intervals end there.
TEST(IncreaseDecrease, NoiseCornersPolesAndJumps) {
    const std::vector<RangedCase> cases = {
        {"(x^2-1)/(x-1)",
         {},
         {{RowIcon::Increasing, "increasing at: ]-10,1["}, {RowIcon::Increasing, "increasing at: ]1,10["}},
         "No critical points were found!"},
        {"sin(x)^2+cos(x)^2",
         {},
         {{RowIcon::None, "contstant at: ]-10,10["}},
         "No critical points were found!"},
        {"abs(x^2-4)",
         {},
         {{RowIcon::Decreasing, "decreasing at: ]-10,-2["},
          {RowIcon::Increasing, "increasing at: ]-2,0["},
          {RowIcon::LocalMinimum, "min local at: (-2,0)"},
          {RowIcon::Decreasing, "decreasing at: ]0,2["},
          {RowIcon::LocalMaximum, "max local at: (0,4)"},
          {RowIcon::Increasing, "increasing at: ]2,10["},
          {RowIcon::LocalMinimum, "min local at: (2,0)"}},
         "3 critical point(s) were found."},
        // Corners where f' changes sign while |f'| peaks (the scan's mark of a pole) are extrema too:
        // abs(sin(x)) has its minima at k*pi, abs(x^3-x) at 0 and +-1, between the maxima at +-1/sqrt(3).
        {"abs(sin(x))",
         {"-4", "4", "-10", "10"},
         {{RowIcon::Decreasing, "decreasing at: ]-4,-3.142["},
          {RowIcon::Increasing, "increasing at: ]-3.142,-1.571["},
          {RowIcon::LocalMinimum, "min local at: (-3.142,0)"},
          {RowIcon::Decreasing, "decreasing at: ]-1.571,0["},
          {RowIcon::LocalMaximum, "max local at: (-1.571,1)"},
          {RowIcon::Increasing, "increasing at: ]0,1.571["},
          {RowIcon::LocalMinimum, "min local at: (0,0)"},
          {RowIcon::Decreasing, "decreasing at: ]1.571,3.142["},
          {RowIcon::LocalMaximum, "max local at: (1.571,1)"},
          {RowIcon::Increasing, "increasing at: ]3.142,4["},
          {RowIcon::LocalMinimum, "min local at: (3.142,0)"}},
         "5 critical point(s) were found."},
        {"abs(x^3-x)",
         {},
         {{RowIcon::Decreasing, "decreasing at: ]-10,-1["},
          {RowIcon::Increasing, "increasing at: ]-1,-0.577["},
          {RowIcon::LocalMinimum, "min local at: (-1,0)"},
          {RowIcon::Decreasing, "decreasing at: ]-0.577,0["},
          {RowIcon::LocalMaximum, "max local at: (-0.577,0.385)"},
          {RowIcon::Increasing, "increasing at: ]0,0.577["},
          {RowIcon::LocalMinimum, "min local at: (0,0)"},
          {RowIcon::Decreasing, "decreasing at: ]0.577,1["},
          {RowIcon::LocalMaximum, "max local at: (0.577,0.385)"},
          {RowIcon::Increasing, "increasing at: ]1,10["},
          {RowIcon::LocalMinimum, "min local at: (1,0)"}},
         "5 critical point(s) were found."},
        // f' changes sign across the poles of tan(x)^2 at +-pi/2, where f keeps its sign: no extremum.
        {"tan(x)^2",
         {"-3", "3", "-10", "10"},
         {{RowIcon::Increasing, "increasing at: ]-3,-1.571["},
          {RowIcon::Decreasing, "decreasing at: ]-1.571,0["},
          {RowIcon::Increasing, "increasing at: ]0,1.571["},
          {RowIcon::LocalMinimum, "min local at: (0,0)"},
          {RowIcon::Decreasing, "decreasing at: ]1.571,3["}},
         "1 critical point(s) were found."},
        {"tan(x)",
         {"-3", "3", "-10", "10"},
         {{RowIcon::Increasing, "increasing at: ]-3,-1.571["},
          {RowIcon::Increasing, "increasing at: ]-1.571,1.571["},
          {RowIcon::Increasing, "increasing at: ]1.571,3["}},
         "No critical points were found!"},
        {"int(x)",
         {"-2.5", "2.5", "-10", "10"},
         {{RowIcon::None, "contstant at: ]-2.5,-2["},
          {RowIcon::None, "contstant at: ]-2,-1["},
          {RowIcon::None, "contstant at: ]-1,0["},
          {RowIcon::None, "contstant at: ]0,1["},
          {RowIcon::None, "contstant at: ]1,2["},
          {RowIcon::None, "contstant at: ]2,2.5["}},
         "No critical points were found!"},
    };
    for (const RangedCase& c : cases) {
        Pointwell pointwell;
        pointwell.range = c.range;
        EXPECT_EQ(pointwell.analysis.IncreaseDecrease(Input(c.formula)), AnalysisOutcome::Finished);
        EXPECT_EQ(pointwell.RowsShown(), c.rows) << c.formula;
        EXPECT_EQ(pointwell.list.summary, c.summary) << c.formula;
    }
    // Each corner extremum is marked like a critical point.
    Pointwell pointwell;
    pointwell.analysis.IncreaseDecrease(Input("abs(x^2-4)"));
    ASSERT_EQ(pointwell.graph.points.size(), 3u);
    EXPECT_EQ(pointwell.graph.points.begin()->second.x, -2);
    EXPECT_EQ(pointwell.graph.points.rbegin()->second.x, 2);
}

TEST(Concavity, NoiseCornersAndPoles) {
    const std::vector<RangedCase> cases = {
        {"(x^2-1)/(x-1)", {}, {}, "No infliction points were found!"},
        {"sin(x)^2+cos(x)^2", {}, {}, "No infliction points were found!"},
        // f'' = 2 where |x| > 2, -2 between: the corners bound the intervals but are no inflections.
        {"abs(x^2-4)",
         {},
         {{RowIcon::Concave, "concave at: ]-10,-2["},
          {RowIcon::Convex, "convex at: ]-2,2["},
          {RowIcon::Concave, "concave at: ]2,10["}},
         "No infliction points were found!"},
        // The same corners where f' jumps without changing sign (from 6 to 14 at 2).
        {"abs(x^2-4)+10*x",
         {},
         {{RowIcon::Concave, "concave at: ]-10,-2["},
          {RowIcon::Convex, "convex at: ]-2,2["},
          {RowIcon::Concave, "concave at: ]2,10["}},
         "No infliction points were found!"},
        // f'' = 6/x^4 keeps its sign across the pole, which still ends the interval.
        {"1/x^2",
         {},
         {{RowIcon::Concave, "concave at: ]-10,0["}, {RowIcon::Concave, "concave at: ]0,10["}},
         "No infliction points were found!"},
        {"int(x)", {"-2.5", "2.5", "-10", "10"}, {}, "No infliction points were found!"},
        // f'' changes sign across a pole (3/(4*sqrt|x|)*sgn(x)) or a jump where |f''| peaks
        // (2*cos(2x)*sgn(sin(x)) at k*pi) while f and f' join: inflections, as where it has roots
        // (pi/4 + k*pi/2).
        {"sgn(x)*abs(x)^1.5",
         {},
         {{RowIcon::Convex, "convex at: ]-10,0["},
          {RowIcon::Concave, "concave at: ]0,10["},
          {RowIcon::Inflection, "infliction at: (0,0)"}},
         "1 infliction point(s) were found."},
        {"sgn(sin(x))*sin(x)^2",
         {"-1", "4", "-10", "10"},
         {{RowIcon::Concave, "concave at: ]-1,-0.785["},
          {RowIcon::Convex, "convex at: ]-0.785,0["},
          {RowIcon::Inflection, "infliction at: (-0.785,-0.5)"},
          {RowIcon::Concave, "concave at: ]0,0.785["},
          {RowIcon::Inflection, "infliction at: (0,0)"},
          {RowIcon::Convex, "convex at: ]0.785,2.356["},
          {RowIcon::Inflection, "infliction at: (0.785,0.5)"},
          {RowIcon::Concave, "concave at: ]2.356,3.142["},
          {RowIcon::Inflection, "infliction at: (2.356,0.5)"},
          {RowIcon::Convex, "convex at: ]3.142,3.927["},
          {RowIcon::Inflection, "infliction at: (3.142,0)"},
          {RowIcon::Concave, "concave at: ]3.927,4["},
          {RowIcon::Inflection, "infliction at: (3.927,-0.5)"}},
         "6 infliction point(s) were found."},
    };
    for (const RangedCase& c : cases) {
        Pointwell pointwell;
        pointwell.range = c.range;
        EXPECT_EQ(pointwell.analysis.Concavity(Input(c.formula)), AnalysisOutcome::Finished);
        EXPECT_EQ(pointwell.RowsShown(), c.rows) << c.formula;
        EXPECT_EQ(pointwell.list.summary, c.summary) << c.formula;
        ExpectInflectionsMarked(pointwell, c.rows, c.formula);
    }
}

TEST(IncreaseDecrease, RowsAndSummaries) {
    const std::vector<AnalysisCase> cases = {
        {"x^2+5",
         {{RowIcon::Decreasing, "decreasing at: ]-10,0["},
          {RowIcon::Increasing, "increasing at: ]0,10["},
          {RowIcon::LocalMinimum, "min local at: (0,5)"}},
         "1 critical point(s) were found."},
        {"4-x^2",
         {{RowIcon::Increasing, "increasing at: ]-10,0["},
          {RowIcon::Decreasing, "decreasing at: ]0,10["},
          {RowIcon::LocalMaximum, "max local at: (0,4)"}},
         "1 critical point(s) were found."},
        {"x", {{RowIcon::Increasing, "increasing at: ]-10,10["}}, "No critical points were found!"},
        {"3", {{RowIcon::None, "contstant at: ]-10,10["}}, "No critical points were found!"},
        // A critical point where f' keeps its sign: its interval and point, no extremum, still counted.
        {"x^3",
         {{RowIcon::Increasing, "increasing at: ]-10,0["}, {RowIcon::Increasing, "increasing at: ]0,10["}},
         "1 critical point(s) were found."},
        {"(x-2)^3",
         {{RowIcon::Increasing, "increasing at: ]-10,2["}, {RowIcon::Increasing, "increasing at: ]2,10["}},
         "1 critical point(s) were found."},
        // A pole across which f' changes sign bounds the intervals, with no row of its own.
        {"1/(x-1)^2",
         {{RowIcon::Increasing, "increasing at: ]-10,1["}, {RowIcon::Decreasing, "decreasing at: ]1,10["}},
         "No critical points were found!"},
        // Intervals only where f has a value: ln(x) is not decreasing left of 0, sqr(x) starts at 0, and a
        // half circle has its intervals and its maximum on [-1, 1] alone.
        {"ln(x)", {{RowIcon::Increasing, "increasing at: ]0,10["}}, "No critical points were found!"},
        {"sqr(x)", {{RowIcon::Increasing, "increasing at: ]0,10["}}, "No critical points were found!"},
        {"sqr(1-x^2)",
         {{RowIcon::Increasing, "increasing at: ]-1,0["},
          {RowIcon::Decreasing, "decreasing at: ]0,1["},
          {RowIcon::LocalMaximum, "max local at: (0,1)"}},
         "1 critical point(s) were found."},
        {"ln(-x^2-1)", {}, "No critical points were found!"},
    };
    for (const AnalysisCase& c : cases) {
        Pointwell pointwell;
        EXPECT_EQ(pointwell.analysis.IncreaseDecrease(Input(c.formula)), AnalysisOutcome::Finished);
        EXPECT_EQ(pointwell.RowsShown(), c.rows) << c.formula;
        EXPECT_EQ(pointwell.list.summary, c.summary) << c.formula;
    }
}

TEST(IncreaseDecrease, SineHasSixExtremaWithTheirPoints) {
    Pointwell pointwell;
    pointwell.analysis.IncreaseDecrease(Input("sin(x)"));
    const Rows rows = pointwell.RowsShown();
    ASSERT_EQ(rows.size(), 13u);
    EXPECT_EQ(rows[0], (std::pair{RowIcon::Decreasing, std::string("decreasing at: ]-10,-7.854[")}));
    EXPECT_EQ(rows[1], (std::pair{RowIcon::Increasing, std::string("increasing at: ]-7.854,-4.712[")}));
    EXPECT_EQ(rows[2], (std::pair{RowIcon::LocalMinimum, std::string("min local at: (-7.854,-1)")}));
    EXPECT_EQ(rows[4], (std::pair{RowIcon::LocalMaximum, std::string("max local at: (-4.712,1)")}));
    EXPECT_EQ(rows[12], (std::pair{RowIcon::LocalMaximum, std::string("max local at: (7.854,1)")}));
    EXPECT_EQ(pointwell.list.summary, "6 critical point(s) were found.");
    // Each critical point carries the index of its extremum row.
    std::vector<int> ids;
    for (const auto& [id, point] : pointwell.graph.points) {
        ids.push_back(id);
        EXPECT_EQ(point.color, kCriticalPointColor);
    }
    EXPECT_EQ(ids, (std::vector<int>{2, 4, 6, 8, 10, 12}));
    EXPECT_EQ(pointwell.graph.curves.at(1).colouring, CurveColouring::ByFirstDerivative);
    EXPECT_EQ(pointwell.graph.curves.at(1).color, kFunctionBySign);
    EXPECT_EQ(pointwell.range.yMax, "10");
}

TEST(IncreaseDecrease, WritesTheGrownRangeBackOnlyWithCriticalPoints) {
    Pointwell pointwell;
    pointwell.analysis.IncreaseDecrease(Input("20-(x-1)^2"));
    EXPECT_DOUBLE_EQ(pointwell.graph.range.yMax, 24);
    EXPECT_EQ(pointwell.range.yMax, "24");
    EXPECT_EQ(pointwell.range.xMin, "-10");

    pointwell.range = {"-10", "10", "-2.5", "7.12345"};
    pointwell.analysis.IncreaseDecrease(Input("x^2"));
    EXPECT_EQ(pointwell.range.yMax, "7.123");  // rounded to 3 decimals
    pointwell.range = {"-10", "10", "-2.5", "7.12345"};
    pointwell.analysis.IncreaseDecrease(Input("x"));
    EXPECT_EQ(pointwell.range.yMax, "7.12345");
}

TEST(Concavity, RowsAndSummaries) {
    const std::vector<AnalysisCase> cases = {
        {"x^3",
         {{RowIcon::Convex, "convex at: ]-10,0["},
          {RowIcon::Concave, "concave at: ]0,10["},
          {RowIcon::Inflection, "infliction at: (0,0)"}},
         "1 infliction point(s) were found."},
        // f'' touches 0 without changing sign: no inflection, none counted.
        {"x^4",
         {{RowIcon::Concave, "concave at: ]-10,0["}, {RowIcon::Concave, "concave at: ]0,10["}},
         "No infliction points were found!"},
        {"(x+1)^4",
         {{RowIcon::Concave, "concave at: ]-10,-1["}, {RowIcon::Concave, "concave at: ]-1,10["}},
         "No infliction points were found!"},
        {"x^5/20-x^4/6",
         {{RowIcon::Convex, "convex at: ]-10,0["},
          {RowIcon::Convex, "convex at: ]0,2["},
          {RowIcon::Concave, "concave at: ]2,10["},
          {RowIcon::Inflection, "infliction at: (2,-1.067)"}},
         "1 infliction point(s) were found."},
        // f'' = 2*sgn(x) jumps across 0 where f' = 2|x| goes on without a corner: an inflection.
        {"sgn(x)*x^2",
         {{RowIcon::Convex, "convex at: ]-10,0["},
          {RowIcon::Concave, "concave at: ]0,10["},
          {RowIcon::Inflection, "infliction at: (0,0)"}},
         "1 infliction point(s) were found."},
        {"sgn(x-1)*(x-1)^2+x",
         {{RowIcon::Convex, "convex at: ]-10,1["},
          {RowIcon::Concave, "concave at: ]1,10["},
          {RowIcon::Inflection, "infliction at: (1,1)"}},
         "1 infliction point(s) were found."},
        {"x^2", {{RowIcon::Concave, "concave at: ]-10,10["}}, "No infliction points were found!"},
        {"x", {}, "No infliction points were found!"},
        // A pole of f'' across which it changes sign bounds the intervals.
        {"1/x",
         {{RowIcon::Convex, "convex at: ]-10,0["}, {RowIcon::Concave, "concave at: ]0,10["}},
         "No infliction points were found!"},
        {"ln(x)", {{RowIcon::Convex, "convex at: ]0,10["}}, "No infliction points were found!"},
        {"sqr(1-x^2)", {{RowIcon::Convex, "convex at: ]-1,1["}}, "No infliction points were found!"},
    };
    for (const AnalysisCase& c : cases) {
        Pointwell pointwell;
        EXPECT_EQ(pointwell.analysis.Concavity(Input(c.formula)), AnalysisOutcome::Finished);
        EXPECT_EQ(pointwell.RowsShown(), c.rows) << c.formula;
        EXPECT_EQ(pointwell.list.summary, c.summary) << c.formula;
        ExpectInflectionsMarked(pointwell, c.rows, c.formula);
    }
}

TEST(Concavity, SineAndThePointsOfItsInflections) {
    Pointwell pointwell;
    pointwell.analysis.Concavity(Input("sin(x)"));
    const Rows rows = pointwell.RowsShown();
    ASSERT_EQ(rows.size(), 15u);
    EXPECT_EQ(rows[0], (std::pair{RowIcon::Convex, std::string("convex at: ]-10,-9.425[")}));
    EXPECT_EQ(rows[2], (std::pair{RowIcon::Inflection, std::string("infliction at: (-9.425,0)")}));
    EXPECT_EQ(pointwell.list.summary, "7 infliction point(s) were found.");
    EXPECT_EQ(pointwell.graph.points.size(), 7u);
    EXPECT_EQ(pointwell.graph.points.begin()->first, 3);  // the inflection row's index + 1
    EXPECT_EQ(pointwell.graph.curves.at(1).colouring, CurveColouring::BySecondDerivative);
    EXPECT_EQ(pointwell.graph.replots, 2);  // the increase and decrease analysis first
}

// The poles of f' that the increase and decrease analysis found end the concavity's intervals even when
// the range it wrote back reads as another x range (15 digits of a longer number): f'' = 6/x^4 + 2 keeps
// its sign across the pole at 0, which the survey of f alone does not see.
TEST(Concavity, TakesTheSlopePolesOfTheAnalysisItRunsFirst) {
    Pointwell pointwell;
    pointwell.range = {"-3.14159265358979323", "3", "-10", "10"};
    pointwell.analysis.Concavity(Input("1/x^2+x^2"));
    EXPECT_EQ(pointwell.range.xMin, "-3.14159265358979");
    EXPECT_EQ(pointwell.RowsShown(),
              (Rows{{RowIcon::Concave, "concave at: ]-3.142,0["}, {RowIcon::Concave, "concave at: ]0,3["}}));
}

TEST(Concavity, StartsFromTheRangeTheIncreaseAndDecreaseAnalysisLeft) {
    Pointwell pointwell;
    pointwell.analysis.Concavity(Input("20-(x-1)^2"));
    EXPECT_EQ(pointwell.range.yMax, "24");
    EXPECT_DOUBLE_EQ(pointwell.graph.range.yMax, 24);
    EXPECT_EQ(pointwell.RowsShown(), (Rows{{RowIcon::Convex, "convex at: ]-10,10["}}));
}

// The hook is asked at every stage (the scans, the domain scans, the probes and the rows): whenever it
// says stop, the analysis returns at once and asks no more.
TEST(Analyses, StopAtEveryStageWhenTheHookSaysSo) {
    const auto run = [](int stopAt, RecordingList& list) {
        RecordingGraph graph;
        RangeTexts range{"-30", "30", "-10", "10"};
        engine::SCForm host{engine::MathFunctions::MemberSet::Program};
        int calls = 0;
        FunctionAnalysis analysis(graph, list, range, host, [&] { return ++calls != stopAt; });
        const AnalysisOutcome outcome = analysis.Concavity(Input("sin(x)"));
        return std::pair{outcome, calls};
    };
    RecordingList whole;
    const auto [finished, allCalls] = run(0, whole);
    ASSERT_EQ(finished, AnalysisOutcome::Finished);
    ASSERT_EQ(whole.summary, "19 infliction point(s) were found.");
    for (int stopAt = 1; stopAt <= allCalls; stopAt += std::max(1, allCalls / 40)) {
        RecordingList list;
        const auto [outcome, calls] = run(stopAt, list);
        EXPECT_EQ(outcome, AnalysisOutcome::Cancelled) << stopAt;
        EXPECT_EQ(calls, stopAt);
    }
    // The last call comes with the last row.
    RecordingList list;
    EXPECT_EQ(run(allCalls, list).first, AnalysisOutcome::Cancelled);
    EXPECT_LT(list.rows.size(), whole.rows.size());
}

// The x-intercepts show as the scan finds them: the first comes while most of the scan's samples (each a
// call of the hook) are still to come, not after the scan.
TEST(Analyses, InterceptsShowWhileTheScanRuns) {
    struct CallCountingList : RecordingList {
        void AddRow(RowIcon icon, const std::string& text) override {
            RecordingList::AddRow(icon, text);
            if (icon == RowIcon::XIntercept) callsAtRow.push_back(*calls);
        }
        const int* calls = nullptr;
        std::vector<int> callsAtRow;
    };
    RecordingGraph graph;
    CallCountingList list;
    RangeTexts range{"-300", "300", "-10", "10"};
    engine::SCForm host{engine::MathFunctions::MemberSet::Program};
    int calls = 0;
    list.calls = &calls;
    FunctionAnalysis analysis(graph, list, range, host, [&] { return ++calls > 0; });
    ASSERT_EQ(analysis.Intercepts(Input("sin(x)")), AnalysisOutcome::Finished);
    ASSERT_EQ(list.callsAtRow.size(), 191u);  // k*pi for |k| <= 95
    const int scanSamples = 60000;
    EXPECT_LT(list.callsAtRow.front(), calls - scanSamples / 2);
    EXPECT_LT(list.callsAtRow[95], calls - scanSamples / 4);  // the root 0 in the middle
}

// After the scan the rows come one interval at a time, each between two calls of the hook, so a window
// can show them in slices and stop them at any row.
TEST(Analyses, RowsComeBetweenCallsOfTheHook) {
    struct SlicingList : RecordingList {
        void AddRow(RowIcon icon, const std::string& text) override {
            RecordingList::AddRow(icon, text);
            if (*calls == lastCall)
                ++rowsSinceCall;
            else
                rowsSinceCall = 1;
            lastCall = *calls;
            mostRowsPerCall = std::max(mostRowsPerCall, rowsSinceCall);
        }
        const int* calls = nullptr;
        int lastCall = -1;
        int rowsSinceCall = 0;
        int mostRowsPerCall = 0;
    };
    RecordingGraph graph;
    SlicingList list;
    RangeTexts range{"-300", "300", "-10", "10"};
    engine::SCForm host{engine::MathFunctions::MemberSet::Program};
    int calls = 0;
    list.calls = &calls;
    FunctionAnalysis analysis(graph, list, range, host, [&] { return ++calls > 0; });
    ASSERT_EQ(analysis.IncreaseDecrease(Input("sin(x)")), AnalysisOutcome::Finished);
    EXPECT_EQ(list.rows.size(), 381u);
    EXPECT_LE(list.mostRowsPerCall, 2);  // an interval and its extremum
}

}  // namespace
}  // namespace analysis
