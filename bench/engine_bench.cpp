// The engine against muparser and native code: each formula over 1000 values of x in [-10, 10].
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/compiler.h"
#include "engine/mathfunctions.h"
#include "engine/program.h"
#include "engine/scriptengine.h"
#include "engine/scripthost.h"
#include "engine/symboltable.h"

namespace {

// Each benchmark's range argument, 0 to 4, picks one of these formulas by index.
constexpr std::array<const char*, 5> kFormulas = {
    "sin(x)*cos(x)+x^2", "sqrt(abs(x))/(1+x^2)", "exp(-x^2/2)*sin(5*x)", "3*x^3-2*x^2+x-7", "1/x",
};

// Hand-written versions of kFormulas in the same order; the default case is formula 4, 1/x.
double Native(int formula, double x) {
    switch (formula) {
        case 0:
            return std::sin(x) * std::cos(x) + x * x;
        case 1:
            return std::sqrt(std::fabs(x)) / (1 + x * x);
        case 2:
            return std::exp(-x * x / 2) * std::sin(5 * x);
        case 3:
            return 3 * x * x * x - 2 * x * x + x - 7;
        default:
            return 1 / x;
    }
}

// The midpoints of 1000 equal cells 0.02 wide: i=0 gives -9.99 and i=999 gives 9.99. Reaching 0
// would need i+0.5=500, so x is never 0 and 1/x never divides by zero. The vector is built once
// and shared by all benchmarks.
const std::vector<double>& Samples() {
    static const std::vector<double> samples = [] {
        std::vector<double> xs;
        for (int i = 0; i < 1000; ++i)
            xs.push_back(-10.0 + 20.0 * (i + 0.5) / 1000.0);
        return xs;
    }();
    return samples;
}

void BM_Program(benchmark::State& state) {
    // Declared before the engine, so it outlives the MathFunctions object that holds its address.
    bool flag = false;
    engine::ScriptEngine engine;
    engine.AddObject("Math", std::make_shared<engine::MathFunctions>(&flag), true);
    // Compiled once outside the timed loop, so only evaluation is measured.
    const auto program = engine.Compile(kFormulas[static_cast<std::size_t>(state.range(0))]);
    // The slot of x is looked up once; each sample is written into it by index.
    const int x = engine.VariableIndex("x");
    for (auto _ : state) {
        double sum = 0;
        for (const double value : Samples()) {
            engine.SetNumberAt(x, value);
            double out = 0;
            // The result comes back through out; the returned status is not checked.
            engine.EvaluateNumber(*program, out);
            sum += out;
        }
        // Consuming the sum keeps the compiler from dropping the evaluations.
        benchmark::DoNotOptimize(sum);
    }
    // Each iteration evaluates 1000 samples, so the report shows evaluations per second.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(Samples().size()));
}

void BM_EvaluateAt(benchmark::State& state) {
    // EvaluateAt receives the formula text and the variable name on every call. Its timing
    // therefore includes whatever it does with the text each time, unlike BM_Program.
    engine::SCForm form;
    const std::string formula = kFormulas[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) {
        double sum = 0;
        for (const double value : Samples())
            sum += form.EvaluateAt(formula, "x", value);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(Samples().size()));
}

void BM_Muparser(benchmark::State& state) {
    double x = 0;
    mu::Parser parser;
    // muparser reads x through its address, so assigning x before each Eval feeds in the sample.
    parser.DefineVar("x", &x);
    parser.SetExpr(kFormulas[static_cast<std::size_t>(state.range(0))]);
    // muparser parses the expression on its first Eval, so this call keeps parsing out of the
    // timed loop.
    parser.Eval();
    for (auto _ : state) {
        double sum = 0;
        for (const double value : Samples()) {
            x = value;
            sum += parser.Eval();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(Samples().size()));
}

void BM_Native(benchmark::State& state) {
    const int formula = static_cast<int>(state.range(0));
    for (auto _ : state) {
        double sum = 0;
        for (const double value : Samples()) {
            double x = value;
            // Hiding x from the optimizer stops the native formula from being folded over known
            // values.
            benchmark::DoNotOptimize(x);
            sum += Native(formula, x);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(Samples().size()));
}

// Compiling a 40-character formula, without the cache.
void BM_Compile(benchmark::State& state) {
    const std::string formula = "sin(x)*cos(x)+sqrt(abs(x))/(1+x^2)-3*x^3";
    // The formula is compiled against a bare symbol table with Math registered as in BM_Program,
    // without going through ScriptEngine.
    engine::SymbolTable symbols;
    symbols.AddObject("Math", std::make_shared<engine::MathFunctions>(), true);
    for (auto _ : state) {
        // A fresh error object for each compile.
        engine::ScriptError error;
        benchmark::DoNotOptimize(engine::Compiler::Compile(formula, symbols, error));
    }
    // The label reports the formula's length, 40 characters.
    state.SetLabel(std::to_string(formula.size()) + " characters");
}

}  // namespace

// Each benchmark runs once per formula, 0 to 4.
BENCHMARK(BM_Program)->DenseRange(0, 4);
BENCHMARK(BM_EvaluateAt)->DenseRange(0, 4);
BENCHMARK(BM_Muparser)->DenseRange(0, 4);
BENCHMARK(BM_Native)->DenseRange(0, 4);
// Compile has a single fixed formula, so it takes no range.
BENCHMARK(BM_Compile);

BENCHMARK_MAIN();
