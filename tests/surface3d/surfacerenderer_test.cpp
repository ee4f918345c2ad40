#include "surface3d/surfacerenderer.h"
#include "engine/scripthost.h"
#include "surface3d/meshbuilder.h"
#include "surface3d/surfacecamera.h"
#include "tests/surface3d/recordinghost.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using surface3d::Point3;
using surface3d::SurfaceCamera;
using surface3d::SurfaceMesh;
using surface3d::SurfaceRenderer;
using surface3d::SurfaceScene;

// A square sheet z = slope * y over -1..1, as two triangles, appended to `mesh`.
void AddPlane(SurfaceMesh& mesh, double slope) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (double y : {-1.0, 1.0}) {
        for (double x : {-1.0, 1.0})
            mesh.vertices.push_back({x, y, slope * y});
    }
    mesh.triangles.push_back({first, first + 1, first + 3});
    mesh.triangles.push_back({first, first + 3, first + 2});
}

QImage Render(const SurfaceMesh& mesh, const SurfaceCamera& camera = SurfaceCamera()) {
    QImage image(200, 160, QImage::Format_RGB32);
    SurfaceRenderer renderer;
    renderer.Render(image, SurfaceScene{&mesh, {}}, camera, 1);
    return image;
}

int PixelsDiffering(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    }
    return count;
}

// Pixels where `picture` shows what `mine` shows and `theirs` does not.
int PixelsWon(const QImage& picture, const QImage& mine, const QImage& theirs) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            count += p == mine.pixel(x, y) && p != theirs.pixel(x, y) ? 1 : 0;
        }
    }
    return count;
}

TEST(SurfaceRenderer, CrossingPlanesAreResolvedPerPixelWhateverTheirOrder) {
    SurfaceMesh rising;
    AddPlane(rising, 1);
    SurfaceMesh falling;
    AddPlane(falling, -1);
    SurfaceMesh both = rising;
    AddPlane(both, -1);
    SurfaceMesh bothReversed = falling;
    AddPlane(bothReversed, 1);
    for (SurfaceMesh* mesh : {&rising, &falling, &both, &bothReversed})
        mesh->box = {{-1, -1, -1}, {1, 1, 1}};

    const QImage one = Render(rising);
    const QImage other = Render(falling);
    const QImage crossing = Render(both);
    // Triangles drawn in either order give the same picture ...
    EXPECT_EQ(PixelsDiffering(crossing, Render(bothReversed)), 0);
    // ... in which each plane is in front of the other over a good part: neither hides the other whole,
    // as drawing one sheet over the other would.
    EXPECT_GT(PixelsWon(crossing, one, other), 500);
    EXPECT_GT(PixelsWon(crossing, other, one), 500);
}

TEST(SurfaceRenderer, NearerTriangleWinsAtAPixelBothCover) {
    // Two horizontal squares seen from straight above: the higher one shows, in either order.
    SurfaceCamera fromAbove;
    fromAbove.TurnAboutScreenX(65);  // undo the first view's tilt ...
    fromAbove.TurnAboutZ(35);        // ... and its turn
    for (bool highFirst : {true, false}) {
        SurfaceMesh mesh;
        mesh.box = {{-1, -1, -1}, {1, 1, 1}};
        AddPlane(mesh, 0);
        for (std::size_t i = 0; i < 4; ++i)
            mesh.vertices[i].z = highFirst ? 1 : -1;
        AddPlane(mesh, 0);
        for (std::size_t i = 4; i < 8; ++i)
            mesh.vertices[i].z = highFirst ? -1 : 1;
        const QImage picture = Render(mesh, fromAbove);
        // High is red, low is blue.
        const QColor centre = picture.pixelColor(100, 80);
        EXPECT_GT(centre.red(), centre.blue()) << highFirst;
    }
}

TEST(SurfaceRenderer, NoSurfaceIsTheBackgroundAndAMessageIsOneLineAtTheTop) {
    QImage image(160, 120, QImage::Format_ARGB32_Premultiplied);
    SurfaceRenderer renderer;
    EXPECT_TRUE(renderer.Render(image, SurfaceScene{}, SurfaceCamera(), 1));
    QImage background(160, 120, QImage::Format_ARGB32_Premultiplied);
    background.fill(SurfaceRenderer::kBackground);
    EXPECT_EQ(PixelsDiffering(image, background), 0);
    renderer.Render(image, SurfaceScene{nullptr, QStringLiteral("The formula could not be read.")},
                    SurfaceCamera(), 1);
    EXPECT_GT(PixelsDiffering(image.copy(0, 0, 160, 30), background.copy(0, 0, 160, 30)), 0);
    EXPECT_EQ(PixelsDiffering(image.copy(0, 40, 160, 80), background.copy(0, 40, 160, 80)), 0);
}

