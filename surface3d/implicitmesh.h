#pragma once

#include "surface3d/surfacemesh.h"

#include <cstddef>
#include <functional>
#include <optional>

namespace surface3d {

class SurfaceHost;

// Triangles one implicit surface may have. Where its lattice would give more, a coarser lattice is used,
// so that the mesh and its drawing stay within a few hundred megabytes however dense the surface.
inline constexpr std::size_t kTriangleBudget = 2'000'000;

// The zero set of f inside mesh.box, by marching tetrahedra on a lattice of `samples` points per side:
// each lattice cube is split into six tetrahedra around its diagonal and each tetrahedron whose corners
// change sign gets one or two triangles, whose corners lie where f changes sign on the cube's edges
// (interpolated between the samples) and are shared by the neighbouring triangles. A tetrahedron with
// a failed corner is left out. Each vertex's normal is f's gradient there, from the samples around;
// where f is flat at the crossing to a higher degree than the lattice can follow, the crossing and the
// gradient are sought on f itself instead.
//
// Only the lattice near the surface is sampled: blocks of cubes are sampled at their corners first and
// left out when f keeps one sign at them and stays further from 0 than it changes across the block.
// When the triangles pass the budget, what was added is dropped and the surface is meshed again on
// a lattice as much coarser as the share of the box already walked foretells, until it fits.
// Calls `RowDone` after every layer of blocks and `MayGoOn` now and then. Returns the samples per side
// of the lattice used (`samples` unless it was coarsened), or nothing when the host stopped it.
std::optional<int> AddImplicitSurface(const std::function<std::optional<double>(const Point3&)>& f,
                                      int samples, SurfaceMesh& mesh, SurfaceHost& host,
                                      std::size_t budget = kTriangleBudget);

}  // namespace surface3d
