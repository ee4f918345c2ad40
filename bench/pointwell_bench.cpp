#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <array>
#include <chrono>
#include <optional>
#include <string>

#include "engine/rootfinder.h"
#include "engine/scripthost.h"
#include "tools/analysis/functionanalysis.h"
#include "tools/analysis/resultmodel.h"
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
    plot::ViewRange Range() const override { return range_; }
    void SetRange(const plot::ViewRange& range) override { range_ = range; }
    void Clear() override {}
    void AddCurve(int, const std::string&, engine::OleColor, analysis::CurveColouring, double) override {}
    void AddPoint(int, double, double, engine::OleColor) override {}
    void RePlot() override {}

  private:
    plot::ViewRange range_;
};

class NullList : public analysis::ResultList {
  public:
    void Clear() override {}
    void AddRow(analysis::RowIcon, const std::string& text) override { benchmark::DoNotOptimize(text); }
    void SetSummary(const std::string&, const std::string&) override {}
};

// The three analyses through the core: four scans (f, f' twice, f'') with their rows.
void BM_PointwellFull(benchmark::State& state) {
    engine::SCForm host{engine::MathFunctions::MemberSet::Program};
    analysis::ScanYield yield;
    NullGraph graph;
    NullList list;
    analysis::RangeTexts range;
    const analysis::AnalysisInput input{Function(state), false, false};
    for (auto _ : state) {
        // As the window does: a core for each run.
        analysis::FunctionAnalysis core(graph, list, range, host, [&yield] { return yield(); });
        range = {};
        core.Intercepts(input);
        core.IncreaseDecrease(input);
        range = {};
        core.Concavity(input);
    }
}
BENCHMARK(BM_PointwellFull)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// Keeps the rows as the window's list does, and when the first one came.
class StoringList : public analysis::ResultList {
  public:
    using Clock = std::chrono::steady_clock;

    void Clear() override { model.Clear(); }
    void AddRow(analysis::RowIcon icon, const std::string& text) override {
        if (!first) first = Clock::now();
        model.Append({{icon, text}});
    }
    void SetSummary(const std::string&, const std::string&) override {}

    analysis::ResultModel model;
    std::optional<Clock::time_point> first;
};

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// The increase and decrease analysis over the widest range it takes (two million steps), rows kept as the
// window keeps them: the time to its first row, its rows and the process's peak memory (run one case at
// a time for a clean peak).
void BM_WideRange(benchmark::State& state) {
    struct WideCase {
        const char* formula;
        const char* from;
        const char* to;
    };
    constexpr std::array<WideCase, 2> kCases = {
        {{"sin(x)", "-10000", "10000"}, {"sin(x)*x", "-10000", "10000"}}};
    const WideCase& wide = kCases.at(static_cast<std::size_t>(state.range(0)));
    engine::SCForm host{engine::MathFunctions::MemberSet::Program};
    analysis::ScanYield yield;
    NullGraph graph;
    StoringList list;
    analysis::RangeTexts range;
    analysis::FunctionAnalysis core(graph, list, range, host, [&yield] { return yield(); });
    double firstRow = 0;
    for (auto _ : state) {
        range = {wide.from, wide.to, "-10", "10"};
        list.first.reset();
        const auto start = StoringList::Clock::now();
        core.IncreaseDecrease({wide.formula, false, false});
        if (list.first) firstRow = std::chrono::duration<double>(*list.first - start).count();
    }
    state.SetLabel(std::string(wide.formula) + " over " + wide.from + ".." + wide.to);
    state.counters["first_row_s"] = firstRow;
    state.counters["rows"] = list.model.rowCount();
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_WideRange)->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kSecond);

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
