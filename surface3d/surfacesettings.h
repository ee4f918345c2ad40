#pragma once

#include <string>

#include "engine/constants.h"

namespace surface3d {

// The kinds of surface, numbered as the host passes them.
enum class SurfaceKindId : int {
    ZOfXY = 1,       // z as a formula of x and y
    YOfXZ = 2,       // y as a formula of x and z
    XOfYZ = 3,       // x as a formula of y and z
    Implicit = 4,    // F = G, drawn where F - G changes sign
    Spherical = 5,   // r as a formula of theta and phi
    Parametric = 6,  // "X:Y:Z", three formulas of u and v
};

// Everything one drawing of a surface is built from, exactly as the host set it: nothing is checked or
// corrected here (the builder and the renderer do that on their own copies).
struct SurfaceSettings {
    std::string Equation = "x+y";
    int SurfaceKind = 1;
    int GridSize = 3;
    double Zoom = 1;
    double xMin = -2, xMax = 2;
    double yMin = -2, yMax = 2;
    double zMin = -2, zMax = 2;
    double uMin = 0, uMax = 2;
    double vMin = 0, vMax = 2;
    double thetaMin = -2 * engine::kPi, thetaMax = 2 * engine::kPi;
    double phiMin = 0, phiMax = engine::kPi;

    bool operator==(const SurfaceSettings&) const = default;
};

}  // namespace surface3d
