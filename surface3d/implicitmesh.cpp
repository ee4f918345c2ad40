#include "surface3d/implicitmesh.h"

#include "surface3d/surfacehost.h"

#include <array>
#include <vector>

namespace surface3d {

namespace {

// The six tetrahedra of a cube around its diagonal 0-7; corner c is at (c & 1, c >> 1 & 1, c >> 2 & 1).
constexpr std::array<std::array<int, 4>, 6> kTetrahedra = {{
    {0, 1, 3, 7},
    {0, 3, 2, 7},
    {0, 2, 6, 7},
    {0, 6, 4, 7},
    {0, 4, 5, 7},
    {0, 5, 1, 7},
}};

struct Corner {
    Point3 at;
    double value;
};

Point3 ZeroOnEdge(const Corner& a, const Corner& b) {
    const double t = a.value / (a.value - b.value);
    return {a.at.x + t * (b.at.x - a.at.x), a.at.y + t * (b.at.y - a.at.y), a.at.z + t * (b.at.z - a.at.z)};
}

void AddPolygon(SurfaceMesh& mesh, std::initializer_list<Point3> points) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), points);
    for (std::uint32_t i = 1; i + 1 < points.size(); ++i)
        mesh.triangles.push_back({first, first + i, first + i + 1});
}

void AddTetrahedron(const std::array<Corner, 4>& corner, SurfaceMesh& mesh) {
    std::array<int, 4> inside{};
    std::array<int, 4> outside{};
    int insideCount = 0;
    int outsideCount = 0;
    for (int i = 0; i < 4; ++i) {
        if (corner[static_cast<std::size_t>(i)].value < 0)
            inside[static_cast<std::size_t>(insideCount++)] = i;
        else
            outside[static_cast<std::size_t>(outsideCount++)] = i;
    }
    const auto edge = [&](int a, int b) {
        return ZeroOnEdge(corner[static_cast<std::size_t>(a)], corner[static_cast<std::size_t>(b)]);
    };
    if (insideCount == 1) {
        AddPolygon(mesh,
                   {edge(inside[0], outside[0]), edge(inside[0], outside[1]), edge(inside[0], outside[2])});
    } else if (insideCount == 3) {
        AddPolygon(mesh,
                   {edge(outside[0], inside[0]), edge(outside[0], inside[1]), edge(outside[0], inside[2])});
    } else if (insideCount == 2) {
        // The four crossed edges, in order around the quadrilateral they bound.
        AddPolygon(mesh, {edge(inside[0], outside[0]), edge(inside[0], outside[1]),
                          edge(inside[1], outside[1]), edge(inside[1], outside[0])});
    }
}

}  // namespace

bool AddImplicitSurface(const std::function<std::optional<double>(const Point3&)>& f, int samples,
                        SurfaceMesh& mesh, SurfaceHost& host) {
    const auto n = static_cast<std::size_t>(samples);
    const auto coordinate = [&](int axis, std::size_t i) {
        const auto a = static_cast<std::size_t>(axis);
        return mesh.box.low[a] +
               (mesh.box.high[a] - mesh.box.low[a]) * static_cast<double>(i) / static_cast<double>(n - 1);
    };
    // Two layers of samples at a time: the one below and the one being sampled.
    std::vector<std::optional<double>> below(n * n);
    std::vector<std::optional<double>> above(n * n);
    for (std::size_t k = 0; k < n; ++k) {
        const double z = coordinate(2, k);
        for (std::size_t j = 0; j < n; ++j) {
            for (std::size_t i = 0; i < n; ++i)
                above[j * n + i] = f({coordinate(0, i), coordinate(1, j), z});
        }
        if (k > 0) {
            for (std::size_t j = 0; j + 1 < n; ++j) {
                for (std::size_t i = 0; i + 1 < n; ++i) {
                    std::array<std::optional<Corner>, 8> cube{};
                    for (std::size_t c = 0; c < 8; ++c) {
                        const std::size_t ci = i + (c & 1U);
                        const std::size_t cj = j + (c >> 1U & 1U);
                        const std::size_t ck = c >> 2U & 1U;
                        const std::optional<double>& value = ck ? above[cj * n + ci] : below[cj * n + ci];
                        if (value)
                            cube[c] = Corner{
                                {coordinate(0, ci), coordinate(1, cj), coordinate(2, k - 1 + ck)}, *value};
                    }
                    for (const std::array<int, 4>& tetrahedron : kTetrahedra) {
                        std::array<Corner, 4> corners{};
                        bool complete = true;
                        for (std::size_t c = 0; c < 4 && complete; ++c) {
                            const std::optional<Corner>& corner =
                                cube[static_cast<std::size_t>(tetrahedron[c])];
                            complete = corner.has_value();
                            if (complete) corners[c] = *corner;
                        }
                        if (complete) AddTetrahedron(corners, mesh);
                    }
                }
            }
        }
        std::swap(below, above);
        if (!host.RowDone(99.0 * static_cast<double>(k + 1) / static_cast<double>(n))) return false;
    }
    return true;
}

}  // namespace surface3d
