// Writing and reading a project of 110 rows with three-line formatted notes and every key set,
// against the least any writer or reader does with the same text: joining prepared lines into
// bytes, and splitting the bytes into lines with the formulas and note lines copied out.
#include <benchmark/benchmark.h>

#include <QStringList>

#include "app/core/projectencoding.h"
#include "app/core/projectparser.h"
#include "app/core/projectwriter.h"
#include "bench/project_sample.h"

namespace {

const core::ProjectData& Project() {
    static const core::ProjectData project = bench::Project110();
    return project;
}

const QByteArray& Bytes() {
    static const QByteArray bytes = core::WriteProject(Project());
    return bytes;
}

void BM_ProjectWrite110(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(core::WriteProject(Project()));
    state.SetBytesProcessed(state.iterations() * Bytes().size());
}
BENCHMARK(BM_ProjectWrite110);

void BM_ProjectJoinBaseline110(benchmark::State& state) {
    const QStringList lines = core::DecodeProjectBytes(Bytes()).split(QLatin1String("\r\n"));
    for (auto _ : state)
        benchmark::DoNotOptimize(lines.join(QLatin1String("\r\n")).toUtf8());
    state.SetBytesProcessed(state.iterations() * Bytes().size());
}
BENCHMARK(BM_ProjectJoinBaseline110);

void BM_ProjectParse110(benchmark::State& state) {
    const core::ProjectData current;
    for (auto _ : state)
        benchmark::DoNotOptimize(core::ParseProject(core::DecodeProjectBytes(Bytes()), current));
    state.SetBytesProcessed(state.iterations() * Bytes().size());
}
BENCHMARK(BM_ProjectParse110);

void BM_ProjectSplitBaseline110(benchmark::State& state) {
    for (auto _ : state) {
        const QString text = QString::fromUtf8(Bytes());
        QStringList formulas;
        QStringList noteLines;
        bool inNote = false;
        for (const QStringView line : QStringView(text).split(u"\r\n")) {
            if (line.startsWith(QLatin1String("[Function]"))) {
                formulas << line.sliced(line.indexOf(QLatin1Char('=')) + 1).toString();
            } else if (line.startsWith(QLatin1String("[Note]"))) {
                inNote = true;
            } else if (line.startsWith(QLatin1String("[EndNote]"))) {
                inNote = false;
            } else if (inNote) {
                noteLines << line.toString();
            }
        }
        benchmark::DoNotOptimize(formulas);
        benchmark::DoNotOptimize(noteLines);
    }
    state.SetBytesProcessed(state.iterations() * Bytes().size());
}
BENCHMARK(BM_ProjectSplitBaseline110);

}  // namespace
