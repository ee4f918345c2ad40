#include "surface3d/surfacecamera.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using surface3d::Box3;
using surface3d::Point3;
using surface3d::SurfaceCamera;
using surface3d::SurfaceProjection;

namespace {

constexpr int kWidth = 600;
constexpr int kHeight = 450;

// Where a point lands, from where the middle of its box lands, in pixels.
Point3 Offset(const SurfaceProjection& projection, const Box3& box, const Point3& world) {
    const Point3 at = projection.ToScreen(world);
    const Point3 middle = projection.ToScreen(
        {(box.low[0] + box.high[0]) / 2, (box.low[1] + box.high[1]) / 2, (box.low[2] + box.high[2]) / 2});
    return {at.x - middle.x, at.y - middle.y, 0};
}

struct ProportionCase {
    const char* name;
    bool trueProportions;
    std::array<double, 3> stretch;  // the part of the unit block's side each axis of the box gets
};

}  // namespace

// A box of sides 20, 5 and 2: with the cube mode (the z=f(x,y) graphs) each side fills the block's side,
// so the corner lands where the unit cube's corner lands; with true proportions (the fitted shapes,
// spheres and tori) the sides keep 20 : 5 : 2, the longest filling the block. The unit cube's axes, as
// the same camera turns them, give the expected place.
TEST(SurfaceProjection, ABoxOfUnequalSidesIsStretchedToACubeOrKeepsItsProportions) {
    const Box3 box{{-10, 0, 3}, {10, 5, 5}};
    const Box3 cube{{-1, -1, -1}, {1, 1, 1}};
    const std::array<ProportionCase, 2> cases{{
        {"cube", false, {1, 1, 1}},
        {"true proportions", true, {1, 0.25, 0.1}},
    }};
    SurfaceCamera turned;
    turned.TurnAboutScreenX(-25);
    turned.TurnAboutScreenY(40);
    for (const SurfaceCamera& camera : {SurfaceCamera(), turned}) {
        // The unit cube's half axes on the screen (alike in both modes).
        const SurfaceProjection unit(camera, cube, false, kWidth, kHeight, 1);
        const std::array<Point3, 3> axes{Offset(unit, cube, {1, 0, 0}), Offset(unit, cube, {0, 1, 0}),
                                         Offset(unit, cube, {0, 0, 1})};
        for (const ProportionCase& c : cases) {
            const SurfaceProjection projection(camera, box, c.trueProportions, kWidth, kHeight, 1);
            for (const double side : {1.0, -1.0}) {
                const Point3 corner = side > 0 ? Point3{10, 5, 5} : Point3{-10, 0, 3};
                Point3 expected;
                for (int axis = 0; axis < 3; ++axis) {
                    expected.x += side * c.stretch[axis] * axes[axis].x;
                    expected.y += side * c.stretch[axis] * axes[axis].y;
                }
                const Point3 shown = Offset(projection, box, corner);
                EXPECT_NEAR(shown.x, expected.x, 1e-6) << c.name << ", corner " << side;
                EXPECT_NEAR(shown.y, expected.y, 1e-6) << c.name << ", corner " << side;
            }
        }
    }
}
