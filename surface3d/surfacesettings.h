#pragma once

#include "surface3d/box3.h"
#include "surface3d/parameterranges.h"

#include <string>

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
    Box3 box{{-2, -2, -2}, {2, 2, 2}};
    SphericalRanges spherical;
    ParametricRanges parametric;

    bool operator==(const SurfaceSettings&) const = default;
};

}  // namespace surface3d
