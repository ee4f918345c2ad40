#include "surface3d/gridsheet.h"

#include "surface3d/surfaceranges.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace surface3d {

namespace {

// A corner of a polygon being cut: its place and its normal.
struct Corner {
    Point3 at;
    Point3 normal;
};
using Polygon = std::vector<Corner>;

Point3 Between(const Point3& a, const Point3& b, double t) {
    return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)};
}

// The part of a polygon on the kept side of one plane of constant `axis`.
Polygon ClipToPlane(const Polygon& in, int axis, double bound, bool keepBelow) {
    Polygon out;
    const auto inside = [&](const Corner& c) {
        return keepBelow ? c.at[axis] <= bound : c.at[axis] >= bound;
    };
    for (std::size_t i = 0; i < in.size(); ++i) {
        const Corner& a = in[i];
        const Corner& b = in[(i + 1) % in.size()];
        if (inside(a)) out.push_back(a);
        if (inside(a) != inside(b)) {
            const double t = (bound - a.at[axis]) / (b.at[axis] - a.at[axis]);
            out.push_back({Between(a.at, b.at, t), Between(a.normal, b.normal, t)});
            out.back().at[axis] = bound;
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
    Polygon polygon;
    for (std::uint32_t corner : corners)
        polygon.push_back({mesh.vertices[corner], mesh.normals[corner]});
    polygon = ClipToPlane(ClipToPlane(polygon, cutAxis, low, false), cutAxis, high, true);
    if (polygon.size() < 3) return;
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Corner& corner : polygon) {
        mesh.vertices.push_back(corner.at);
        mesh.normals.push_back(corner.normal);
    }
    for (std::uint32_t i = 1; i + 1 < polygon.size(); ++i)
        mesh.triangles.push_back({first, first + i, first + i + 1});
}

// Each vertex's normal from the triangles around it, each weighing by its area. The triangles are
// measured in the box's proportions, as the renderer shows them, and the normals written back as
// gradients in world units.
void AddVertexNormals(SurfaceMesh& mesh, std::size_t firstVertex,
                      const std::vector<std::array<std::uint32_t, 3>>& triangles) {
    std::array<double, 3> side{};
    for (std::size_t axis = 0; axis < 3; ++axis) {
        const double width = mesh.box.high[axis] - mesh.box.low[axis];
        side[axis] = width > 0 && std::isfinite(width) ? width : 1;
    }
    const auto inBox = [&](const Point3& p) { return Point3{p.x / side[0], p.y / side[1], p.z / side[2]}; };
    mesh.normals.resize(mesh.vertices.size());
    for (const auto& corners : triangles) {
        const Point3 a = inBox(mesh.vertices[corners[0]]);
        const Point3 b = inBox(mesh.vertices[corners[1]]);
        const Point3 c = inBox(mesh.vertices[corners[2]]);
        const Point3 u{b.x - a.x, b.y - a.y, b.z - a.z};
        const Point3 v{c.x - a.x, c.y - a.y, c.z - a.z};
        // The cross product is as long as twice the area: larger triangles weigh more.
        const Point3 n{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
        // The sheet's triangles all wind the same way, so neighbours' normals add up.
        for (std::uint32_t corner : corners) {
            Point3& sum = mesh.normals[corner];
            sum = {sum.x + n.x, sum.y + n.y, sum.z + n.z};
        }
    }
    for (std::size_t i = firstVertex; i < mesh.normals.size(); ++i) {
        Point3& n = mesh.normals[i];
        n = {n.x / side[0], n.y / side[1], n.z / side[2]};
    }
}

}  // namespace

void AddGridSheet(const GridSamples& samples, SurfaceMesh& mesh, int cutAxis, const GridJoin& joins) {
    // Vertex index of each sample that exists.
    const std::size_t firstVertex = mesh.vertices.size();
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
    // The whole sheet first: the normals come from it before any triangle is cut at the box.
    std::vector<std::array<std::uint32_t, 3>> sheet;
    for (int row = 0; row + 1 < samples.rows; ++row) {
        for (int column = 0; column + 1 < samples.columns; ++column) {
            const std::uint32_t a = at(row, column);
            const std::uint32_t b = at(row, column + 1);
            const std::uint32_t c = at(row + 1, column);
            const std::uint32_t d = at(row + 1, column + 1);
            if (a == kMissing || d == kMissing || !joined(row, column, row + 1, column + 1)) continue;
            if (b != kMissing && joined(row, column, row, column + 1) &&
                joined(row, column + 1, row + 1, column + 1))
                sheet.push_back({a, b, d});
            if (c != kMissing && joined(row, column, row + 1, column) &&
                joined(row + 1, column, row + 1, column + 1))
                sheet.push_back({a, d, c});
        }
    }
    AddVertexNormals(mesh, firstVertex, sheet);
    for (const auto& triangle : sheet)
        AddTriangle(mesh, triangle, cutAxis);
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
