/*
 * Turns a formula typed in the dialog into a TabulationRequest, gives it as title text and
 * computes its points with a WindowEvaluator into a PointList. MakeTabulationRequest decides the
 * kind and the expression, TabulationCount sizes the range, and Tabulate evaluates each value in
 * turn on the evaluator's engine.
 */
#include "app/core/tabulation.h"

#include "app/core/mathtexttranslation.h"
#include "app/core/namemasking.h"
#include "app/core/windowevaluator.h"
#include "engine/numbertext.h"
#include "engine/rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace core {

std::string TabulationRequestText(const TabulationRequest& request) {
    // The kind is written as its character, 'y', 'x', 'r' or 'i'.
    return std::to_string(request.row) + ';' + request.expression + ';' + static_cast<char>(request.kind) +
           ';' + engine::NumberText(request.from) + ';' + engine::NumberText(request.to) + ';' +
           engine::NumberText(request.step);
}

std::optional<int> TabulationCount(double from, double to, double step) {
    if (step == 0) return std::nullopt;
    std::int32_t steps = 0;
    // From 0 to 1 by 0.25 gives 4 steps, so 5 points. INT32_MAX is refused so that the +1 cannot
    // overflow. A reversed range, such as 0 to -3 by 1, gives -3 + 1 = -2, which Tabulate runs as
    // no points.
    if (!engine::ToLong((to - from) / step, steps) || steps == INT32_MAX) return std::nullopt;
    return steps + 1;
}

bool TabulationCountValid(int count) {
    return count >= 1 && count <= kMaxPointListPoints;
}

TabulationRequest MakeTabulationRequest(int row, std::string_view formula, double from, double to,
                                        double step) {
    TabulationRequest request{row,
                              std::string(formula),
                              TabulationRequest::Kind::Untabulable,
                              engine::RoundTripNumber(from),
                              engine::RoundTripNumber(to),
                              engine::RoundTripNumber(step)};
    const size_t equals = formula.find('=');
    // Everything after the first '='; a formula with no '=' is its own right side.
    const std::string_view right = equals == std::string_view::npos ? formula : formula.substr(equals + 1);
    // "y=x^2" is for y, but "y=y+1" reads its own variable and stays untabulable. "r=" formulas
    // are not checked for r.
    if (formula.starts_with("y=") && !ContainsVariable(right, "y")) {
        request.kind = TabulationRequest::Kind::ForY;
    } else if (formula.starts_with("x=") && !ContainsVariable(right, "x")) {
        request.kind = TabulationRequest::Kind::ForX;
    } else if (formula.starts_with("r=")) {
        request.kind = TabulationRequest::Kind::Polar;
    }
    request.expression =
        TranslateMathText(request.kind == TabulationRequest::Kind::Untabulable ? formula : right, true);
    return request;
}

PointList Tabulate(const TabulationRequest& request, WindowEvaluator& evaluator) {
    using Kind = TabulationRequest::Kind;
    PointList list;
    list.polar = request.kind == Kind::Polar;
    if (request.kind == Kind::Untabulable) return list;
    // A formula for x is evaluated with y as the free variable; y and polar formulas use x.
    const std::string_view variable = request.kind == Kind::ForX ? "y" : "x";
    // A count that is missing or below 1 runs no loop; above 50 it is cut to 50.
    const int count =
        std::min(TabulationCount(request.from, request.to, request.step).value_or(0), kMaxPointListPoints);
    for (int k = 0; k < count; ++k) {
        // Each value is computed from k, not by adding step over and over, so rounding error does
        // not build up along the range.
        const double value = request.from + k * request.step;
        const double computed = evaluator.EvaluateExpressionAt(request.expression, variable, value);
        if (evaluator.EvalErrorFlag()) {
            // Only a failure at the first value leaves a row, an empty one, in its place.
            if (k == 0) list.points.emplace_back();
            continue;
        }
        const std::string free = engine::NumberText(value);
        const std::string result = engine::NumberText(computed);
        // For y the row is (free, computed); for x and polar it is (computed, free), so a polar
        // row holds r and then theta.
        if (request.kind == Kind::ForY) {
            list.points.push_back({free, result});
        } else {
            list.points.push_back({result, free});
        }
    }
    return list;
}

}  // namespace core
