// The root scan (one per pixel column of an implicit curve) and the symbolic derivative.
#include <benchmark/benchmark.h>

#include "engine/derivative.h"
#include "engine/rootfinder.h"
#include "engine/scripthost.h"

namespace {

void BM_SolveEquation(benchmark::State& state) {
    engine::SCForm host;
    const engine::RootFinder finder = engine::EngineRootFinder(host);
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::SolveEquation("x^3-3*x=0", -10, 10, 0.1, finder));
}
BENCHMARK(BM_SolveEquation)->Unit(benchmark::kMicrosecond);

void BM_Derivative(benchmark::State& state) {
    engine::SCForm host;
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::Derivative("sin(x)^2*exp(-x/3)+x^3/(1+x^2)", host));
}
BENCHMARK(BM_Derivative)->Unit(benchmark::kMicrosecond);

}  // namespace
