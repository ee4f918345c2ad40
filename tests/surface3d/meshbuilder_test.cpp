#include "surface3d/meshbuilder.h"
#include "tests/surface3d/recordinghost.h"

#include "engine/scripthost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <utility>

namespace {

using surface3d::BuildOutcome;
using surface3d::BuildResult;
using surface3d::Point3;
using surface3d::SurfaceSettings;

struct MeshBuilderTest : testing::Test {
    engine::SCForm engine;
    RecordingHost host;

    BuildResult Build(int kind, const std::string& equation,
                      const std::function<void(SurfaceSettings&)>& adjust = {}) {
        SurfaceSettings settings;
        settings.SurfaceKind = kind;
        settings.Equation = equation;
        settings.GridSize = 1;
        if (adjust) adjust(settings);
        return surface3d::BuildSurfaceMesh(settings, engine, host);
    }
};

// The vertices that triangles use.
std::vector<Point3> UsedVertices(const surface3d::SurfaceMesh& mesh) {
    std::vector<Point3> used;
    for (const auto& triangle : mesh.triangles) {
        for (std::uint32_t corner : triangle)
            used.push_back(mesh.vertices[corner]);
    }
    return used;
}

double Largest(const std::vector<Point3>& points, const std::function<double(const Point3&)>& f) {
    double largest = 0;
    for (const Point3& p : points)
        largest = std::max(largest, f(p));
    return largest;
}

TEST_F(MeshBuilderTest, GraphKindsSampleTheirFormulaAndAreCutAtTheBox) {
    struct Case {
        int kind;
        const char* equation;
        std::function<double(const Point3&)> residual;  // 0 on the surface
        int cutAxis;
    };
    const std::vector<Case> cases = {
        {1, "x*y", [](const Point3& p) { return p.z - p.x * p.y; }, 2},
        {2, "x*z", [](const Point3& p) { return p.y - p.x * p.z; }, 1},
        {3, "y*Z", [](const Point3& p) { return p.x - p.y * p.z; }, 0},
    };
    for (const Case& c : cases) {
        const BuildResult result = Build(c.kind, c.equation);
        ASSERT_EQ(result.outcome, BuildOutcome::Built) << c.kind;
        const std::vector<Point3> used = UsedVertices(result.mesh);
        ASSERT_FALSE(used.empty());
        // On the surface (a cut point lies on a chord between samples: close, not exact) ...
        EXPECT_LT(Largest(used, [&](const Point3& p) { return std::abs(c.residual(p)); }), 0.1) << c.kind;
        // ... never outside the box, and reaching its faces where the surface leaves it.
        EXPECT_LE(Largest(used, [&](const Point3& p) { return std::abs(p[c.cutAxis]); }), 2.0) << c.kind;
        EXPECT_EQ(Largest(used, [&](const Point3& p) { return p[c.cutAxis]; }), 2.0) << c.kind;
        EXPECT_EQ(Largest(used, [&](const Point3& p) { return -p[c.cutAxis]; }), 2.0) << c.kind;
    }
}

TEST_F(MeshBuilderTest, FailedSamplesLeaveHolesWithNoTriangleAcrossThem) {
    // Outside the unit disc the root fails: nothing may be drawn there, not even a triangle reaching out.
    const BuildResult result = Build(1, "sqrt(1-x^2-y^2)");
    ASSERT_EQ(result.outcome, BuildOutcome::Built);
    const std::vector<Point3> used = UsedVertices(result.mesh);
    ASSERT_GT(used.size(), 100U);
    EXPECT_LE(Largest(used, [](const Point3& p) { return p.x * p.x + p.y * p.y; }), 1.0);
    // log fails at and below 0, and 1/0 overflows: the same.
    for (const char* formula : {"log(x)", "1/(x-x)"}) {
        const BuildResult holes = Build(1, formula);
        ASSERT_EQ(holes.outcome, BuildOutcome::Built);
        for (const Point3& p : UsedVertices(holes.mesh))
            ASSERT_GT(p.x, 0.0) << formula;
    }
}

// Whether a triangle of the mesh reaches from one side of the plane x = at to the other.
bool JoinedAcross(const surface3d::SurfaceMesh& mesh, double at) {
    for (const auto& triangle : mesh.triangles) {
        bool below = false;
        bool above = false;
        for (std::uint32_t corner : triangle) {
            below = below || mesh.vertices[corner].x < at;
            above = above || mesh.vertices[corner].x > at;
        }
        if (below && above) return true;
    }
    return false;
}

TEST_F(MeshBuilderTest, PolesAndJumpsBetweenTwoSamplesAreCutNotJoined) {
    // No sample falls on the break (x = 0 lies between two samples of the coarsest grid), so both sides
    // are finite: the sheet must still not join them with a wall through the box.
    struct Case {
        const char* formula;
        double at;  // where the formula breaks
    };
    const Case cases[] = {
        {"1/x", 0}, {"1/(x-0.5)", 0.5}, {"0.05/x", 0}, {"tan(2*x)", std::atan(1.0)}, {"x/abs(x)", 0}};
    for (const Case& c : cases) {
        const BuildResult result = Build(1, c.formula);
        ASSERT_EQ(result.outcome, BuildOutcome::Built) << c.formula;
        EXPECT_GT(result.mesh.triangles.size(), 1000U) << c.formula;
        EXPECT_FALSE(JoinedAcross(result.mesh, c.at)) << c.formula;
    }
    // Steep but continuous: joined all the way through the box.
    for (const char* formula : {"40*x", "x^3*50"})
        EXPECT_TRUE(JoinedAcross(Build(1, formula).mesh, 0)) << formula;
}

TEST_F(MeshBuilderTest, ImplicitUnitSphereWithAndWithoutItsEqualsSign) {
    for (const char* equation : {"x^2+y^2+z^2=1", "x^2+y^2+z^2-1", "1=x^2+y^2+z^2"}) {
        const BuildResult result = Build(4, equation);
        ASSERT_EQ(result.outcome, BuildOutcome::Built) << equation;
        const std::vector<Point3> used = UsedVertices(result.mesh);
        ASSERT_GT(used.size(), 1000U);
        // The lattice step is 4/49; interpolated points lie within a fraction of it.
        EXPECT_LT(Largest(used, [](const Point3& p) { return std::abs(std::hypot(p.x, p.y, p.z) - 1); }),
                  0.03)
            << equation;
        EXPECT_GT(Largest(used, [](const Point3& p) { return p.z; }), 0.95);
        EXPECT_GT(Largest(used, [](const Point3& p) { return -p.x; }), 0.95);
    }
}

// How many triangles use each side (a pair of vertex indices) of the mesh.
std::map<std::pair<std::uint32_t, std::uint32_t>, int> SideUses(const surface3d::SurfaceMesh& mesh) {
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> uses;
    for (const auto& t : mesh.triangles) {
        for (std::size_t i = 0; i < 3; ++i)
            ++uses[std::minmax(t[i], t[(i + 1) % 3])];
    }
    return uses;
}

// The largest angle, in degrees, between a vertex normal and the expected one (either way round).
double WorstNormal(const surface3d::SurfaceMesh& mesh, const std::function<Point3(const Point3&)>& expected) {
    double worst = 0;
    for (const auto& t : mesh.triangles) {
        for (std::uint32_t v : t) {
            const Point3& n = mesh.normals[v];
            const Point3 e = expected(mesh.vertices[v]);
            const double cosine = std::abs(n.x * e.x + n.y * e.y + n.z * e.z) /
                                  (std::hypot(n.x, n.y, n.z) * std::hypot(e.x, e.y, e.z));
            worst = std::max(worst, std::acos(std::min(1.0, cosine)) * 180 / M_PI);
        }
    }
    return worst;
}

TEST_F(MeshBuilderTest, ImplicitSurfaceIsBuiltClosedAtTheGridChosenWithItsGradientAsNormals) {
    double coarseError = 0;
    for (const int grid : {1, 3, 6}) {
        const BuildResult result =
            Build(4, "x^2+y^2+z^2=1", [grid](SurfaceSettings& s) { s.GridSize = grid; });
        ASSERT_EQ(result.outcome, BuildOutcome::Built) << grid;
        const surface3d::SurfaceMesh& mesh = result.mesh;
        ASSERT_EQ(mesh.normals.size(), mesh.vertices.size()) << grid;
        // Closed, with no hole where blocks were left out: every side is shared by two triangles
        // (which also means neighbouring triangles share their corners).
        for (const auto& [side, uses] : SideUses(mesh))
            ASSERT_EQ(uses, 2) << grid << ": " << side.first << "-" << side.second;
        // Finer on a finer grid: the lattice step is 4/49, 4/99 and 4/199.
        const double error = Largest(UsedVertices(mesh),
                                     [](const Point3& p) { return std::abs(std::hypot(p.x, p.y, p.z) - 1); });
        if (grid == 1) coarseError = error;
        if (grid == 6) {
            EXPECT_LT(error, coarseError / 4);
        }
        EXPECT_LT(WorstNormal(mesh, [](const Point3& p) { return p; }), 3.0) << grid;
    }
    // A surface smaller than a block of the lattice and off its points is found all the same.
    const BuildResult small = Build(4, "(x-0.13)^2+(y+0.07)^2+(z-0.3)^2=0.04");
    ASSERT_FALSE(small.mesh.triangles.empty());
    for (const auto& [side, uses] : SideUses(small.mesh))
        ASSERT_EQ(uses, 2);
}

// The heart (x^2+2.25y^2+z^2-1)^3 = z^3*(x^2+0.1125y^2) is the surface u = z*cbrt(g) of u = x^2+2.25y^2+
// z^2-1 and g = x^2+0.1125y^2: its field is flat to the third degree where it crosses near z = 0, where
// differences of the lattice stray from the surface's direction (a band across the picture). The
// normals follow the surface there too: the gradient of u - z*cbrt(g) is the reference, away from the
// axis x = y = 0 where cbrt(g) has none.
TEST_F(MeshBuilderTest, ImplicitNormalsFollowTheSurfaceWhereItsFieldIsFlatAtTheCrossing) {
    const BuildResult heart = Build(4, "(x^2+2.25y^2+z^2-1)^3-x^2z^3-0.1125y^2z^3=0", [](SurfaceSettings& s) {
        s.box = {{-1.5, -1.5, -1.5}, {1.5, 1.5, 1.5}};
    });
    ASSERT_EQ(heart.outcome, BuildOutcome::Built);
    int checked = 0;
    int astray = 0;
    for (std::size_t v = 0; v < heart.mesh.vertices.size(); ++v) {
        const Point3& p = heart.mesh.vertices[v];
        const double g = p.x * p.x + 0.1125 * p.y * p.y;
        if (g < 0.05) continue;
        const double root = std::cbrt(g);
        const double along = p.z / (3 * root * root);
        const Point3 reference{2 * p.x - along * 2 * p.x, 4.5 * p.y - along * 0.225 * p.y, 2 * p.z - root};
        const Point3& n = heart.mesh.normals[v];
        const double cosine = std::abs(n.x * reference.x + n.y * reference.y + n.z * reference.z) /
                              (std::hypot(n.x, n.y, n.z) * std::hypot(reference.x, reference.y, reference.z));
        ++checked;
        if (!(cosine > std::cos(10 * M_PI / 180))) ++astray;
    }
    ASSERT_GT(checked, 5000);
    EXPECT_LT(astray, checked / 100);
}

TEST_F(MeshBuilderTest, SheetsCarryTheNormalOfTheSurfaceAtEachVertexCutOnesIncluded) {
    // z = x*y is cut at z = +-2 near the corners; its normal is (-y, -x, 1).
    const BuildResult graph = Build(1, "x*y");
    ASSERT_EQ(graph.mesh.normals.size(), graph.mesh.vertices.size());
    EXPECT_LT(WorstNormal(graph.mesh, [](const Point3& p) { return Point3{-p.y, -p.x, 1}; }), 6.0);
    // In a stretched box the normal is still the world one: z = 100*x.
    const BuildResult steep =
        Build(1, "100*x", [](SurfaceSettings& s) { s.box.low[2] = -300, s.box.high[2] = 300; });
    EXPECT_LT(WorstNormal(steep.mesh, [](const Point3&) { return Point3{-100, 0, 1}; }), 1.0);
    // A sphere in spherical coordinates: the normal points out from the centre.
    const BuildResult sphere = Build(5, "1", [](SurfaceSettings& s) {
        s.spherical = {0, 2 * M_PI, 0.1, M_PI - 0.1};
    });
    EXPECT_LT(WorstNormal(sphere.mesh, [](const Point3& p) { return p; }), 6.0);
}

// A sheet that reaches a rim where it stands up (the hemisphere at its rim, y = sqrt(x-0.3) at x = 0.3)
// carries the surface's own normals right up to the rim, not those of the cells the rim cuts, which
// strayed by up to 20 degrees and shaded in streaks. A surface without a rim keeps its triangles'.
TEST_F(MeshBuilderTest, SheetsCarryTheSurfacesNormalsUpToTheirRim) {
    struct Case {
        int kind;
        const char* equation;
        std::function<Point3(const Point3&)> normal;
    };
    const std::vector<Case> cases = {
        {1, "sqrt(1-x^2-y^2)", [](const Point3& p) { return p; }},
        {6, "u:v:sqrt(1-u^2-v^2)", [](const Point3& p) { return p; }},
        {2, "sqrt(x-0.3)",
         [](const Point3& p) {
             return Point3{-0.5, std::sqrt(std::max(0.0, p.x - 0.3)), 0};
         }},
    };
    for (const Case& c : cases) {
        for (const int grid : {1, 3}) {
            const BuildResult result = Build(c.kind, c.equation, [grid](SurfaceSettings& s) {
                s.GridSize = grid;
                s.parametric = {-1.5, 1.5, -1.5, 1.5};
            });
            ASSERT_EQ(result.outcome, BuildOutcome::Built) << c.equation;
            EXPECT_LT(WorstNormal(result.mesh, c.normal), 4.0) << c.equation << " grid " << grid;
        }
    }
}

// The sides used by one triangle only: the sheet's edge.
std::vector<std::pair<Point3, Point3>> EdgeSides(const surface3d::SurfaceMesh& mesh) {
    std::vector<std::pair<Point3, Point3>> sides;
    for (const auto& [side, uses] : SideUses(mesh)) {
        if (uses == 1) sides.emplace_back(mesh.vertices[side.first], mesh.vertices[side.second]);
    }
    return sides;
}

TEST_F(MeshBuilderTest, SheetsReachTheRimWhereTheirFormulaStopsBeingDefined) {
    struct Case {
        int kind;
        const char* equation;
        std::function<double(const Point3&)> offRim;  // 0 where the formula stops being defined
        std::function<bool(const Point3&)> onBoxFace;
    };
    const auto never = [](const Point3&) { return false; };
    const std::vector<Case> cases = {
        {1, "sqrt(1-x^2-y^2)", [](const Point3& p) { return std::abs(std::hypot(p.x, p.y) - 1); }, never},
        // y of x and z; the rim x = 0.3 lies between two samples.
        {2, "sqrt(x-0.3)", [](const Point3& p) { return std::abs(p.x - 0.3); },
         [](const Point3& p) { return p.x == 2 || std::abs(p.z) == 2; }},
        // The same hemisphere as a parametric sheet over a square larger than its disc.
        {6, "u:v:sqrt(1-u^2-v^2)", [](const Point3& p) { return std::abs(std::hypot(p.x, p.y) - 1); }, never},
    };
    for (const Case& c : cases) {
        const BuildResult result = Build(c.kind, c.equation, [](SurfaceSettings& s) {
            s.parametric = {-1.5, 1.5, -1.5, 1.5};
        });
        ASSERT_EQ(result.outcome, BuildOutcome::Built) << c.equation;
        // The sheet's edge follows the rim wherever it is not the box's.
        const auto sides = EdgeSides(result.mesh);
        ASSERT_FALSE(sides.empty()) << c.equation;
        for (const auto& [from, to] : sides) {
            for (const Point3& p : {from, to})
                ASSERT_TRUE(c.offRim(p) < 1e-6 || c.onBoxFace(p)) << c.equation << " " << p.x << "," << p.y;
        }
    }
    // The hemisphere comes down to z = 0 and covers the whole disc.
    const BuildResult hemisphere = Build(1, "sqrt(1-x^2-y^2)");
    const std::vector<Point3> used = UsedVertices(hemisphere.mesh);
    const double lowest = std::min_element(used.begin(), used.end(), [](const Point3& a, const Point3& b) {
                              return a.z < b.z;
                          })->z;
    EXPECT_GE(lowest, 0);
    EXPECT_LT(lowest, 1e-3);
    double area = 0;
    for (const auto& t : hemisphere.mesh.triangles) {
        const Point3& a = hemisphere.mesh.vertices[t[0]];
        const Point3& b = hemisphere.mesh.vertices[t[1]];
        const Point3& c = hemisphere.mesh.vertices[t[2]];
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    EXPECT_NEAR(area, M_PI, M_PI * 0.005);
}

// Points of the list that lie at one place (to 1e-9).
int SamePlaces(std::vector<Point3> points) {
    std::sort(points.begin(), points.end(), [](const Point3& a, const Point3& b) { return a.x < b.x; });
    int same = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        for (std::size_t j = i + 1; j < points.size() && points[j].x - points[i].x <= 1e-9; ++j) {
            if (std::abs(points[j].y - points[i].y) <= 1e-9 && std::abs(points[j].z - points[i].z) <= 1e-9)
                ++same;
        }
    }
    return same;
}

TEST_F(MeshBuilderTest, ClosedParametricSurfacesShareVerticesAndNormalsAlongTheirSeams) {
    struct Case {
        const char* name;
        const char* equation;
        surface3d::ParametricRanges ranges;
        std::function<Point3(const Point3&)> normal;  // empty: none to compare with
    };
    const std::vector<Case> cases = {
        {"sphere",
         "cos(u)*sin(v):sin(u)*sin(v):cos(v)",
         {0, 2 * M_PI, 0, M_PI},
         [](const Point3& p) { return p; }},
        {"torus",
         "(2+cos(v))*cos(u):(2+cos(v))*sin(u):sin(v)",
         {0, 2 * M_PI, 0, 2 * M_PI},
         [](const Point3& p) {
             const double ring = 2 / std::hypot(p.x, p.y);
             return Point3{p.x - ring * p.x, p.y - ring * p.y, p.z};
         }},
        {"strip with a half twist",
         "(1+v/2*cos(u/2))*cos(u):(1+v/2*cos(u/2))*sin(u):v/2*sin(u/2)",
         {0, 2 * M_PI, -1, 1},
         {}},
    };
    for (const Case& c : cases) {
        const BuildResult result = Build(6, c.equation, [&](SurfaceSettings& s) { s.parametric = c.ranges; });
        ASSERT_EQ(result.outcome, BuildOutcome::Built) << c.name;
        const surface3d::SurfaceMesh& mesh = result.mesh;
        EXPECT_EQ(SamePlaces(mesh.vertices), 0) << c.name;
        // Closed where the parameters wrap round: only the strip has an edge, the circle at v = +-1.
        for (const auto& [from, to] : EdgeSides(mesh)) {
            for (const Point3& p : {from, to}) {
                ASSERT_TRUE(c.normal == nullptr) << c.name;
                ASSERT_NEAR(std::hypot(std::hypot(p.x, p.y) - 1, p.z), 0.5, 1e-9) << c.name;
            }
        }
        if (c.normal) {
            EXPECT_LT(WorstNormal(mesh, c.normal), 1.0) << c.name;
        }
        // Each vertex's normal agrees with the triangles around it, across the seam too.
        for (const auto& t : mesh.triangles) {
            const Point3& a = mesh.vertices[t[0]];
            const Point3 u{mesh.vertices[t[1]].x - a.x, mesh.vertices[t[1]].y - a.y,
                           mesh.vertices[t[1]].z - a.z};
            const Point3 v{mesh.vertices[t[2]].x - a.x, mesh.vertices[t[2]].y - a.y,
                           mesh.vertices[t[2]].z - a.z};
            const Point3 face{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
            for (std::uint32_t corner : t) {
                const Point3& n = mesh.normals[corner];
                const double cosine = std::abs(n.x * face.x + n.y * face.y + n.z * face.z) /
                                      (std::hypot(n.x, n.y, n.z) * std::hypot(face.x, face.y, face.z));
                ASSERT_GT(cosine, std::cos(20 * M_PI / 180)) << c.name;
            }
        }
    }
}

TEST_F(MeshBuilderTest, ImplicitTextWithoutZIsAGraphOfZ) {
    const BuildResult result = Build(4, "x^2-y");
    ASSERT_EQ(result.outcome, BuildOutcome::Built);
    const std::vector<Point3> used = UsedVertices(result.mesh);
    ASSERT_FALSE(used.empty());
    EXPECT_LT(Largest(used, [](const Point3& p) { return std::abs(p.z - (p.x * p.x - p.y)); }), 0.1);
}

TEST_F(MeshBuilderTest, SphericalUnitSphereIsBuiltWholeInAFittedBox) {
    const BuildResult result = Build(5, "1", [](SurfaceSettings& s) {
        s.spherical = {0, 2 * M_PI, 0, M_PI};
        s.box.low = {-10, -10, -10};  // the box plays no part
    });
    ASSERT_EQ(result.outcome, BuildOutcome::Built);
    const std::vector<Point3> used = UsedVertices(result.mesh);
    EXPECT_LT(Largest(used, [](const Point3& p) { return std::abs(std::hypot(p.x, p.y, p.z) - 1); }), 1e-9);
    EXPECT_TRUE(result.mesh.trueProportions);
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(result.mesh.box.low[static_cast<std::size_t>(axis)], -1, 5e-3) << axis;
        EXPECT_NEAR(result.mesh.box.high[static_cast<std::size_t>(axis)], 1, 5e-3) << axis;
    }
    // The panel's own polar text, in editor markup.
    EXPECT_EQ(Build(5, "2*f..var..symb+q..symb").outcome, BuildOutcome::Built);
}

TEST_F(MeshBuilderTest, ParametricSurfaceNeedsThreeReadableParts) {
    const BuildResult result = Build(6, "u:u*v:u+v");
    ASSERT_EQ(result.outcome, BuildOutcome::Built);
    EXPECT_EQ(result.mesh.triangles.size(), 2U * 49 * 49);
    const std::array<double, 3> high = {2, 4, 4};
    for (std::size_t axis = 0; axis < 3; ++axis) {
        EXPECT_DOUBLE_EQ(result.mesh.box.low[axis], 0) << axis;
        EXPECT_DOUBLE_EQ(result.mesh.box.high[axis], high[axis]) << axis;
    }
    // A flat extent is widened as equal bounds are.
    const BuildResult flat = Build(6, "u:v:0");
    EXPECT_EQ(flat.mesh.box.low[2], -1);
    EXPECT_EQ(flat.mesh.box.high[2], 1);
    for (const char* bad : {"u:v", "u:v:w:1", "u:v:(", "u:v:"})
        EXPECT_EQ(Build(6, bad).outcome, BuildOutcome::Unreadable) << bad;
}

TEST_F(MeshBuilderTest, UnreadableFormulasAndUnusableBoundsBuildNothing) {
    for (int kind : {1, 2, 3, 4, 5})
        EXPECT_EQ(Build(kind, "x+*(").outcome, BuildOutcome::Unreadable) << kind;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(Build(1, "x", [&](SurfaceSettings& s) { s.box.high[2] = nan; }).outcome, BuildOutcome::NoRange);
    EXPECT_EQ(Build(4, "x=1", [&](SurfaceSettings& s) { s.box.low[1] = -INFINITY; }).outcome,
              BuildOutcome::NoRange);
    EXPECT_EQ(Build(5, "1", [&](SurfaceSettings& s) { s.spherical.phiMax = nan; }).outcome,
              BuildOutcome::NoRange);
    EXPECT_EQ(Build(6, "u:v:1", [&](SurfaceSettings& s) { s.parametric.uMin = INFINITY; }).outcome,
              BuildOutcome::NoRange);
}

TEST_F(MeshBuilderTest, ReversedBoundsAreOrderedAndEqualOnesWidened) {
    const BuildResult ordered = Build(1, "x+y", [](SurfaceSettings& s) { s.box = {{-1, 2, -2}, {1, 2, 2}}; });
    const BuildResult reversed = Build(1, "x+y", [](SurfaceSettings& s) {
        s.box = {{1, 2, -2}, {-1, 2, 2}};
    });
    ASSERT_EQ(ordered.outcome, BuildOutcome::Built);
    EXPECT_EQ(reversed.mesh.box.low, ordered.mesh.box.low);
    EXPECT_EQ(reversed.mesh.box.high, ordered.mesh.box.high);
    EXPECT_EQ(reversed.mesh.triangles.size(), ordered.mesh.triangles.size());
    EXPECT_EQ(ordered.mesh.box.low[1], 1);
    EXPECT_EQ(ordered.mesh.box.high[1], 3);
}

TEST_F(MeshBuilderTest, ReportsEveryRowBelowAHundredAndStopsWhenTold) {
    // An implicit surface reports each layer of its blocks of four cubes: 13 for 49 cubes a side.
    for (const auto& [kind, reports] : {std::pair{1, 50U}, {4, 13U}, {5, 50U}, {6, 50U}}) {
        host = RecordingHost();
        Build(kind, kind == 6 ? "u:v:1" : "1");
        ASSERT_EQ(host.percents.size(), reports) << kind;
        EXPECT_TRUE(std::is_sorted(host.percents.begin(), host.percents.end()));
        EXPECT_LT(host.percents.back(), 100);
    }
    host = RecordingHost();
    host.stopAfterRows = 3;
    EXPECT_EQ(Build(1, "x").outcome, BuildOutcome::Stopped);
    EXPECT_EQ(host.percents.size(), 3U);
}

TEST_F(MeshBuilderTest, GridSizeIsClampedToItsSixSizes) {
    const auto rows = [&](int grid) {
        host = RecordingHost();
        Build(1, "x", [grid](SurfaceSettings& s) { s.GridSize = grid; });
        return host.percents.size();
    };
    EXPECT_EQ(rows(0), 50U);
    EXPECT_EQ(rows(2), 75U);
    EXPECT_EQ(rows(9), 200U);
}

}  // namespace
