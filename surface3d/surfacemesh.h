#pragma once

#include "surface3d/box3.h"

#include <array>
#include <cstdint>
#include <vector>

namespace surface3d {

struct Point3 {
    double x = 0, y = 0, z = 0;

    double& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    double operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
};

// A built surface: triangles over world points, and the box it is drawn in. The renderer maps the box
// onto a cube, or, when `trueProportions`, onto a block of the box's own proportions. `normals`, one
// per vertex when present, are the surface's normal directions as gradients in world units (so that
// they stay normal when the renderer stretches the box); the renderer shades smoothly between them,
// or each triangle flat on its own when they are missing.
struct SurfaceMesh {
    std::vector<Point3> vertices;
    std::vector<Point3> normals;
    std::vector<std::array<std::uint32_t, 3>> triangles;
    Box3 box;
    bool trueProportions = false;
};

}  // namespace surface3d
