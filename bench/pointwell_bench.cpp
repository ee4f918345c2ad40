#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "engine/rootfinder.h"
#include "engine/scripthost.h"
#include "tools/analysis/functionanalysis.h"
#include "tools/analysis/scanyield.h"

namespace {

constexpr std::array<const char*, 4> kFunctions = {"x^4-5*x^2+4", "sin(x)*exp(-x/5)", "1/(x^2-1)",
                                                   "ln(x^2+1)-1"};
constexpr double kFrom = -10;
constexpr double kTo = 10;
constexpr double kStep = 0.01;

const char* Function(const benchmark::State& state) {
    return kFunctions.at(static_cast<std::size_t>(state.range(0)));
}

// The structured scan with the tools' rules and the window's hook (no events pending).
void BM_ToolScan(benchmark::State& state) {
    engine::SCForm host{engine::MathFunctions::MemberSet::Program};
    analysis::ScanYield yield;
    const engine::RootScanOptions options = engine::ToolRootScan([&yield] { return yield(); });
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::ScanRoots(Function(state), kFrom, kTo, kStep, host, options));
    }
}
BENCHMARK(BM_ToolScan)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The engine's own scan of the same text, as the main program runs it.
void BM_EngineScan(benchmark::State& state) {
    engine::SCForm host{engine::MathFunctions::MemberSet::Program};
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::FindRoots(Function(state), kFrom, kTo, kStep, host));
    }
}
BENCHMARK(BM_EngineScan)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

class NullGraph : public analysis::AnalysisGraph {
  public:
    analysis::GraphRange Range() const override { return range_; }
    void SetRange(const analysis::GraphRange& range) override { range_ = range; }
    void Clear() override {}
    void AddCurve(int, const std::string&, engine::OleColor, analysis::CurveColouring) override {}
    void AddPoint(int, double, double, engine::OleColor) override {}
    void RePlot() override {}

  private:
    analysis::GraphRange range_;
};

class NullList : public analysis::ResultList {
  public:
    void Clear() override {}
    void SetRow(int, analysis::RowIcon, const std::string& text) override { benchmark::DoNotOptimize(text); }
    void SetSummary(const std::string&, const std::string&) override {}
};

// The three analyses through the core: four scans (f, f' twice, f'') with their rows.
void BM_PointwellFull(benchmark::State& state) {
    engine::SCForm host{engine::MathFunctions::MemberSet::Program};
    analysis::ScanYield yield;
    NullGraph graph;
    NullList list;
    analysis::RangeTexts range;
    analysis::FunctionAnalysis core(graph, list, range, host, [&yield] { return yield(); });
    const analysis::AnalysisInput input{Function(state), false, false};
    for (auto _ : state) {
        range = {};
        core.Intercepts(input);
        core.IncreaseDecrease(input);
        range = {};
        core.Concavity(input);
    }
}
BENCHMARK(BM_PointwellFull)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace

// The hook runs the event loop of an application object.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
