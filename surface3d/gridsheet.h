#pragma once

#include "surface3d/surfacemesh.h"

#include <functional>
#include <optional>
#include <vector>

namespace surface3d {

// Samples of a surface on a rows x columns grid, row by row; a failed sample is empty.
struct GridSamples {
    int rows = 0;
    int columns = 0;
    std::vector<std::optional<Point3>> points;

    const std::optional<Point3>& At(int row, int column) const {
        return points[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
                      static_cast<std::size_t>(column)];
    }
};

// Whether the sheet may join the samples at (row, column) and (row2, column2), two corners of one cell.
using GridJoin = std::function<bool(int row, int column, int row2, int column2)>;

// A point where the surface ends: the point, and the share of the way there from the sample it was
// sought from.
struct RimPoint {
    Point3 at;
    double share = 0;
};

// The last point where the surface is defined on the way from the sample at (row, column), which exists,
// to the failed one at (row2, column2); empty when there is none.
using GridRim = std::function<std::optional<RimPoint>(int row, int column, int row2, int column2)>;

// The surface at a place of the grid between samples (row and column as fractions of the grid's
// indices); empty where it is not defined.
using GridSurface = std::function<std::optional<Point3>(double row, double column)>;

// Two triangles per grid cell, only between samples that exist (so a failed sample leaves a hole) and,
// with `joins`, only where every side of the triangle joins (so a break between samples leaves a gap),
// added to `mesh`. With `rim`, a triangle with some of its samples failed is drawn up to the rim points
// on its sides, so the sheet reaches to where the surface ends. With `cutAxis` 0..2 each triangle is cut
// to the box's interval on that axis. Samples on the grid's border that lie at one place (where a closed
// surface's parameters wrap round, or at a pole) become one vertex. Each vertex gets the normal of the
// triangles around it (of the sheet before the cut, measured in the proportions of mesh.box as it
// stands, turned alike where a seam meets the sheet's other side), so that the sheet shades smoothly.
// A sheet that reaches a rim takes, with `surface`, the normals of the surface itself instead: from
// its tangents a little way along the grid, and at the rim from the rim's direction and the surface's
// a hair's breadth inwards (triangles towards a rim, where a surface often stands up, turn more from
// cell to cell than their normals follow, and the slivers at the rim have the shapes of where it
// cuts the cells: both shade in streaks).
void AddGridSheet(const GridSamples& samples, SurfaceMesh& mesh, int cutAxis = -1, const GridJoin& joins = {},
                  const GridRim& rim = {}, const GridSurface& surface = {});

// The box around the mesh's points, each side widened by 1 both ways where the points are flat.
Box3 FittedBox(const SurfaceMesh& mesh);

}  // namespace surface3d
