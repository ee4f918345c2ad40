#include "surface3d/gridsheet.h"

#include "surface3d/surfaceranges.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <utility>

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

constexpr std::uint32_t kMissing = std::numeric_limits<std::uint32_t>::max();
// Border samples this close, as a share of the sheet's largest extent, lie at one place.
constexpr double kSamePlace = 1e-9;

using Triangle = std::array<std::uint32_t, 3>;

double Dot(const Point3& a, const Point3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// The corners of a sheet before they become vertices: first one per sample, then the rim points. Each
// names the vertex it lands on; several corners share one where border samples lie at one place.
class SheetCorners {
  public:
    SheetCorners(const GridSamples& samples, SurfaceMesh& mesh) : samples_(samples), mesh_(mesh) {
        vertexOf_.assign(samples.points.size(), kMissing);
        const double same = kSamePlace * LargestExtent();
        std::vector<std::size_t> border;
        for (int row = 0; row < samples.rows; ++row) {
            for (int column = 0; column < samples.columns; ++column) {
                const std::size_t i = Index(row, column);
                if (!samples.points[i]) continue;
                const Point3& p = *samples.points[i];
                const bool onBorder =
                    row == 0 || column == 0 || row + 1 == samples.rows || column + 1 == samples.columns;
                if (onBorder) {
                    for (const std::size_t other : border) {
                        const Point3& q = *samples.points[other];
                        if (std::abs(p.x - q.x) <= same && std::abs(p.y - q.y) <= same &&
                            std::abs(p.z - q.z) <= same) {
                            vertexOf_[i] = vertexOf_[other];
                            break;
                        }
                    }
                    border.push_back(i);
                }
                if (vertexOf_[i] == kMissing) vertexOf_[i] = AddVertex(p);
            }
        }
    }

    std::size_t Index(int row, int column) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(samples_.columns) +
               static_cast<std::size_t>(column);
    }
    bool Exists(int row, int column) const { return samples_.points[Index(row, column)].has_value(); }
    std::uint32_t SampleCorner(int row, int column) const {
        return static_cast<std::uint32_t>(Index(row, column));
    }

    // The corner at the rim between an existing sample and a failed one, found once per pair.
    std::uint32_t RimCorner(const GridRim& rim, std::array<int, 2> inner, std::array<int, 2> outer) {
        const auto key = std::make_pair(Index(inner[0], inner[1]), Index(outer[0], outer[1]));
        const auto found = rims_.find(key);
        if (found != rims_.end()) return found->second;
        std::uint32_t corner = kMissing;
        if (const std::optional<Point3> p = rim(inner[0], inner[1], outer[0], outer[1])) {
            corner = static_cast<std::uint32_t>(vertexOf_.size());
            vertexOf_.push_back(AddVertex(*p));
        }
        rims_.emplace(key, corner);
        return corner;
    }

    std::uint32_t Vertex(std::uint32_t corner) const { return vertexOf_[corner]; }
    std::size_t Count() const { return vertexOf_.size(); }

  private:
    std::uint32_t AddVertex(const Point3& p) {
        mesh_.vertices.push_back(p);
        return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
    }

    double LargestExtent() const {
        double largest = 0;
        for (int axis = 0; axis < 3; ++axis) {
            double low = INFINITY;
            double high = -INFINITY;
            for (const std::optional<Point3>& p : samples_.points) {
                if (!p) continue;
                low = std::min(low, (*p)[axis]);
                high = std::max(high, (*p)[axis]);
            }
            if (high > low) largest = std::max(largest, high - low);
        }
        return largest;
    }

    const GridSamples& samples_;
    SurfaceMesh& mesh_;
    std::vector<std::uint32_t> vertexOf_;
    std::map<std::pair<std::size_t, std::size_t>, std::uint32_t> rims_;
};

