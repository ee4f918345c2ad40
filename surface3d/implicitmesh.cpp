#include "surface3d/implicitmesh.h"

#include "surface3d/surfacehost.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <unordered_map>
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

// Cubes per side of the blocks that are first sampled at their corners alone.
constexpr int kBlockCubes = 4;
// A block whose corners all keep one sign is left out when f stays further from 0 at them than this
// many times the most it changes across the block.
constexpr double kMargin = 2;
// Blocks looked at between two questions to the host.
constexpr int kBlocksPerStretch = 16;

using Index3 = std::array<int, 3>;

// The samples of f on the lattice, each taken the first time it is asked for.
class Lattice {
  public:
    Lattice(const std::function<std::optional<double>(const Point3&)>& f, const Box3& box, int side)
        : f_(f),
          side_(side),
          values_(static_cast<std::size_t>(side) * static_cast<std::size_t>(side) *
                      static_cast<std::size_t>(side),
                  kUnsampled) {
        for (std::size_t axis = 0; axis < 3; ++axis) {
            low_[axis] = box.low[axis];
            step_[axis] = (box.high[axis] - box.low[axis]) / (side - 1);
        }
    }

    int Side() const { return side_; }
    std::size_t Count() const { return values_.size(); }

    std::size_t Key(const Index3& i) const {
        const auto n = static_cast<std::size_t>(side_);
        return (static_cast<std::size_t>(i[2]) * n + static_cast<std::size_t>(i[1])) * n +
               static_cast<std::size_t>(i[0]);
    }

    Point3 Position(const Index3& i) const {
        return {low_[0] + step_[0] * i[0], low_[1] + step_[1] * i[1], low_[2] + step_[2] * i[2]};
    }

    std::optional<double> Value(const Index3& i) {
        float& value = values_[Key(i)];
        if (std::isnan(value)) {
            const std::optional<double> sample = f_(Position(i));
            // Only the sign and the size near 0 matter: far values are kept within a float's range.
            value = sample ? static_cast<float>(std::clamp(*sample, -kFar, kFar)) : kFailed;
        }
        if (value == kFailed) return std::nullopt;
        return value;
    }

    // f at any point, sampled afresh.
    std::optional<double> At(const Point3& p) const { return f_(p); }
    // The lattice's step along an axis, in world units.
    double Step(int axis) const { return step_[static_cast<std::size_t>(axis)]; }

    // f's gradient at a lattice point in world units: central differences, one-sided at the box's
    // faces and beside failed samples; 0 along an axis where no neighbour helps.
    Point3 Gradient(const Index3& i) {
        Point3 gradient;
        const std::optional<double> centre = Value(i);
        for (int axis = 0; axis < 3; ++axis) {
            const auto a = static_cast<std::size_t>(axis);
            Index3 below = i;
            Index3 above = i;
            std::optional<double> low = centre;
            std::optional<double> high = centre;
            if (i[a] > 0) {
                --below[a];
                low = Value(below);
            }
            if (i[a] + 1 < side_) {
                ++above[a];
                high = Value(above);
            }
            if (!low) {
                low = centre;
                below = i;
            }
            if (!high) {
                high = centre;
                above = i;
            }
            const int span = above[a] - below[a];
            if (low && high && span > 0) gradient[axis] = (*high - *low) / (span * step_[a]);
        }
        return gradient;
    }

  private:
    static constexpr float kUnsampled = std::numeric_limits<float>::quiet_NaN();
    static constexpr float kFailed = std::numeric_limits<float>::infinity();
    static constexpr double kFar = 1e30;

    const std::function<std::optional<double>(const Point3&)>& f_;
    int side_;
    std::array<double, 3> low_{};
    std::array<double, 3> step_{};
    std::vector<float> values_;
};

struct Corner {
    Index3 at;
    double value;
};

