#include "surface3d/parameterranges.h"

#include <gtest/gtest.h>

namespace surface3d {
namespace {

// A surface is built again when its ranges differ: equality must see every bound.
template <typename Ranges>
void ExpectEveryBoundCounts(std::initializer_list<double Ranges::*> bounds) {
    for (double Ranges::*bound : bounds) {
        Ranges changed;
        changed.*bound += 0.5;
        EXPECT_NE(changed, Ranges{});
        changed.*bound -= 0.5;
        EXPECT_EQ(changed, Ranges{});
    }
}

TEST(ParameterRanges, EqualOnlyWhenEveryBoundIs) {
    ExpectEveryBoundCounts<SphericalRanges>({&SphericalRanges::thetaMin, &SphericalRanges::thetaMax,
                                             &SphericalRanges::phiMin, &SphericalRanges::phiMax});
    ExpectEveryBoundCounts<ParametricRanges>(
        {&ParametricRanges::uMin, &ParametricRanges::uMax, &ParametricRanges::vMin, &ParametricRanges::vMax});
}

}  // namespace
}  // namespace surface3d
