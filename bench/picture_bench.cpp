// The PNG encoder's settings on an everyday graph: the time to encode its picture and the size of the
// file, against the time to draw it. The counter "bytes" is the size of one file.
#include "plot/plot.h"

#include <QBuffer>
#include <QImageWriter>

#include <benchmark/benchmark.h>

namespace {

// An 800 x 600 graph with a few curves, as the export saves it.
void AddCurves(Plot& plot) {
    plot.resize(800, 600);
    plot.AddEquation(1, QStringLiteral("y=sin(5x)"), 255);
    plot.AddEquation(2, QStringLiteral("y=x^2/4-3"), 65280);
    plot.AddEquation(3, QStringLiteral("y=1/(x-1)"), 16711680, true);
    plot.AddEquation(4, QStringLiteral("x^2+y^2=25"), 8421504, false, zSolvedFor::SolvedImplicit);
}

const QImage& Picture() {
    static const QImage picture = [] {
        Plot plot;
        AddCurves(plot);
        plot.RePlot();
        return plot.Picture();
    }();
    return picture;
}

void BM_DrawForPicture(benchmark::State& state) {
    Plot plot;
    AddCurves(plot);
    for (auto _ : state)
        benchmark::DoNotOptimize(plot.RePlot());
}
BENCHMARK(BM_DrawForPicture)->Unit(benchmark::kMillisecond);

// The argument is the writer's quality: -1 is Qt's default, 0 the strongest compression, 90 and above
// none.
void BM_EncodePng(benchmark::State& state) {
    const QImage& picture = Picture();
    qint64 bytes = 0;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        writer.setQuality(static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(writer.write(picture));
        bytes = buffer.size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodePng)
    ->Arg(-1)
    ->Arg(0)
    ->Arg(20)
    ->Arg(40)
    ->Arg(50)
    ->Arg(60)
    ->Arg(70)
    ->Arg(80)
    ->Arg(90)
    ->Unit(benchmark::kMillisecond);

}  // namespace