double Dot(const Point3& a, const Point3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Point3 Between(const Point3& p, const Point3& q, double t) {
    return {p.x + t * (q.x - p.x), p.y + t * (q.y - p.y), p.z + t * (q.z - p.z)};
}

// An edge is crossed plainly when the slope of f along it at its ends, on average, is at most this
// factor over the change of f across it (it is the change itself for any f of the second degree).
// Where f is steeper at the ends, it is flat at the crossing to a higher degree, as
// (x^2+2.25y^2+z^2-1)^3-x^2*z^3 is near z = 0: there the crossing and the gradient between the ends are
// no guide to the surface (a band across the picture), and both are sought on f itself.
constexpr double kPlainBend = 1.1;
// Steps of the search for the crossing along an edge.
constexpr int kCrossingSteps = 12;
// The step of the differences for the gradient at a crossing sought on f, in lattice steps.
constexpr double kGradientStep = 1.0 / 16;

// Where f crosses 0 on an edge and its gradient there, sought on f itself; `t` and `normal` are
// the plain ones to start from and to keep where f fails.
class CrossingOnF {
  public:
    explicit CrossingOnF(const Lattice& lattice) : lattice_(lattice) {}

    // The share of the way from `from` (f = fromValue) to `to` (f = toValue) where f crosses 0, by
    // regula falsi (the Illinois way), or nothing where f fails on the way.
    std::optional<double> Share(const Point3& from, const Point3& to, double fromValue,
                                double toValue) const {
        double low = 0;
        double high = 1;
        double lowValue = fromValue;
        double highValue = toValue;
        int side = 0;
        double t = 0.5;
        for (int step = 0; step < kCrossingSteps; ++step) {
            t = (low * highValue - high * lowValue) / (highValue - lowValue);
            if (!(t > low && t < high)) t = (low + high) / 2;
            const std::optional<double> value = lattice_.At(Between(from, to, t));
            if (!value) return std::nullopt;
            if (*value == 0) return t;
            if ((*value < 0) == (lowValue < 0)) {
                low = t;
                lowValue = *value;
                if (side == -1) highValue /= 2;
                side = -1;
            } else {
                high = t;
                highValue = *value;
                if (side == 1) lowValue /= 2;
                side = 1;
            }
        }
        return t;
    }

    // f's gradient at a point by central differences a sixteenth of a lattice step wide.
    std::optional<Point3> Gradient(const Point3& p) const {
        Point3 gradient;
        for (int axis = 0; axis < 3; ++axis) {
            const double h = kGradientStep * lattice_.Step(axis);
            Point3 below = p;
            Point3 above = p;
            below[axis] -= h;
            above[axis] += h;
            const std::optional<double> low = lattice_.At(below);
            const std::optional<double> high = lattice_.At(above);
            if (!low || !high) return std::nullopt;
            gradient[axis] = (*high - *low) / (2 * h);
        }
        return gradient;
    }

  private:
    const Lattice& lattice_;
};

// Triangulates cubes of the lattice into the mesh, one vertex per crossed edge.
class Mesher {
  public:
    Mesher(Lattice& lattice, SurfaceMesh& mesh) : lattice_(lattice), mesh_(mesh) {}

    // The cube whose lowest corner is `low`.
    void March(const Index3& low) {
        std::array<std::optional<Corner>, 8> cube{};
        for (std::size_t c = 0; c < cube.size(); ++c) {
            const Index3 at = {low[0] + static_cast<int>(c & 1U), low[1] + static_cast<int>(c >> 1U & 1U),
                               low[2] + static_cast<int>(c >> 2U & 1U)};
            if (const std::optional<double> value = lattice_.Value(at)) cube[c] = Corner{at, *value};
        }
        for (const std::array<int, 4>& tetrahedron : kTetrahedra) {
            std::array<Corner, 4> corners{};
            bool complete = true;
            for (std::size_t c = 0; c < 4 && complete; ++c) {
                const std::optional<Corner>& corner = cube[static_cast<std::size_t>(tetrahedron[c])];
                complete = corner.has_value();
                if (complete) corners[c] = *corner;
            }
            if (complete) AddTetrahedron(corners);
        }
    }

  private:
    std::uint32_t VertexOnEdge(const Corner& a, const Corner& b) {
        const std::size_t ka = lattice_.Key(a.at);
        const std::size_t kb = lattice_.Key(b.at);
        const std::uint64_t key =
            static_cast<std::uint64_t>(std::min(ka, kb)) * lattice_.Count() + std::max(ka, kb);
        const auto [found, added] =
            vertices_.try_emplace(key, static_cast<std::uint32_t>(mesh_.vertices.size()));
        if (!added) return found->second;
        double t = a.value / (a.value - b.value);
        const Point3 from = lattice_.Position(a.at);
        const Point3 to = lattice_.Position(b.at);
        const Point3 gradientFrom = lattice_.Gradient(a.at);
        const Point3 gradientTo = lattice_.Gradient(b.at);
        Point3 normal = Between(gradientFrom, gradientTo, t);
        const Point3 edge{to.x - from.x, to.y - from.y, to.z - from.z};
        const double change = std::abs(b.value - a.value);
        const double slope = std::abs(Dot(gradientFrom, edge) + Dot(gradientTo, edge)) / 2;
        if (!(slope <= kPlainBend * change)) {
            const CrossingOnF crossing(lattice_);
            if (const std::optional<double> share = crossing.Share(from, to, a.value, b.value)) {
                t = *share;
                if (const std::optional<Point3> gradient = crossing.Gradient(Between(from, to, t)))
                    normal = *gradient;
            }
        }
        mesh_.vertices.push_back(Between(from, to, t));
        mesh_.normals.push_back(normal);
        return found->second;
    }

    void AddTetrahedron(const std::array<Corner, 4>& corner) {
        std::array<std::size_t, 4> inside{};
        std::array<std::size_t, 4> outside{};
        std::size_t insideCount = 0;
        std::size_t outsideCount = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            if (corner[i].value < 0)
                inside[insideCount++] = i;
            else
                outside[outsideCount++] = i;
        }
        const auto edge = [&](std::size_t a, std::size_t b) { return VertexOnEdge(corner[a], corner[b]); };
        if (insideCount == 1) {
            mesh_.triangles.push_back(
                {edge(inside[0], outside[0]), edge(inside[0], outside[1]), edge(inside[0], outside[2])});
        } else if (insideCount == 3) {
            mesh_.triangles.push_back(
                {edge(outside[0], inside[0]), edge(outside[0], inside[1]), edge(outside[0], inside[2])});
        } else if (insideCount == 2) {
            // The four crossed edges, in order around the quadrilateral they bound.
            const std::uint32_t a = edge(inside[0], outside[0]);
            const std::uint32_t b = edge(inside[0], outside[1]);
            const std::uint32_t c = edge(inside[1], outside[1]);
            const std::uint32_t d = edge(inside[1], outside[0]);
            mesh_.triangles.push_back({a, b, c});
            mesh_.triangles.push_back({a, c, d});
        }
    }

    Lattice& lattice_;
    SurfaceMesh& mesh_;
    std::unordered_map<std::uint64_t, std::uint32_t> vertices_;
};

