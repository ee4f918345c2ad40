// One Evaluate of Areamark's integral, as the Evaluate button runs it: ordinary integrands (each must
// answer within 50 ms), hard ones (oscillating over a long range, a long tail, a narrow peak, fast
// growth, a pole and a divergent integral), which show what the rule spends before it answers or gives
// up, and integrands without a value at an end or a node (each must answer within 200 ms).
// The label names the integrand and its bounds; the counter "shown" is 1 for a number, 0 for "Fail!".
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "tools/solvers/areamark/simpsonintegral.h"

namespace {

struct Integral {
    const char* integrand;
    const char* lower;
    const char* upper;
};

constexpr std::array<Integral, 7> kOrdinary = {{
    {"x^2", "0", "1"},
    {"sin(x)", "0", "pi"},
    {"exp(x)", "0", "1"},
    {"sqrt(1-x^2)", "-1", "1"},
    {"x^3-6*x^2+9*x+1", "0", "4"},
    {"1/(1+x^2)", "-10", "10"},
    {"sin(x)*exp(-x/5)", "0", "20"},
}};

constexpr std::array<Integral, 6> kHard = {{
    {"sin(x)", "0", "1000"},
    {"exp(-100000*(x-0.123)^2)", "0", "1000"},
    {"x*exp(-x)", "0", "100000"},
    {"exp(x)", "0", "100"},
    {"tan(x)", "0", "2"},
    {"1/x", "-1", "1"},
}};

constexpr std::array<Integral, 5> kSingular = {{
    {"1/sqrt(x)", "0", "1"},
    {"ln(x)", "0", "1"},
    {"ln(x)^2", "0", "1"},
    {"1/sqrt(1-x^2)", "-1", "1"},
    {"sin(x)/x", "0", "10"},
}};

void Evaluate(benchmark::State& state, const Integral& integral) {
    state.SetLabel(std::string(integral.integrand) + " from " + integral.lower + " to " + integral.upper);
    areamark::SimpsonIntegral simpson;
    std::string shown;
    for (auto _ : state) {
        shown = simpson.Evaluate(integral.integrand, integral.upper, integral.lower);
        benchmark::DoNotOptimize(shown.data());
    }
    state.counters["shown"] = shown == areamark::kFailText ? 0 : 1;
}

void BM_OrdinaryIntegral(benchmark::State& state) {
    Evaluate(state, kOrdinary[static_cast<std::size_t>(state.range(0))]);
}
BENCHMARK(BM_OrdinaryIntegral)->DenseRange(0, kOrdinary.size() - 1)->Unit(benchmark::kMillisecond);

void BM_HardIntegral(benchmark::State& state) {
    Evaluate(state, kHard[static_cast<std::size_t>(state.range(0))]);
}
BENCHMARK(BM_HardIntegral)->DenseRange(0, kHard.size() - 1)->Unit(benchmark::kMillisecond);

void BM_SingularIntegral(benchmark::State& state) {
    Evaluate(state, kSingular[static_cast<std::size_t>(state.range(0))]);
}
BENCHMARK(BM_SingularIntegral)->DenseRange(0, kSingular.size() - 1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
