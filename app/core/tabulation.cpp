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

std::string TabulationSpecText(const TabulationSpec& spec) {
    return std::to_string(spec.row) + ';' + spec.expression + ';' + static_cast<char>(spec.kind) + ';' +
           engine::NumberText(spec.from) + ';' + engine::NumberText(spec.to) + ';' +
           engine::NumberText(spec.step);
}

std::optional<int> TabulationCount(double from, double to, double step) {
    if (step == 0) return std::nullopt;
    std::int32_t steps = 0;
    if (!engine::ToLong((to - from) / step, steps) || steps == INT32_MAX) return std::nullopt;
    return steps + 1;
}

bool TabulationCountValid(int count) {
    return count >= 1 && count <= kMaxPointListPoints;
}

TabulationSpec MakeTabulationSpec(int row, std::string_view formula, double from, double to, double step) {
    TabulationSpec spec{row,
                        std::string(formula),
                        TabulationSpec::Kind::Untabulable,
                        engine::RoundTripNumber(from),
                        engine::RoundTripNumber(to),
                        engine::RoundTripNumber(step)};
    const size_t equals = formula.find('=');
    const std::string_view right = equals == std::string_view::npos ? formula : formula.substr(equals + 1);
    if (formula.starts_with("y=") && !ContainsVariable(right, "y")) {
        spec.kind = TabulationSpec::Kind::ForY;
    } else if (formula.starts_with("x=") && !ContainsVariable(right, "x")) {
        spec.kind = TabulationSpec::Kind::ForX;
    } else if (formula.starts_with("r=")) {
        spec.kind = TabulationSpec::Kind::Polar;
    }
    spec.expression =
        TranslateMathText(spec.kind == TabulationSpec::Kind::Untabulable ? formula : right, true);
    return spec;
}

PointList Tabulate(const TabulationSpec& spec, WindowEvaluator& evaluator) {
    using Kind = TabulationSpec::Kind;
    PointList list;
    list.polar = spec.kind == Kind::Polar;
    if (spec.kind == Kind::Untabulable) return list;
    const std::string_view variable = spec.kind == Kind::ForX ? "y" : "x";
    const int count =
        std::min(TabulationCount(spec.from, spec.to, spec.step).value_or(0), kMaxPointListPoints);
    for (int k = 0; k < count; ++k) {
        const double value = spec.from + k * spec.step;
        const double computed = evaluator.EvaluateExpressionAt(spec.expression, variable, value);
        if (evaluator.EvalErrorFlag()) {
            if (k == 0) list.points.emplace_back();
            continue;
        }
        const std::string free = engine::NumberText(value);
        const std::string result = engine::NumberText(computed);
        if (spec.kind == Kind::ForY) {
            list.points.push_back({free, result});
        } else {
            list.points.push_back({result, free});
        }
    }
    return list;
}

}  // namespace core