TEST(SurfaceRenderer, FarOffAndDegeneratePointsDrawNothingAndStopWhenTold) {
    SurfaceMesh mesh;
    mesh.box = {{-1, -1, -1}, {1, 1, 1}};
    mesh.vertices = {{0, 0, 0}, {1e300, 0, 0}, {0, 1e300, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    mesh.triangles = {{0, 1, 2}, {3, 4, 5}};
    QImage image(100, 100, QImage::Format_RGB32);
    SurfaceRenderer renderer;
    EXPECT_TRUE(renderer.Render(image, SurfaceScene{&mesh, {}}, SurfaceCamera(), 3));

    SurfaceMesh many;
    for (int i = 0; i < 10000; ++i)
        AddPlane(many, 0.5);
    RecordingHost host;
    host.stopAfterStretches = 1;
    EXPECT_FALSE(renderer.Render(image, SurfaceScene{&many, {}}, SurfaceCamera(), 1, &host));
    EXPECT_EQ(host.stretches, 1);
}

// Steps in brightness along rows of the surface in the middle of the picture (where no label stands):
// pixels brighter or darker than the mean of their two neighbours, as at each triangle's edge of a
// surface shaded per triangle. Smooth shading changes evenly from pixel to pixel.
int ShadingSteps(const QImage& picture) {
    int steps = 0;
    for (int y = picture.height() * 3 / 10; y < picture.height() * 7 / 10; ++y) {
        for (int x = picture.width() * 3 / 10; x < picture.width() * 7 / 10; ++x) {
            const QRgb left = picture.pixel(x - 1, y);
            const QRgb here = picture.pixel(x, y);
            const QRgb right = picture.pixel(x + 1, y);
            if (left == SurfaceRenderer::kBackground || here == SurfaceRenderer::kBackground ||
                right == SurfaceRenderer::kBackground)
                continue;
            steps += std::abs(qGray(left) - 2 * qGray(here) + qGray(right)) > 3 ? 1 : 0;
        }
    }
    return steps;
}

TEST(SurfaceRenderer, BuiltSurfacesAreShadedSmoothlyAtTheCoarsestGrid) {
    engine::SCForm engine;
    RecordingHost host;
    const struct {
        int kind;
        const char* equation;
    } cases[] = {{1, "x^2-y^2"}, {4, "x^2+y^2+z^2=1"}, {4, "(x^2+2.25y^2+z^2-1)^3-x^2z^3-0.1125y^2z^3=0"}};
    for (const auto& c : cases) {
        surface3d::SurfaceSettings settings;
        settings.SurfaceKind = c.kind;
        settings.Equation = c.equation;
        settings.GridSize = 1;
        settings.box = {{-1.5, -1.5, -1.5}, {1.5, 1.5, 1.5}};
        SurfaceMesh mesh = surface3d::BuildSurfaceMesh(settings, engine, host).mesh;
        ASSERT_FALSE(mesh.triangles.empty()) << c.equation;
        QImage picture(1000, 800, QImage::Format_RGB32);
        SurfaceRenderer renderer;
        renderer.Render(picture, SurfaceScene{&mesh, {}}, SurfaceCamera(), 1);
        const int smooth = ShadingSteps(picture);
        // The same triangles each shaded flat.
        mesh.normals.clear();
        renderer.Render(picture, SurfaceScene{&mesh, {}}, SurfaceCamera(), 1);
        const int flat = ShadingSteps(picture);
        // Outlines and folds still show as steps; the triangles' edges no longer do.
        EXPECT_LT(smooth * 5, flat) << c.equation;
    }
}

TEST(SurfaceCamera, TurnsStayRotationsAndARightDragSpinsAboutTheVertical) {
    SurfaceCamera camera;
    const Point3 up = camera.ToView({0, 0, 1});
    for (int i = 0; i < 1000; ++i)
        camera.TurnAboutZ(7.3);
    const Point3 upAfter = camera.ToView({0, 0, 1});
    EXPECT_NEAR(upAfter.x, up.x, 1e-9);
    EXPECT_NEAR(upAfter.y, up.y, 1e-9);
    EXPECT_NEAR(upAfter.z, up.z, 1e-9);
    for (int i = 0; i < 1000; ++i) {
        camera.TurnAboutScreenX(3.1);
        camera.TurnAboutScreenY(-2.7);
    }
    for (const Point3& axis : {Point3{1, 0, 0}, Point3{0, 1, 0}, Point3{0, 0, 1}}) {
        const Point3 v = camera.ToView(axis);
        EXPECT_NEAR(std::hypot(v.x, v.y, v.z), 1, 1e-12);
    }
    // A vertical drag turns about the screen's horizontal: the screen x of every point stays.
    SurfaceCamera tipped;
    const Point3 before = tipped.ToView({0.3, -0.7, 0.2});
    tipped.TurnAboutScreenX(40);
    EXPECT_NEAR(tipped.ToView({0.3, -0.7, 0.2}).x, before.x, 1e-12);
}

}  // namespace