// Each vertex's normal from the triangles around it, each weighing by its area. The triangles are
// measured in the box's proportions, as the renderer shows them, and the normals written back as
// gradients in world units. The triangles around one corner all wind the same way; where corners meet
// at a seam, one side may wind the other way (a strip with a half twist), so each corner's sum is turned
// to agree with the sums already there.
void AddVertexNormals(SurfaceMesh& mesh, std::size_t firstVertex, const SheetCorners& corners,
                      const std::vector<Triangle>& triangles) {
    std::array<double, 3> side{};
    for (std::size_t axis = 0; axis < 3; ++axis) {
        const double width = mesh.box.high[axis] - mesh.box.low[axis];
        side[axis] = width > 0 && std::isfinite(width) ? width : 1;
    }
    const auto inBox = [&](const Point3& p) { return Point3{p.x / side[0], p.y / side[1], p.z / side[2]}; };
    std::vector<Point3> sums(corners.Count());
    for (const Triangle& t : triangles) {
        const Point3 a = inBox(mesh.vertices[corners.Vertex(t[0])]);
        const Point3 b = inBox(mesh.vertices[corners.Vertex(t[1])]);
        const Point3 c = inBox(mesh.vertices[corners.Vertex(t[2])]);
        const Point3 u{b.x - a.x, b.y - a.y, b.z - a.z};
        const Point3 v{c.x - a.x, c.y - a.y, c.z - a.z};
        // The cross product is as long as twice the area: larger triangles weigh more.
        const Point3 n{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
        for (const std::uint32_t corner : t) {
            Point3& sum = sums[corner];
            sum = {sum.x + n.x, sum.y + n.y, sum.z + n.z};
        }
    }
    mesh.normals.resize(mesh.vertices.size());
    for (std::uint32_t corner = 0; corner < corners.Count(); ++corner) {
        const std::uint32_t vertex = corners.Vertex(corner);
        if (vertex == kMissing) continue;
        Point3& n = mesh.normals[vertex];
        const double turn = Dot(n, sums[corner]) < 0 ? -1 : 1;
        n = {n.x + turn * sums[corner].x, n.y + turn * sums[corner].y, n.z + turn * sums[corner].z};
    }
    for (std::size_t i = firstVertex; i < mesh.normals.size(); ++i) {
        Point3& n = mesh.normals[i];
        n = {n.x / side[0], n.y / side[1], n.z / side[2]};
    }
}

// One triangle of a grid cell, its corners as (row, column), in the order the sheet winds.
using GridTriangle = std::array<std::array<int, 2>, 3>;

// The triangle's corners: its samples, or, where some failed, its samples and the rim points on its sides
// as a fan of triangles. Nothing where a side does not join or no sample exists.
void AddCellTriangle(const GridTriangle& t, SheetCorners& corners, const GridJoin& joins, const GridRim& rim,
                     std::vector<Triangle>& sheet) {
    const auto exists = [&](int i) { return corners.Exists(t[i][0], t[i][1]); };
    const auto joined = [&](int i, int j) { return !joins || joins(t[i][0], t[i][1], t[j][0], t[j][1]); };
    const int present = int(exists(0)) + int(exists(1)) + int(exists(2));
    if (present == 0 || (present < 3 && !rim)) return;
    std::vector<std::uint32_t> polygon;
    for (int i = 0; i < 3; ++i) {
        const int next = (i + 1) % 3;
        if (exists(i)) polygon.push_back(corners.SampleCorner(t[i][0], t[i][1]));
        if (exists(i) && exists(next)) {
            if (!joined(i, next)) return;
        } else if (exists(i) != exists(next)) {
            const std::uint32_t corner =
                exists(i) ? corners.RimCorner(rim, t[i], t[next]) : corners.RimCorner(rim, t[next], t[i]);
            if (corner == kMissing) return;
            polygon.push_back(corner);
        }
    }
    for (std::size_t i = 1; i + 1 < polygon.size(); ++i)
        sheet.push_back({polygon[0], polygon[i], polygon[i + 1]});
}

}  // namespace

void AddGridSheet(const GridSamples& samples, SurfaceMesh& mesh, int cutAxis, const GridJoin& joins,
                  const GridRim& rim) {
    const std::size_t firstVertex = mesh.vertices.size();
    SheetCorners corners(samples, mesh);
    // The whole sheet first: the normals come from it before any triangle is cut at the box.
    std::vector<Triangle> sheet;
    for (int row = 0; row + 1 < samples.rows; ++row) {
        for (int column = 0; column + 1 < samples.columns; ++column) {
            const std::array<int, 2> a{row, column};
            const std::array<int, 2> b{row, column + 1};
            const std::array<int, 2> c{row + 1, column};
            const std::array<int, 2> d{row + 1, column + 1};
            AddCellTriangle({a, b, d}, corners, joins, rim, sheet);
            AddCellTriangle({a, d, c}, corners, joins, rim, sheet);
        }
    }
    AddVertexNormals(mesh, firstVertex, corners, sheet);
    for (const Triangle& t : sheet) {
        const Triangle vertices{corners.Vertex(t[0]), corners.Vertex(t[1]), corners.Vertex(t[2])};
        // Corners that met at one place (a pole) leave no triangle.
        if (vertices[0] == vertices[1] || vertices[1] == vertices[2] || vertices[0] == vertices[2]) continue;
        AddTriangle(mesh, vertices, cutAxis);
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
