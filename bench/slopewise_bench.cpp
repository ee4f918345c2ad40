// The chain of derivatives up to order 20 that Slopewise computes on every edit, for nine formulas,
// beside one derivative of the engine as the yardstick (a chain should stay within 1000 of it), and the
// time to reach order 20 for the formulas whose texts grow fastest.
// Counters: the order reached and the text length of each order (len01 to len20).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <string>

#include "engine/derivative.h"
#include "engine/normalize.h"
#include "tools/solvers/slopewise/derivativechain.h"

namespace {

constexpr std::array<const char*, 9> kFormulas = {
    "x^5-3*x^2",     "sin(x)", "x^2*sin(x)", "x*exp(x)",  "sqrt(x)",
    "sin(x)*cos(x)", "tan(x)", "ln(x)",      "1/(1+x^2)",
};

void BM_Derivative(benchmark::State& state) {
    engine::SCForm host(engine::MathFunctions::MemberSet::Program);
    engine::DerivativeOptions options;
    options.normalizer = &engine::ToolNormalizer();
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::DerivativeOf("sin(x)^2*exp(-x/3)+x^3/(1+x^2)", host, options));
    }
}
BENCHMARK(BM_Derivative)->Unit(benchmark::kMicrosecond);

// The chain of derivatives of a formula up to the highest order, timed; the label names the formula.
slopewise::DerivativeChain TimeChain(benchmark::State& state, const char* formula) {
    state.SetLabel(formula);
    engine::SCForm host(engine::MathFunctions::MemberSet::Program);
    slopewise::DerivativeChain chain;
    for (auto _ : state) {
        chain = slopewise::DeriveChain(formula, slopewise::kHighestOrder, host);
        benchmark::DoNotOptimize(chain.orders.data());
    }
    state.counters["order"] = static_cast<double>(chain.orders.size());
    return chain;
}

void BM_DerivativeChain(benchmark::State& state) {
    const slopewise::DerivativeChain chain =
        TimeChain(state, kFormulas[static_cast<std::size_t>(state.range(0))]);
    for (std::size_t k = 0; k < chain.orders.size(); ++k) {
        const std::string order = std::to_string(k + 1);
        state.counters["len" + std::string(2 - std::min<std::size_t>(order.size(), 2), '0') + order] =
            static_cast<double>(chain.orders[k].size());
    }
}
BENCHMARK(BM_DerivativeChain)->DenseRange(0, kFormulas.size() - 1)->Unit(benchmark::kMillisecond);

// Formulas whose texts grow fastest between orders: each must reach order 20 (counter "order").
constexpr std::array<const char*, 6> kOrder20Formulas = {
    "x^x", "sin(x)*e^x", "tan(x)", "ln(x)", "1/(1+x^2)", "(x^2+1)/(x-1)+sin(2*x)*cos(3*x)",
};

void BM_Order20(benchmark::State& state) {
    const slopewise::DerivativeChain chain =
        TimeChain(state, kOrder20Formulas[static_cast<std::size_t>(state.range(0))]);
    state.counters["len20"] = chain.orders.empty() ? 0.0 : static_cast<double>(chain.orders.back().size());
}
BENCHMARK(BM_Order20)->DenseRange(0, kOrder20Formulas.size() - 1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
