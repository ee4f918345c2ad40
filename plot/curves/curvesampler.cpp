#include "plot/curves/curvesampler.h"

#include "engine/numbertext.h"
#include "engine/scripthost.h"

#include <cmath>

namespace plot {

std::optional<QPointF> UsablePixel(double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
    if (std::abs(x) > kHugePixel || std::abs(y) > kHugePixel) return std::nullopt;
    return QPointF(x, y);
}

SampleFormula::SampleFormula(engine::SCForm& host, std::string_view formula, std::string_view variable)
    : host_(&host), program_(host.SC().Compile(formula)), variable_(host.SC().VariableIndex(variable)) {}

std::optional<double> SampleFormula::Evaluate(double value) const {
    if (program_ == nullptr || variable_ < 0) return std::nullopt;
    engine::SCForm& host = *host_;
    engine::ScriptEngine& sc = host.SC();
    host.EvalErrorFlag() = false;
    // The variable takes the value its 15-digit text reads back as, as an assignment of that text
    // would give it: this decides, for example, on which side of a step of [x] a sample falls.
    const double assigned = engine::RoundTripNumber(value);
    if (!std::isfinite(assigned)) {
        host.EvalErrorFlag() = true;
        return std::nullopt;
    }
    sc.SetNumberAt(variable_, assigned);
    double result = 0.0;
    if (!sc.EvaluateNumber(*program_, result)) {
        host.EvalErrorFlag() = true;
        return std::nullopt;
    }
    return result;
}

std::optional<double> SampleFormula::At(double value) const {
    const std::optional<double> result = Evaluate(value);
    bool& failed = host_->EvalErrorFlag();
    if (result && (failed || !std::isfinite(*result))) {
        failed = true;
        return std::nullopt;
    }
    return result;
}

double SampleFormula::OrZero(double value) const {
    return Evaluate(value).value_or(0.0);
}

}  // namespace plot
