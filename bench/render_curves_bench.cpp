#include "plot/plot.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr double kRed = 255;

// Ten explicit curves of mixed formulas, as typed and as native code.
const std::array<const char*, 10> kFormulas = {
    "y=x^2/10",   "y=5*sin(x)",  "y=3*cos(2*x)", "y=x^3/50",   "y=2*sqrt(abs(x))",
    "y=exp(x/5)", "y=8/(1+x^2)", "y=abs(x)-5",   "y=tan(x/4)", "y=3*log(abs(x)+1)",
};
const std::array<std::function<double(double)>, 10> kNative = {
    [](double x) { return x * x / 10; },
    [](double x) { return 5 * std::sin(x); },
    [](double x) { return 3 * std::cos(2 * x); },
    [](double x) { return x * x * x / 50; },
    [](double x) { return 2 * std::sqrt(std::abs(x)); },
    [](double x) { return std::exp(x / 5); },
    [](double x) { return 8 / (1 + x * x); },
    [](double x) { return std::abs(x) - 5; },
    [](double x) { return std::tan(x / 4); },
    [](double x) { return 3 * std::log(std::abs(x) + 1); },
};

// The widget of every benchmark: offscreen, 800 x 600, -10..10 both ways, Quality 98.
struct BenchPlot {
    Plot plot;
    BenchPlot() {
        plot.resize(kWidth, kHeight);
        plot.setQuality(98);
    }
    void Run(benchmark::State& state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(plot.RePlot());
    }
};

void AddCurves10(Plot& plot) {
    for (int i = 0; i < 10; ++i)
        plot.AddEquation(i + 1, kFormulas[i], kRed * (i + 1));
}

// Ten curves over the default grid, axes and numbers, the view unchanged from one render to the next:
// the grid and axes layers are kept and laid over.
void BM_Curves10(benchmark::State& state) {
    BenchPlot bench;
    AddCurves10(bench.plot);
    bench.Run(state);
}
BENCHMARK(BM_Curves10)->Unit(benchmark::kMillisecond);

// The same ten curves at a view shifted by a pixel before every render, as while panning: the grid and
// axes layers are drawn anew each time.
void BM_Curves10NewView(benchmark::State& state) {
    BenchPlot bench;
    AddCurves10(bench.plot);
    double shift = 0;
    for (auto _ : state) {
        shift += 20.0 / kWidth;
        bench.plot.SetRange(-10 + shift, 10 + shift, -10, 10);
        benchmark::DoNotOptimize(bench.plot.RePlot());
    }
}
BENCHMARK(BM_Curves10NewView)->Unit(benchmark::kMillisecond);

// The baseline: the ten formulas as native code evaluated at the same samples, each curve drawn
// segment by segment with an antialiased one-pixel pen on a white picture; no grid, axes or numbers.
void BM_Direct(benchmark::State& state) {
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    const double scale = kWidth / 20.0;
    const double yScale = kHeight / 20.0;
    const double step = 2 / scale;  // Quality 98: two pixels
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < 10; ++i) {
            painter.setPen(QPen(QColor(255, 0, 0), 1));
            QPointF previous;
            for (int k = 0; - 10 + k * step <= 10; ++k) {
                const double x = -10 + k * step;
                const QPointF point(kWidth / 2.0 + x * scale, kHeight / 2.0 - kNative[i](x) * yScale);
                if (k > 0) painter.drawLine(previous, point);
                previous = point;
            }
        }
        painter.end();
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(BM_Direct)->Unit(benchmark::kMillisecond);

// An implicit circle, x^2+y^2=4: a column of roots every two pixels, joined to the previous one.
void BM_Implicit(benchmark::State& state) {
    BenchPlot bench;
    bench.plot.AddEquation(1, "x^2+y^2=4", kRed, false, zSolvedFor::SolvedImplicit);
    bench.Run(state);
}
BENCHMARK(BM_Implicit)->Unit(benchmark::kMillisecond);

// A dense implicit pattern, sin(20x)=cos(20y), at a low quality (wide steps between columns, split
// where the curve needs it) and at Quality 90: the low quality must not be the slower.
void ImplicitPattern(benchmark::State& state, std::int16_t quality) {
    BenchPlot bench;
    bench.plot.setQuality(quality);
    bench.plot.AddEquation(1, "sin(20x)=cos(20y)", kRed, false, zSolvedFor::SolvedImplicit);
    bench.Run(state);
}
void BM_ImplicitLowQuality(benchmark::State& state) {
    ImplicitPattern(state, 20);
}
BENCHMARK(BM_ImplicitLowQuality)->Unit(benchmark::kMillisecond);
void BM_ImplicitQuality90(benchmark::State& state) {
    ImplicitPattern(state, 90);
}
BENCHMARK(BM_ImplicitQuality90)->Unit(benchmark::kMillisecond);

