#include "plot/curves/domainmarks.h"

#include "engine/functionnames.h"
#include "engine/rootfinder.h"
#include "plot/curves/curvesampler.h"
#include "plot/curves/pointdrawing.h"
#include "plot/render/plotrender.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

namespace plot {

namespace {

// The root finder's step: 0.01 world units, but never more than kRootStepsPerPixel steps per pixel
// of the view, so that a wide view is scanned in a bounded time.
constexpr double kRootStep = 0.01;
constexpr double kRootStepsPerPixel = 4;

// The roots of a root list, or none when the search gave no list of numbers.
std::vector<double> RootsOf(const std::string& list) {
    std::vector<double> roots;
    const char* p = list.data();
    const char* end = p + list.size();
    while (p < end) {
        double r = 0;
        const auto [next, error] = std::from_chars(p, end, r);
        if (error != std::errc{} || (next != end && *next != ',')) return {};
        roots.push_back(r);
        p = next == end ? end : next + 1;
    }
    return roots;
}

std::vector<double> Solve(engine::SCForm& host, const std::string& lhs, const std::string& rhs, double from,
                          double to, double step) {
    return RootsOf(engine::SolveEquation(lhs + "=" + rhs, from, to, step, engine::EngineRootFinder(host)));
}

// A part of a condition read along the curve: x becomes the curve's text for a curve x = f(y);
// then y becomes the curve's text (y = f(x)) or the variable x (x = f(y)), so the root finder can
// solve for the curve's own variable.
std::string AlongCurve(const std::string& part, const std::string& formula, zSolvedFor kind) {
    if (kind == zSolvedFor::SolvedForX) {
        return engine::SubstituteVariable(engine::SubstituteVariable(part, "x", "(" + formula + ")"), "y",
                                          "x");
    }
    return engine::SubstituteVariable(part, "y", "(" + formula + ")");
}

}  // namespace

void DrawDomainMarks(PlotRender& render, CurveCanvas& canvas, const DomainCondition& condition,
                     const std::string& formula, zSolvedFor kind, double from, double to,
                     engine::OleColor color) {
    const bool ofX = kind == zSolvedFor::SolvedForY;
    const bool ofY = kind == zSolvedFor::SolvedForX;
    if (!ofX && !ofY) return;
    // The curve evaluated with the variable x: for x = f(y), y read as x.
    const std::string curve = ofY ? engine::SubstituteVariable(formula, "y", "x") : formula;
    const SampleFormula atX(render.Engine(), curve, "x");
    const auto mark = [&](double along, bool filled) {
        const std::optional<double> value = atX.At(along);
        if (!value) return;
        PointRecord point{ofX ? along : *value, ofX ? *value : along, color, filled, true};
        DrawPoint(render, point, canvas);
    };
    const double step =
        std::max(kRootStep, (to - from) / (kRootStepsPerPixel * std::max(1.0, render.ScaleWidth())));
    const bool chain = condition.kind == DomainCondition::Kind::Chain;
    const bool single =
        condition.kind == DomainCondition::Kind::Less || condition.kind == DomainCondition::Kind::Greater;
    if (condition.constantRange && ofX) {
        if (condition.lo) mark(*condition.lo, condition.lowerInclusive);
        if (condition.hi) mark(*condition.hi, condition.upperInclusive);
    } else if (chain && ofY && condition.middle != "x") {
        const std::string middle = AlongCurve(condition.middle, formula, kind);
        for (double r :
             Solve(render.Engine(), AlongCurve(condition.lower, formula, kind), middle, from, to, step)) {
            mark(r, condition.lowerInclusive);
        }
        for (double r :
             Solve(render.Engine(), AlongCurve(condition.upper, formula, kind), middle, from, to, step)) {
            mark(r, condition.upperInclusive);
        }
    } else if (single && !condition.constantRange) {
        for (double r : Solve(render.Engine(), AlongCurve(condition.left, formula, kind),
                              AlongCurve(condition.right, formula, kind), from, to, step)) {
            mark(r, condition.lowerInclusive);
        }
    }
}

}  // namespace plot
