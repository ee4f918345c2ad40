#include "surface3d/meshbuilder.h"
#include "surface3d/surfacecamera.h"
#include "surface3d/surfacehost.h"
#include "surface3d/surfacerenderer.h"

#include "engine/scripthost.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <numeric>

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

struct GoOn : surface3d::SurfaceHost {
    bool RowDone(double) override { return true; }
    bool MayGoOn() override { return true; }
};

// The grid size of N samples per side (50: the smallest, 100: the default, 200: the largest).
int GridSizeOf(int samples) {
    return samples >= 200 ? 6 : samples >= 100 ? 3 : 1;
}

// z = sin(x)*cos(y) on -3..3, N samples per side.
surface3d::SurfaceSettings Wave(int samples) {
    surface3d::SurfaceSettings settings;
    settings.Equation = "sin(x)*cos(y)";
    settings.GridSize = GridSizeOf(samples);
    settings.box = {{-3, -3, -3}, {3, 3, 3}};
    return settings;
}

surface3d::SurfaceMesh BuiltWave(int samples) {
    engine::SCForm engine;
    GoOn host;
    return surface3d::BuildSurfaceMesh(Wave(samples), engine, host).mesh;
}

void BM_SurfaceBuild(benchmark::State& state) {
    engine::SCForm engine;
    GoOn host;
    const surface3d::SurfaceSettings settings = Wave(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(surface3d::BuildSurfaceMesh(settings, engine, host));
}
BENCHMARK(BM_SurfaceBuild)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_SurfaceRender(benchmark::State& state) {
    const surface3d::SurfaceMesh mesh = BuiltWave(static_cast<int>(state.range(0)));
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    surface3d::SurfaceRenderer renderer;
    const surface3d::SurfaceCamera camera;
    for (auto _ : state) {
        renderer.Render(image, surface3d::SurfaceScene{&mesh, {}}, camera, 1);
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(BM_SurfaceRender)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

// The same projected triangles, sorted back to front once, each filled by QPainter in a flat colour:
// the least a painter's-algorithm drawing of this mesh costs.
void BM_SurfacePolygonsDirect(benchmark::State& state) {
    const surface3d::SurfaceMesh mesh = BuiltWave(static_cast<int>(state.range(0)));
    const surface3d::SurfaceProjection projection(surface3d::SurfaceCamera(), mesh.box, false, kWidth,
                                                  kHeight, 1);
    std::vector<surface3d::Point3> screen;
    for (const surface3d::Point3& p : mesh.vertices)
        screen.push_back(projection.ToScreen(p));
    std::vector<std::size_t> order(mesh.triangles.size());
    std::iota(order.begin(), order.end(), 0);
    const auto depth = [&](std::size_t t) {
        const auto& c = mesh.triangles[t];
        return screen[c[0]].z + screen[c[1]].z + screen[c[2]].z;
    };
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return depth(a) < depth(b); });
    std::vector<std::array<QPointF, 3>> polygons;
    std::vector<QColor> colors;
    for (std::size_t t : order) {
        const auto& c = mesh.triangles[t];
        polygons.push_back({QPointF(screen[c[0]].x, screen[c[0]].y), QPointF(screen[c[1]].x, screen[c[1]].y),
                            QPointF(screen[c[2]].x, screen[c[2]].y)});
        const double level = std::clamp((mesh.vertices[c[0]].z + 3) / 6, 0.0, 1.0);
        colors.push_back(QColor::fromHsvF(static_cast<float>(2.0 / 3.0 * (1 - level)), 0.85F, 1.0F));
    }
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(surface3d::SurfaceRenderer::kBackground);
        QPainter painter(&image);
        painter.setPen(Qt::NoPen);
        for (std::size_t i = 0; i < polygons.size(); ++i) {
            painter.setBrush(colors[i]);
            painter.drawPolygon(polygons[i].data(), 3);
        }
        painter.end();
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(BM_SurfacePolygonsDirect)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

// One step of a drag: the camera turns a degree and the kept mesh is drawn again.
void BM_SurfaceRotateFrame(benchmark::State& state) {
    const surface3d::SurfaceMesh mesh = BuiltWave(static_cast<int>(state.range(0)));
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    surface3d::SurfaceRenderer renderer;
    surface3d::SurfaceCamera camera;
    for (auto _ : state) {
        camera.TurnAboutScreenY(1);
        renderer.Render(image, surface3d::SurfaceScene{&mesh, {}}, camera, 1);
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(BM_SurfaceRotateFrame)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

// An implicit surface on a grid size.
surface3d::SurfaceSettings Implicit(const char* equation, int gridSize) {
    surface3d::SurfaceSettings settings;
    settings.SurfaceKind = 4;
    settings.Equation = equation;
    settings.GridSize = gridSize;
    return settings;
}

// The unit sphere as an implicit surface in the box -2..2, with its shared vertices and normals, N
// lattice points per side (to set against BM_SurfaceBuild at the same N).
void BM_ImplicitSphere(benchmark::State& state) {
    engine::SCForm engine;
    GoOn host;
    const surface3d::SurfaceSettings settings =
        Implicit("x^2+y^2+z^2=1", GridSizeOf(static_cast<int>(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(surface3d::BuildSurfaceMesh(settings, engine, host));
}
BENCHMARK(BM_ImplicitSphere)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// A dense implicit surface, a gyroid-like sheet of period 0.31, at the largest grid in the box -N..N,
// built and drawn once as the 3D view does: the time, the triangles kept, the lattice's samples per side
// and the process's peak memory (run one case alone, e.g. --benchmark_filter=BM_DenseImplicit/10, for a
// clean peak).
void BM_DenseImplicit(benchmark::State& state) {
    engine::SCForm engine;
    GoOn host;
    surface3d::SurfaceSettings settings = Implicit("sin(20x)+sin(20y)+sin(20z)=0", 6);
    const auto half = static_cast<double>(state.range(0));
    settings.box = {{-half, -half, -half}, {half, half, half}};
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    surface3d::SurfaceRenderer renderer;
    std::size_t triangles = 0;
    int samples = 0;
    for (auto _ : state) {
        const surface3d::BuildResult built = surface3d::BuildSurfaceMesh(settings, engine, host);
        renderer.Render(image, surface3d::SurfaceScene{&built.mesh, {}}, surface3d::SurfaceCamera(), 1);
        triangles = built.mesh.triangles.size();
        samples = built.coarserSamples > 0 ? built.coarserSamples : 200;
        benchmark::DoNotOptimize(image.bits());
    }
    state.counters["triangles"] = static_cast<double>(triangles);
    state.counters["samples"] = samples;
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_DenseImplicit)->Arg(2)->Arg(10)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    // Text of the box labels needs fonts, and fonts need an application.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
