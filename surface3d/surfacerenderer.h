#pragma once

#include "surface3d/surfacecamera.h"
#include "surface3d/surfacemesh.h"

#include <QImage>
#include <QString>

#include <array>
#include <vector>

namespace surface3d {

class SurfaceHost;

// What one picture shows: the surface in its labelled box (none: the background only), and a line of
// text over it when not empty.
struct SurfaceScene {
    const SurfaceMesh* mesh = nullptr;
    QString message;
};

// Draws surfaces with a depth buffer: every triangle is filled pixel by pixel and a pixel is kept only
// where it is nearer than what is there, so crossing sheets and long thin triangles come out right.
// The surface is coloured by height, blue low to red high, and shaded by the angle it makes with the
// light (both sides lit), each vertex by its normal and smoothly in between, on a dark background. The
// box edges are depth-tested lines; ticks, round numbers and axis names stand beside three of them and
// are left out where their edge is hidden. Keeps its buffers from one picture to the next.
class SurfaceRenderer {
  public:
    // Draws the scene over the whole image (made RGB32 if it is of another format). Returns false,
    // leaving the image unfinished, when `host` said to stop.
    bool Render(QImage& image, const SurfaceScene& scene, const SurfaceCamera& camera, double zoom,
                SurfaceHost* host = nullptr);

    static constexpr QRgb kBackground = 0xFF15171E;

    // A vertex's height as a place in the colour palette (0..255) and the light it takes, blended
    // across a triangle.
    struct VertexShade {
        float level;
        float light;
    };

  private:
    struct ScreenPoint {
        float x, y, depth;
        bool usable;
    };

    void ShadeVertices(const SurfaceMesh& mesh, const SurfaceProjection& projection);
    void FillTriangles(QImage& image, const SurfaceMesh& mesh, SurfaceHost* host, bool& going);
    void DrawBoxEdges(QImage& image, const SurfaceProjection& projection, const Box3& box);
    void DepthTestedLine(QImage& image, const Point3& from, const Point3& to, QRgb color);

    std::vector<float> depth_;
    float scaleDepth_ = 1;  // pixels per unit of depth
    std::vector<ScreenPoint> screen_;
    std::vector<VertexShade> shades_;  // per vertex, for a mesh with normals
};

}  // namespace surface3d
