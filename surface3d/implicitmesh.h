#pragma once

#include "surface3d/surfacemesh.h"

#include <functional>
#include <optional>

namespace surface3d {

class SurfaceHost;

// The zero set of f inside mesh.box, by marching tetrahedra on a lattice of `samples` points per side:
// each lattice cube is split into six tetrahedra around its diagonal and each tetrahedron whose corners
// change sign gets one or two triangles. A tetrahedron with a failed corner is left out. Calls
// `RowDone` after every layer of samples; false when the host stopped it.
bool AddImplicitSurface(const std::function<std::optional<double>(const Point3&)>& f, int samples,
                        SurfaceMesh& mesh, SurfaceHost& host);

}  // namespace surface3d
