#pragma once

namespace surface3d {

// The ranges of the angles of a spherical surface r(theta, phi), as set: nothing is checked here.
struct SphericalRanges {
    double thetaMin = -2 * 3.14159265358979;
    double thetaMax = 2 * 3.14159265358979;
    double phiMin = 0;
    double phiMax = 3.14159265358979;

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
