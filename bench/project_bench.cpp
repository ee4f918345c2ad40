// Writing and reading a project of 110 rows with three-line formatted notes and every key set,
// against the least any writer or reader does with the same text: joining prepared lines into
// bytes, and splitting the bytes into lines with the formulas and note lines copied out.
#include <benchmark/benchmark.h>

#include <QStringList>

#include "app/core/projectencoding.h"
#include "app/core/projectparser.h"
#include "app/core/projectwriter.h"

namespace {

core::ProjectData Project110() {
    core::ProjectData project;
    project.quality = 100;
    project.thickness = 3;
    project.integralMin = QStringLiteral("-1");
    project.integralMax = QStringLiteral("1");
    project.xMin = -6.5;
    project.xMax = 6.5;
    project.yMin = -4.25;
    project.yMax = 4.25;
    project.locked = true;
    project.rows.clear();
    for (int k = 0; k < core::kMaxProjectRows; ++k) {
        project.rows.push_back({
            255 + 256 * k,
            QStringLiteral("y=sin(x)+%1").arg(k),
            QStringLiteral("False,False,False,True,True,0"),
            k % 2 == 1,
            QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fnil Segoe UI;}}\r\n"
                           "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
                           "\\pard\\f0\\fs24 \\b Row %1\\b0  shifts the sine up\\par\r\n"
                           "\\cf1 by %1 units\\cf0\\par\r\n"
                           "\\i see the grid\\i0\\par\r\n}")
                .arg(k),
        });
    }
    project.inequality = {
        1,    QStringLiteral(">="), QStringLiteral("<"), QStringLiteral("y=x"), QStringLiteral("y=-x"), 255,
        65280};
    project.parametric = {QStringLiteral("Polar"),  16711935,
                          QStringLiteral("cos(t)"), QStringLiteral("sin(t)"),
                          QStringLiteral("0"),      QStringLiteral("2*pi")};
    project.surface.tab = 2;
    project.surface.zoom = QStringLiteral("1.5");
    project.surface.grid = QStringLiteral("Grid: 75x75");
    project.surface.function = QStringLiteral("z=x*y");
    project.surface.paraZ = QStringLiteral("u*v");
    project.surface.thetaMax = QStringLiteral("pi");
    return project;
}

const core::ProjectData& Project() {
    static const core::ProjectData project = Project110();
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

BENCHMARK_MAIN();
