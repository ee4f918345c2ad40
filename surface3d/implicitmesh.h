#pragma once

#include "surface3d/surfacemesh.h"

#include <functional>
#include <optional>

namespace surface3d {

class SurfaceHost;

// The zero set of f inside mesh.box, by marching tetrahedra on a lattice of `samples` points per side:
// each lattice cube is split into six tetrahedra around its diagonal and each tetrahedron whose corners
// change sign gets one or two triangles, whose corners lie where f changes sign on the cube's edges
// (interpolated between the samples) and are shared by the neighbouring triangles. A tetrahedron with
// a failed corner is left out. Each vertex's normal is f's gradient there, from the samples around.
//
// Only the lattice near the surface is sampled: blocks of cubes are sampled at their corners first and
// left out when f keeps one sign at them and stays further from 0 than it changes across the block.
// Calls `RowDone` after every layer of blocks and `MayGoOn` now and then; false when the host stopped
// it.
bool AddImplicitSurface(const std::function<std::optional<double>(const Point3&)>& f, int samples,
                        SurfaceMesh& mesh, SurfaceHost& host);

}  // namespace surface3d
