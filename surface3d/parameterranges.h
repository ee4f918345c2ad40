#pragma once

#include "engine/constants.h"

namespace surface3d {

// The ranges of the angles of a spherical surface r(theta, phi), as set: nothing is checked here.
struct SphericalRanges {
    double thetaMin = -2 * engine::kPi;
    double thetaMax = 2 * engine::kPi;
    double phiMin = 0;
    double phiMax = engine::kPi;

    bool operator==(const SphericalRanges&) const = default;
};

// The ranges of the parameters of a parametric surface (x, y, z of u and v), as set.
struct ParametricRanges {
    double uMin = 0;
    double uMax = 2;
    double vMin = 0;
    double vMax = 2;

    bool operator==(const ParametricRanges&) const = default;
};

}  // namespace surface3d