// Walks the blocks of the lattice, halving those that may hold the surface down to single cubes.
class BlockWalk {
  public:
    BlockWalk(Lattice& lattice, Mesher& mesher) : lattice_(lattice), mesher_(mesher) {}

    // The block from `low` to `high` (lattice indices, both included, at least one cube a side).
    void Visit(const Index3& low, const Index3& high) {
        if (high[0] - low[0] == 1 && high[1] - low[1] == 1 && high[2] - low[2] == 1) {
            mesher_.March(low);
            return;
        }
        if (!MayHoldSurface(low, high)) return;
        // Halves along each axis wider than one cube.
        std::array<std::array<std::array<int, 2>, 2>, 3> parts{};
        std::array<int, 3> partCount{};
        for (std::size_t a = 0; a < 3; ++a) {
            const int size = high[a] - low[a];
            if (size > 1) {
                const int middle = low[a] + size / 2;
                parts[a] = {{{low[a], middle}, {middle, high[a]}}};
                partCount[a] = 2;
            } else {
                parts[a][0] = {low[a], high[a]};
                partCount[a] = 1;
            }
        }
        for (int k = 0; k < partCount[2]; ++k) {
            for (int j = 0; j < partCount[1]; ++j) {
                for (int i = 0; i < partCount[0]; ++i) {
                    Visit({parts[0][static_cast<std::size_t>(i)][0], parts[1][static_cast<std::size_t>(j)][0],
                           parts[2][static_cast<std::size_t>(k)][0]},
                          {parts[0][static_cast<std::size_t>(i)][1], parts[1][static_cast<std::size_t>(j)][1],
                           parts[2][static_cast<std::size_t>(k)][1]});
                }
            }
        }
    }

