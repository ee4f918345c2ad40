#include "surface3d/gridsheet.h"

#include "surface3d/surfaceranges.h"

#include <algorithm>
#include <array>
#include <limits>

namespace surface3d {

namespace {

using Polygon = std::vector<Point3>;

// The part of a polygon on the kept side of one plane of constant `axis`.
Polygon ClipToPlane(const Polygon& in, int axis, double bound, bool keepBelow) {
    Polygon out;
    const auto inside = [&](const Point3& p) { return keepBelow ? p[axis] <= bound : p[axis] >= bound; };
    for (std::size_t i = 0; i < in.size(); ++i) {
        const Point3& a = in[i];
        const Point3& b = in[(i + 1) % in.size()];
        if (inside(a)) out.push_back(a);
        if (inside(a) != inside(b)) {
            const double t = (bound - a[axis]) / (b[axis] - a[axis]);
            out.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)});
            out.back()[axis] = bound;
        }
    }
    return out;
}

void AddTriangle(SurfaceMesh& mesh, const std::array<std::uint32_t, 3>& corners, int cutAxis) {
    const double low = cutAxis >= 0 ? mesh.box.low[static_cast<std::size_t>(cutAxis)] : 0;
    const double high = cutAxis >= 0 ? mesh.box.high[static_cast<std::size_t>(cutAxis)] : 0;
    const auto within = [&](std::uint32_t index) {
        const double value = mesh.vertices[index][cutAxis];
        return value >= low && value <= high;
    };
    if (cutAxis < 0 || std::all_of(corners.begin(), corners.end(), within)) {
        mesh.triangles.push_back(corners);
        return;
    }
    Polygon polygon = {mesh.vertices[corners[0]], mesh.vertices[corners[1]], mesh.vertices[corners[2]]};
    polygon = ClipToPlane(ClipToPlane(polygon, cutAxis, low, false), cutAxis, high, true);
    if (polygon.size() < 3) return;
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), polygon.begin(), polygon.end());
    for (std::uint32_t i = 1; i + 1 < polygon.size(); ++i)
        mesh.triangles.push_back({first, first + i, first + i + 1});
}

}  // namespace

void AddGridSheet(const GridSamples& samples, SurfaceMesh& mesh, int cutAxis, const GridJoin& joins) {
    // Vertex index of each sample that exists.
    std::vector<std::uint32_t> index(samples.points.size(), std::numeric_limits<std::uint32_t>::max());
    for (std::size_t i = 0; i < samples.points.size(); ++i) {
        if (!samples.points[i]) continue;
        index[i] = static_cast<std::uint32_t>(mesh.vertices.size());
        mesh.vertices.push_back(*samples.points[i]);
    }
    const auto at = [&](int row, int column) {
        return index[static_cast<std::size_t>(row) * static_cast<std::size_t>(samples.columns) +
                     static_cast<std::size_t>(column)];
    };
    constexpr std::uint32_t kMissing = std::numeric_limits<std::uint32_t>::max();
    const auto joined = [&](int row, int column, int row2, int column2) {
        return !joins || joins(row, column, row2, column2);
    };
    for (int row = 0; row + 1 < samples.rows; ++row) {
        for (int column = 0; column + 1 < samples.columns; ++column) {
            const std::uint32_t a = at(row, column);
            const std::uint32_t b = at(row, column + 1);
            const std::uint32_t c = at(row + 1, column);
            const std::uint32_t d = at(row + 1, column + 1);
            if (a == kMissing || d == kMissing || !joined(row, column, row + 1, column + 1)) continue;
            if (b != kMissing && joined(row, column, row, column + 1) &&
                joined(row, column + 1, row + 1, column + 1))
                AddTriangle(mesh, {a, b, d}, cutAxis);
            if (c != kMissing && joined(row, column, row + 1, column) &&
                joined(row + 1, column, row + 1, column + 1))
                AddTriangle(mesh, {a, d, c}, cutAxis);
        }
    }
}

Box3 FittedBox(const SurfaceMesh& mesh) {
    Box3 box;
    if (mesh.vertices.empty()) return box;
    for (int axis = 0; axis < 3; ++axis) {
        const auto [low, high] =
            std::minmax_element(mesh.vertices.begin(), mesh.vertices.end(),
                                [axis](const Point3& a, const Point3& b) { return a[axis] < b[axis]; });
        const std::optional<Interval> side = UsableInterval((*low)[axis], (*high)[axis]);
        if (!side) continue;
        box.low[static_cast<std::size_t>(axis)] = side->low;
        box.high[static_cast<std::size_t>(axis)] = side->high;
    }
    return box;
}

}  // namespace surface3d
