#pragma once

#include "plot/curves/curvesampler.h"

namespace plot {

// The samples one curve may take beyond its regular sampling (to find breaks, domain edges and
// bends), in proportion to the picture's width: a curve that jumps everywhere (y=rnd*x) or wraps
// round millions of times stops refining when it has spent them and is drawn with what it has.
class RefinementBudget {
  public:
    // Refinement samples per pixel column of the picture.
    static constexpr long kSamplesPerWidthPixel = 4;

    explicit RefinementBudget(double widthPixels);
    RefinementBudget(const RefinementBudget&) = delete;
    RefinementBudget& operator=(const RefinementBudget&) = delete;

    bool Spent() const { return left_ <= 0; }
    // The samples the budget holds when full.
    long Full() const { return full_; }
    // `sample` counted against the budget: it gives nothing, as where a formula fails, once the
    // budget is spent. The budget must outlive the sampler.
    CurveSampler Counting(CurveSampler sample);

  private:
    long full_;
    long left_;
};

}  // namespace plot
