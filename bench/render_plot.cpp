#include "plot/plot.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// Background, grid, axes and numbers, rendered again for an unchanged view: the grid and axes layers
// are kept from the first renders and laid over.
void BM_RenderEmpty(benchmark::State& state) {
    Plot plot;
    plot.resize(800, 600);
    for (auto _ : state)
        benchmark::DoNotOptimize(plot.RePlot());
}
BENCHMARK(BM_RenderEmpty)->Unit(benchmark::kMillisecond);

// The same with a view shifted by a pixel at every render, as after each pan: grid and axes are
// drawn anew every time.
void BM_RenderNewView(benchmark::State& state) {
    Plot plot;
    plot.resize(800, 600);
    double shift = 0;
    for (auto _ : state) {
        shift += 0.025;
        plot.SetRange(-10 + shift, 10 + shift, -10, 10);
        benchmark::DoNotOptimize(plot.RePlot());
    }
}
BENCHMARK(BM_RenderNewView)->Unit(benchmark::kMillisecond);

void BM_RenderPoints(benchmark::State& state) {
    Plot plot;
    plot.resize(800, 600);
    for (int id = 1; id <= 300; ++id) {
        const double t = id / 300.0 * 2 * 3.14159265358979;
        plot.AddPoint(id, 8 * std::cos(3 * t), 8 * std::sin(2 * t), ParaType::Cartesian, id * 50000.0,
                      id % 2 == 0);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(plot.RePlot());
}
BENCHMARK(BM_RenderPoints)->Unit(benchmark::kMillisecond);

}  // namespace
