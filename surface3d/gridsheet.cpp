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
// The steps along the grid, in cells, of the differences for the surface's tangents: the largest that
// has the surface defined on both sides of the place, halving down to the last; where none has, the
// first with one side defined.
constexpr double kTangentStep = 1.0 / 8;
constexpr int kTangentHalvings = 10;
// How far in from a rim point, in cells along its side, the surface is sampled for its tangent across
// the rim.
constexpr double kRimStep = 1.0 / 1024;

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
        if (const std::optional<RimPoint> p = rim(inner[0], inner[1], outer[0], outer[1])) {
            corner = static_cast<std::uint32_t>(vertexOf_.size());
            vertexOf_.push_back(AddVertex(p->at));
            rimPlaces_.push_back(
                {{inner[0] + p->share * (outer[0] - inner[0]), inner[1] + p->share * (outer[1] - inner[1])},
                 {static_cast<double>(inner[0]), static_cast<double>(inner[1])}});
        }
        rims_.emplace(key, corner);
        return corner;
    }

    std::uint32_t Vertex(std::uint32_t corner) const { return vertexOf_[corner]; }
    std::size_t Count() const { return vertexOf_.size(); }
    bool IsRim(std::uint32_t corner) const { return corner >= samples_.points.size(); }
    bool HasRim() const { return !rimPlaces_.empty(); }
    // Where a rim corner lies on the grid (row and column, fractions), and the sample it was sought from.
    struct RimPlace {
        std::array<double, 2> at;
        std::array<double, 2> inner;
    };
    const RimPlace& RimPlaceOf(std::uint32_t corner) const {
        return rimPlaces_[corner - samples_.points.size()];
    }
    // A sample corner's place on the grid: (row, column).
    std::array<double, 2> SamplePlace(std::uint32_t corner) const {
        const auto columns = static_cast<std::size_t>(samples_.columns);
        return {static_cast<double>(corner / columns), static_cast<double>(corner % columns)};
    }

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
    std::vector<RimPlace> rimPlaces_;  // of the rim corners, in their order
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

// The surface's tangent along one index of the grid at a place where it is at `centre`.
std::optional<Point3> Tangent(const GridSurface& surface, std::array<double, 2> place, const Point3& centre,
                              int index) {
    std::optional<Point3> oneSided;
    double step = kTangentStep;
    for (int halving = 0; halving < kTangentHalvings; ++halving, step /= 2) {
        std::array<double, 2> below = place;
        std::array<double, 2> above = place;
        below[static_cast<std::size_t>(index)] -= step;
        above[static_cast<std::size_t>(index)] += step;
        const std::optional<Point3> low = surface(below[0], below[1]);
        const std::optional<Point3> high = surface(above[0], above[1]);
        if (!low && !high) continue;
        const Point3& from = low ? *low : centre;
        const Point3& to = high ? *high : centre;
        const Point3 tangent{to.x - from.x, to.y - from.y, to.z - from.z};
        if (low && high) return tangent;
        if (!oneSided) oneSided = tangent;
    }
    return oneSided;
}

// A sheet that reaches a rim takes the normals of the surface itself, from its tangents a little way
// along the grid, turned to agree with those of its triangles: towards the rim, where the surface
// stands up, the triangles turn more from one cell to the next than their normals follow, and the
// slivers at the rim have the shapes of where it cuts the cells, which shade in streaks.
void NormalsFromTheSurface(SurfaceMesh& mesh, const SheetCorners& corners, const std::vector<Triangle>& sheet,
                           const GridSurface& surface) {
    if (!corners.HasRim()) return;
    // The sheet's edge: the sides of one triangle only; along it, each rim corner's neighbours.
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> sides;
    for (const Triangle& t : sheet) {
        for (int i = 0; i < 3; ++i) {
            const std::uint32_t a = t[static_cast<std::size_t>(i)];
            const std::uint32_t b = t[static_cast<std::size_t>((i + 1) % 3)];
            ++sides[std::minmax(a, b)];
        }
    }
    std::map<std::uint32_t, std::vector<std::uint32_t>> alongRim;
    for (const auto& [side, uses] : sides) {
        if (uses != 1 || !corners.IsRim(side.first) || !corners.IsRim(side.second)) continue;
        alongRim[side.first].push_back(side.second);
        alongRim[side.second].push_back(side.first);
    }
    const auto at = [&](std::uint32_t corner) { return mesh.vertices[corners.Vertex(corner)]; };
    std::vector<std::uint32_t> all;
    for (const Triangle& t : sheet)
        all.insert(all.end(), t.begin(), t.end());
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    for (const std::uint32_t corner : all) {
        std::optional<Point3> u;
        std::optional<Point3> v;
        if (corners.IsRim(corner)) {
            // Along the rim, between its neighbours there (or from the one it has, where the rim
            // meets the grid's border), and across it, a hair's breadth inwards.
            const auto found = alongRim.find(corner);
            if (found == alongRim.end() || found->second.size() > 2) continue;
            const Point3 from = at(found->second.front());
            const Point3 to = found->second.size() == 2 ? at(found->second.back()) : at(corner);
            u = Point3{to.x - from.x, to.y - from.y, to.z - from.z};
            const SheetCorners::RimPlace& place = corners.RimPlaceOf(corner);
            const double row = place.inner[0] - place.at[0];
            const double column = place.inner[1] - place.at[1];
            const double length = std::hypot(row, column);
            if (!(length > 0)) continue;
            const Point3 rim = at(corner);
            const std::optional<Point3> in =
                surface(place.at[0] + kRimStep * row / length, place.at[1] + kRimStep * column / length);
            if (in) v = Point3{in->x - rim.x, in->y - rim.y, in->z - rim.z};
        } else {
            const std::array<double, 2> place = corners.SamplePlace(corner);
            u = Tangent(surface, place, at(corner), 0);
            if (u) v = Tangent(surface, place, at(corner), 1);
        }
        if (!u || !v) continue;
        const Point3 n{u->y * v->z - u->z * v->y, u->z * v->x - u->x * v->z, u->x * v->y - u->y * v->x};
        if (!(Dot(n, n) > 0) || !std::isfinite(Dot(n, n))) continue;
        Point3& normal = mesh.normals[corners.Vertex(corner)];
        const double turn = Dot(n, normal) < 0 ? -1 : 1;
        normal = {turn * n.x, turn * n.y, turn * n.z};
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
                  const GridRim& rim, const GridSurface& surface) {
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
    if (surface) NormalsFromTheSurface(mesh, corners, sheet, surface);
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
