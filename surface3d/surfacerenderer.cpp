#include "surface3d/surfacerenderer.h"

#include "surface3d/boxlabels.h"
#include "surface3d/surfacehost.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace surface3d {

namespace {

// Screen coordinates beyond this many pixels are as good as infinite: such a point draws nothing.
constexpr float kFarPixel = 1e6F;
// Triangles drawn between two questions to the host.
constexpr std::size_t kTrianglesPerStretch = 8192;
constexpr QRgb kEdgeColor = 0xFF9AA0AE;
// How far (in block units) a box edge may lie behind the surface and still show: an edge at the
// surface's own border is not hidden by that border.
constexpr float kEdgeBias = 0.02F;

// The height colours, blue (low) through cyan, green and yellow to red (high).
const std::array<std::array<float, 3>, 256>& HeightPalette() {
    static const std::array<std::array<float, 3>, 256> palette = [] {
        std::array<std::array<float, 3>, 256> colors{};
        for (std::size_t i = 0; i < colors.size(); ++i) {
            const QColor c = QColor::fromHsvF(static_cast<float>(2.0 / 3.0 * (1.0 - i / 255.0)), 0.85F, 1.0F);
            colors[i] = {static_cast<float>(c.redF()), static_cast<float>(c.greenF()),
                         static_cast<float>(c.blueF())};
        }
        return colors;
    }();
    return palette;
}

// The light falls from over the viewer's left shoulder; both sides of a triangle take it.
constexpr std::array<float, 3> kLight = {-0.3F, 0.45F, 0.84F};
constexpr float kAmbient = 0.22F;

using VertexShade = SurfaceRenderer::VertexShade;

// The height's place in the palette (0..255) of a z value of the box.
float PaletteLevel(double z, const Box3& box) {
    const double span = box.high[2] - box.low[2];
    return static_cast<float>((span > 0 ? std::clamp((z - box.low[2]) / span, 0.0, 1.0) : 0.5) * 255.0);
}

// The colour at a point of a triangle from its corners' shades and the point's weights: the height is
// blended and then looked up, so that the colours stay those of the palette across large triangles.
QRgb Blend(const std::array<VertexShade, 3>& shade, float w0, float w1, float w2) {
    const float level = w0 * shade[0].level + w1 * shade[1].level + w2 * shade[2].level;
    const float light = w0 * shade[0].light + w1 * shade[1].light + w2 * shade[2].light;
    const auto& color = HeightPalette()[static_cast<std::size_t>(std::clamp(level + 0.5F, 0.0F, 255.0F))];
    const auto channel = [&](std::size_t i) {
        return static_cast<int>(std::clamp(color[i] * light, 0.0F, 1.0F) * 255.0F + 0.5F);
    };
    return qRgb(channel(0), channel(1), channel(2));
}

float EdgeFunction(float ax, float ay, float bx, float by, float px, float py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

}  // namespace

bool SurfaceRenderer::Render(QImage& image, const SurfaceScene& scene, const SurfaceCamera& camera,
                             double zoom, SurfaceHost* host) {
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32_Premultiplied &&
        image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
    image.fill(kBackground);
    const int width = image.width();
    const int height = image.height();
    if (width <= 0 || height <= 0) return true;
    bool going = true;
    if (scene.mesh != nullptr) {
        const SurfaceMesh& mesh = *scene.mesh;
        const SurfaceProjection projection(camera, mesh.box, mesh.trueProportions, width, height, zoom);
        depth_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), -INFINITY);
        screen_.resize(mesh.vertices.size());
        for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
            const Point3 p = projection.ToScreen(mesh.vertices[i]);
            const bool usable = std::abs(p.x) < kFarPixel && std::abs(p.y) < kFarPixel && std::isfinite(p.z);
            screen_[i] = {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z), usable};
        }
        scaleDepth_ = static_cast<float>(projection.PixelsPerUnit());
        ShadeVertices(mesh, projection);
        FillTriangles(image, mesh, host, going);
        if (!going) return false;
        DrawBoxEdges(image, projection, mesh.box);
        // A tick is hidden where its edge is.
        const auto seen = [this, width, height](const Point3& p) {
            const double px = std::floor(p.x);
            const double py = std::floor(p.y);
            if (!(px >= 0 && py >= 0 && px < width && py < height)) return true;
            const std::size_t at =
                static_cast<std::size_t>(py) * static_cast<std::size_t>(width) + static_cast<std::size_t>(px);
            return static_cast<float>(p.z) + kEdgeBias >= depth_[at];
        };
        QPainter painter(&image);
        PaintBoxLabels(painter, projection, mesh.box, image.size(), seen);
    }
    if (!scene.message.isEmpty()) {
        QPainter painter(&image);
        painter.setPen(QColor(230, 232, 238));
        painter.drawText(QRect(0, 8, width, height - 8), Qt::AlignHCenter | Qt::AlignTop, scene.message);
    }
    return true;
}

// The shade of each vertex: its height, and the light it takes across its normal (both sides alike). A
// mesh without normals is shaded per triangle, in FillTriangles.
void SurfaceRenderer::ShadeVertices(const SurfaceMesh& mesh, const SurfaceProjection& projection) {
    shades_.clear();
    if (mesh.normals.size() != mesh.vertices.size()) return;
    shades_.resize(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Point3 n = projection.NormalToView(mesh.normals[i]);
        const double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        // A vertex without a usable normal (a point where the gradient vanishes) takes full light.
        const double lambert = length > 0 && std::isfinite(length)
                                   ? std::abs(n.x * kLight[0] + n.y * kLight[1] + n.z * kLight[2]) / length
                                   : 1.0;
        shades_[i] = {PaletteLevel(mesh.vertices[i].z, mesh.box),
                      static_cast<float>(kAmbient + (1 - kAmbient) * lambert)};
    }
}