  private:
    // Whether the block must be looked into: a corner failed, the corners change sign, or f comes
    // nearer 0 at a corner than a margin over the most it changes across the block.
    bool MayHoldSurface(const Index3& low, const Index3& high) {
        std::array<double, 8> value{};
        for (std::size_t c = 0; c < value.size(); ++c) {
            const Index3 at = {(c & 1U) ? high[0] : low[0], (c & 2U) ? high[1] : low[1],
                               (c & 4U) ? high[2] : low[2]};
            const std::optional<double> sample = lattice_.Value(at);
            if (!sample) return true;
            value[c] = *sample;
        }
        double nearest = INFINITY;
        bool negative = false;
        bool positive = false;
        for (double v : value) {
            negative = negative || v < 0;
            positive = positive || v >= 0;
            nearest = std::min(nearest, std::abs(v));
        }
        if (negative && positive) return true;
        double change = 0;
        for (std::size_t bit : {1U, 2U, 4U}) {
            double most = 0;
            for (std::size_t c = 0; c < value.size(); ++c) {
                if ((c & bit) == 0) most = std::max(most, std::abs(value[c | bit] - value[c]));
            }
            change += most;
        }
        return nearest <= kMargin * change;
    }

    Lattice& lattice_;
    Mesher& mesher_;
};

// How a walk of the lattice ended.
struct Walked {
    bool stopped = false;  // the host said no more
    // The share of the lattice's blocks walked when the triangles passed the budget; 0 when they did not.
    double overBudgetAt = 0;
};

Walked WalkLattice(const std::function<std::optional<double>(const Point3&)>& f, int samples,
                   SurfaceMesh& mesh, std::size_t budget, SurfaceHost& host) {
    Lattice lattice(f, mesh.box, samples);
    Mesher mesher(lattice, mesh);
    BlockWalk walk(lattice, mesher);
    const int cubes = samples - 1;
    const int blocks = (cubes + kBlockCubes - 1) / kBlockCubes;
    const auto span = [&](int block) {
        return std::array<int, 2>{block * kBlockCubes, std::min(cubes, (block + 1) * kBlockCubes)};
    };
    const double allBlocks = static_cast<double>(blocks) * blocks * blocks;
    int visited = 0;
    for (int k = 0; k < blocks; ++k) {
        for (int j = 0; j < blocks; ++j) {
            for (int i = 0; i < blocks; ++i) {
                const auto [x0, x1] = span(i);
                const auto [y0, y1] = span(j);
                const auto [z0, z1] = span(k);
                walk.Visit({x0, y0, z0}, {x1, y1, z1});
                ++visited;
                if (mesh.triangles.size() > budget) return {false, visited / allBlocks};
                if (visited % kBlocksPerStretch == 0 && !host.MayGoOn()) return {true, 0};
            }
        }
        if (!host.RowDone(99.0 * (k + 1) / blocks)) return {true, 0};
    }
    return {};
}

// Drops what was added to the mesh since it held `vertices` vertices and `triangles` triangles, giving
// the memory back.
void DropAddedSince(SurfaceMesh& mesh, std::size_t vertices, std::size_t triangles) {
    const auto shrunk = [](auto& items, std::size_t size) {
        items.resize(size);
        items.shrink_to_fit();
    };
    shrunk(mesh.vertices, vertices);
    shrunk(mesh.normals, std::min(vertices, mesh.normals.size()));
    shrunk(mesh.triangles, triangles);
}

// A coarser lattice than `samples` per side will be tried with this share of the triangles it is foretold
// to give below the budget, so that it fits the first time however the surface lies in the box.
constexpr double kBudgetShare = 0.8;

}  // namespace

std::optional<int> AddImplicitSurface(const std::function<std::optional<double>(const Point3&)>& f,
                                      int samples, SurfaceMesh& mesh, SurfaceHost& host, std::size_t budget) {
    const std::size_t vertices = mesh.vertices.size();
    const std::size_t triangles = mesh.triangles.size();
    while (samples >= 2) {
        const Walked walked = WalkLattice(f, samples, mesh, triangles + budget, host);
        if (walked.stopped) return std::nullopt;
        if (walked.overBudgetAt == 0) break;
        DropAddedSince(mesh, vertices, triangles);
        // The whole lattice would give the budget over the share walked; triangles grow with the square
        // of the lattice's side, so a side of sqrt(kBudgetShare * share) times this one gives kBudgetShare
        // of the budget.
        const double shrink = std::sqrt(kBudgetShare * walked.overBudgetAt);
        samples = std::min(samples - 1, 1 + static_cast<int>((samples - 1) * shrink));
    }
    return samples;
}

}  // namespace surface3d
