#include "surface3d/implicitmesh.h"
#include "tests/surface3d/recordinghost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

using surface3d::AddImplicitSurface;
using surface3d::kTriangleBudget;
using surface3d::Point3;
using surface3d::SurfaceMesh;

// A gyroid-like sheet of period 1.26 in the box -2..2: some 160,000 triangles on a lattice of 100 a side.
std::optional<double> DenseSheet(const Point3& p) {
    return std::sin(5 * p.x) + std::sin(5 * p.y) + std::sin(5 * p.z);
}
constexpr std::size_t kBudget = 40'000;

std::optional<double> UnitSphere(const Point3& p) {
    return p.x * p.x + p.y * p.y + p.z * p.z - 1;
}

SurfaceMesh EmptyMeshInBox() {
    SurfaceMesh mesh;
    mesh.box = {{-2, -2, -2}, {2, 2, 2}};
    return mesh;
}

TEST(ImplicitMesh, ASurfaceTooDenseForItsLatticeIsMeshedOnACoarserOneWithinTheBudget) {
    RecordingHost host;
    SurfaceMesh mesh = EmptyMeshInBox();
    const std::optional<int> used = AddImplicitSurface(DenseSheet, 100, mesh, host, kBudget);
    ASSERT_TRUE(used.has_value());
    EXPECT_LT(*used, 100);
    EXPECT_LE(mesh.triangles.size(), kBudget);
    // coarsened no further than the budget needs
    EXPECT_GT(mesh.triangles.size(), kBudget / 2);
    // Nothing of the dropped lattice is left: every corner is a vertex of this mesh, near the sheet.
    ASSERT_EQ(mesh.normals.size(), mesh.vertices.size());
    const double step = 4.0 / (*used - 1);
    for (const auto& triangle : mesh.triangles) {
        for (const std::uint32_t corner : triangle) {
            ASSERT_LT(corner, mesh.vertices.size());
            // f changes by at most 5 per unit along an edge of the lattice
            ASSERT_LE(std::abs(*DenseSheet(mesh.vertices[corner])), 5 * step);
        }
    }
}

TEST(ImplicitMesh, ASurfaceWithinTheBudgetKeepsItsLatticeAndAStopStopsEitherWay) {
    RecordingHost host;
    SurfaceMesh sphere = EmptyMeshInBox();
    EXPECT_EQ(AddImplicitSurface(UnitSphere, 60, sphere, host, kBudget), 60);
    SurfaceMesh unbounded = EmptyMeshInBox();
    EXPECT_EQ(AddImplicitSurface(UnitSphere, 60, unbounded, host), 60);
    EXPECT_GT(sphere.triangles.size(), kBudget / 2);
    EXPECT_EQ(sphere.triangles, unbounded.triangles);
    for (const auto& source : {&UnitSphere, &DenseSheet}) {
        RecordingHost stopping;
        stopping.stopAfterStretches = 3;
        SurfaceMesh mesh = EmptyMeshInBox();
        EXPECT_EQ(AddImplicitSurface(*source, 100, mesh, stopping, kBudget), std::nullopt);
    }
}

}  // namespace