void SurfaceRenderer::FillTriangles(QImage& image, const SurfaceMesh& mesh, SurfaceHost* host, bool& going) {
    const int width = image.width();
    const int height = image.height();
    const float depthPixels = scaleDepth_;
    const bool smooth = !shades_.empty();
    auto* const bits = reinterpret_cast<QRgb*>(image.bits());
    const auto stride = static_cast<std::size_t>(image.bytesPerLine() / 4);
    for (std::size_t t = 0; t < mesh.triangles.size(); ++t) {
        if (host != nullptr && t % kTrianglesPerStretch == kTrianglesPerStretch - 1 && !host->MayGoOn()) {
            going = false;
            return;
        }
        const auto& corners = mesh.triangles[t];
        const ScreenPoint& a = screen_[corners[0]];
        const ScreenPoint& b = screen_[corners[1]];
        const ScreenPoint& c = screen_[corners[2]];
        if (!a.usable || !b.usable || !c.usable) continue;
        const float area = EdgeFunction(a.x, a.y, b.x, b.y, c.x, c.y);
        if (area == 0 || !std::isfinite(area)) continue;
        std::array<VertexShade, 3> shade{};
        if (smooth) {
            shade = {shades_[corners[0]], shades_[corners[1]], shades_[corners[2]]};
        } else {
            // The normal in view space, the screen's y axis turned up and depth in pixels.
            const float ux = b.x - a.x, uy = a.y - b.y, uz = (b.depth - a.depth) * depthPixels;
            const float vx = c.x - a.x, vy = a.y - c.y, vz = (c.depth - a.depth) * depthPixels;
            const float nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
            const float length = std::sqrt(nx * nx + ny * ny + nz * nz);
            if (!(length > 0)) continue;
            const float lambert = std::abs(nx * kLight[0] + ny * kLight[1] + nz * kLight[2]) / length;
            const double centreZ =
                (mesh.vertices[corners[0]].z + mesh.vertices[corners[1]].z + mesh.vertices[corners[2]].z) / 3;
            const VertexShade flat{PaletteLevel(centreZ, mesh.box), kAmbient + (1 - kAmbient) * lambert};
            shade = {flat, flat, flat};
        }

        const int left = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
        const int right = std::min(width - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
        const int top = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
        const int bottom = std::min(height - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
        if (left > right || top > bottom) continue;
        const float inverseArea = 1.0F / area;
        // The weights of a and b change by these per pixel to the right.
        const float stepA = (b.y - c.y) * inverseArea;
        const float stepB = (c.y - a.y) * inverseArea;
        const float startX = static_cast<float>(left) + 0.5F;
        for (int py = top; py <= bottom; ++py) {
            const float sy = static_cast<float>(py) + 0.5F;
            QRgb* line = bits + static_cast<std::size_t>(py) * stride;
            float* depthLine = depth_.data() + static_cast<std::size_t>(py) * static_cast<std::size_t>(width);
            float w0 = EdgeFunction(b.x, b.y, c.x, c.y, startX, sy) * inverseArea;
            float w1 = EdgeFunction(c.x, c.y, a.x, a.y, startX, sy) * inverseArea;
            for (int px = left; px <= right; ++px, w0 += stepA, w1 += stepB) {
                const float w2 = 1.0F - w0 - w1;
                if (w0 < 0 || w1 < 0 || w2 < 0) continue;
                const float z = w0 * a.depth + w1 * b.depth + w2 * c.depth;
                if (z > depthLine[px]) {
                    depthLine[px] = z;
                    line[px] = Blend(shade, w0, w1, w2);
                }
            }
        }
    }
}

void SurfaceRenderer::DrawBoxEdges(QImage& image, const SurfaceProjection& projection, const Box3& box) {
    std::array<Point3, 8> corners{};
    for (std::size_t c = 0; c < corners.size(); ++c) {
        corners[c] =
            projection.ToScreen({(c & 1U) ? box.high[0] : box.low[0], (c & 2U) ? box.high[1] : box.low[1],
                                 (c & 4U) ? box.high[2] : box.low[2]});
    }
    for (std::size_t c = 0; c < corners.size(); ++c) {
        for (std::size_t bit : {1U, 2U, 4U}) {
            if ((c & bit) == 0) DepthTestedLine(image, corners[c], corners[c | bit], kEdgeColor);
        }
    }
}

void SurfaceRenderer::DepthTestedLine(QImage& image, const Point3& from, const Point3& to, QRgb color) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::max(std::abs(dx), std::abs(dy));
    if (!std::isfinite(length) || length > kFarPixel) return;
    const int steps = std::max(1, static_cast<int>(std::ceil(length)));
    const int width = image.width();
    const int height = image.height();
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const int px = static_cast<int>(std::floor(from.x + t * dx));
        const int py = static_cast<int>(std::floor(from.y + t * dy));
        if (px < 0 || py < 0 || px >= width || py >= height) continue;
        const auto z = static_cast<float>(from.z + t * (to.z - from.z));
        float& kept = depth_[static_cast<std::size_t>(py) * static_cast<std::size_t>(width) +
                             static_cast<std::size_t>(px)];
        if (z + kEdgeBias >= kept) reinterpret_cast<QRgb*>(image.scanLine(py))[px] = color;
    }
}

}  // namespace surface3d
