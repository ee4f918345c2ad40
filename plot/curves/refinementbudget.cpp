#include "plot/curves/refinementbudget.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace plot {

namespace {

// Pictures wider than this count as this wide: the budget stays a number a long can hold.
constexpr double kWidestPicture = 1 << 20;

}  // namespace

RefinementBudget::RefinementBudget(double widthPixels)
    : full_(kSamplesPerWidthPixel * static_cast<long>(std::isfinite(widthPixels)
                                                          ? std::clamp(widthPixels, 1.0, kWidestPicture)
                                                          : 1.0)),
      left_(full_) {}

CurveSampler RefinementBudget::Counting(CurveSampler sample) {
    return [this, sample = std::move(sample)](double v) -> std::optional<QPointF> {
        if (left_ <= 0) return std::nullopt;
        --left_;
        return sample(v);
    };
}

}  // namespace plot