// A polar rose, r=2*sin(3*theta), over a full turn.
void BM_Polar(benchmark::State& state) {
    BenchPlot bench;
    bench.plot.AddEquation(1, "r=2*sin(3*theta)", kRed, false, zSolvedFor::SolvedPolar);
    bench.Run(state);
}
BENCHMARK(BM_Polar)->Unit(benchmark::kMillisecond);

// Two hundred sine curves over the default grid, axes and numbers, the view unchanged.
void BM_Curves200(benchmark::State& state) {
    BenchPlot bench;
    for (int i = 1; i <= 200; ++i) {
        const QString formula = QStringLiteral("y=sin(x+%1)*%2").arg(i / 10.0).arg(i / 20.0);
        bench.plot.AddEquation(i, formula, kRed);
    }
    bench.Run(state);
}
BENCHMARK(BM_Curves200)->Unit(benchmark::kMillisecond);

// The floor for BM_Curves200: the same two hundred sines as native code at the same samples, each
// drawn as one polyline with an antialiased one-pixel pen on a white picture; no grid, axes or
// numbers.
void BM_Direct200(benchmark::State& state) {
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    const double scale = kWidth / 20.0;
    const double yScale = kHeight / 20.0;
    const double step = 2 / scale;  // Quality 98: two pixels
    QPolygonF line;
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(255, 0, 0), 1));
        for (int i = 1; i <= 200; ++i) {
            line.clear();
            for (int k = 0; - 10 + k * step <= 10; ++k) {
                const double x = -10 + k * step;
                const double y = std::sin(x + i / 10.0) * (i / 20.0);
                line << QPointF(kWidth / 2.0 + x * scale, kHeight / 2.0 - y * yScale);
            }
            painter.drawPolyline(line);
        }
        painter.end();
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(BM_Direct200)->Unit(benchmark::kMillisecond);

// The integral of x^2 from 0 to 2: the curve and its shaded area.
void BM_Integral(benchmark::State& state) {
    BenchPlot bench;
    bench.plot.AddIntegral("y=x^2", 0, 2, kRed);
    bench.plot.setShowIntegral(true);
    bench.Run(state);
}
BENCHMARK(BM_Integral)->Unit(benchmark::kMillisecond);

// A Lissajous figure, (cos(3t), sin(2t)) over a full turn.
void BM_Parametric(benchmark::State& state) {
    BenchPlot bench;
    bench.plot.AddParametric("cos(3*t)", "sin(2*t)", 0, 2 * 3.14159265358979, ParaType::Cartesian, kRed);
    bench.Run(state);
}
BENCHMARK(BM_Parametric)->Unit(benchmark::kMillisecond);

// One curve alone: an ordinary one, and curves that refine without end (jumps everywhere, a formula
// that blows up in every sampling step, a circle wound round millions of times), which stop at their
// budget of samples. Each should take no more than about twenty ordinary curves.
void OneCurve(benchmark::State& state, const QString& formula, zSolvedFor kind) {
    BenchPlot bench;
    bench.plot.AddEquation(1, formula, kRed, false, kind);
    bench.Run(state);
}
QString NestedSec(int depth) {
    QString text = QStringLiteral("x");
    for (int i = 0; i < depth; ++i)
        text = QStringLiteral("sec(") + text + QStringLiteral(")");
    return QStringLiteral("y=") + text;
}
BENCHMARK_CAPTURE(OneCurve, Ordinary, QStringLiteral("y=5*sin(x)"), zSolvedFor::SolvedForY)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OneCurve, Random, QStringLiteral("y=rnd*x"), zSolvedFor::SolvedForY)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OneCurve, Sec8, NestedSec(8), zSolvedFor::SolvedForY)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OneCurve, Sec12, NestedSec(12), zSolvedFor::SolvedForY)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OneCurve, WoundCircle, QStringLiteral("r=1;0<theta<1e8"), zSolvedFor::SolvedPolar)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OneCurve, Huge, QStringLiteral("y=1e308*x"), zSolvedFor::SolvedForY)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OneCurve, HugeImplicit, QStringLiteral("y=1e308*x"), zSolvedFor::SolvedImplicit)
    ->Unit(benchmark::kMillisecond);

// The inequality y>sin(x): the region above the curve tinted, then its dashed boundary.
void BM_Inequality(benchmark::State& state) {
    BenchPlot bench;
    bench.plot.AddInequalityEquation("y>sin(x)", kRed, 65280);
    bench.Run(state);
}
BENCHMARK(BM_Inequality)->Unit(benchmark::kMillisecond);

}  // namespace
