// The formula editor on long and hostile formulas: reading the markup, typesetting it, and a key
// typed at the end of a long formula. Each case at 10,000 and 100,000 characters shows whether the
// time grows in proportion to the length.
#include "platform/mathedit/mathedit.h"
#include "platform/mathedit/mathlayout.h"
#include "platform/mathedit/mathparser.h"

#include <QCoreApplication>
#include <QFont>
#include <QKeyEvent>
#include <QString>

#include <benchmark/benchmark.h>

namespace {

QString Formula(int kind, int length) {
    switch (kind) {
        case 0:
            return QStringLiteral("x+").repeated(length / 2);
        case 1:
            return QString(length, QLatin1Char('('));  // brackets that never close
        case 2:
            return QStringLiteral("sin(x)^2").repeated(length / 8);
        default:
            return QStringLiteral("q..symb*").repeated(length / 8);
    }
}

void Lengths(benchmark::internal::Benchmark* bench) {
    for (int kind = 0; kind < 4; ++kind)
        for (int length : {10000, 100000})
            bench->Args({kind, length});
}

void BM_ParseMarkup(benchmark::State& state) {
    const QString markup = Formula(int(state.range(0)), int(state.range(1)));
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::parseMarkup(markup));
}
BENCHMARK(BM_ParseMarkup)->Apply(Lengths)->Unit(benchmark::kMillisecond);

void BM_Typeset(benchmark::State& state) {
    const QString markup = Formula(int(state.range(0)), int(state.range(1)));
    const QFont font(QStringLiteral("Times New Roman"), 12);
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::MathLayout(markup, font).size());
}
BENCHMARK(BM_Typeset)->Apply(Lengths)->Unit(benchmark::kMillisecond);

// One key typed at the end of a long formula, as the user types it.
void BM_KeyAtTheEnd(benchmark::State& state) {
    platform::MathEdit editor;
    editor.setText(Formula(int(state.range(0)), int(state.range(1))));
    QKeyEvent plus(QEvent::KeyPress, Qt::Key_Plus, Qt::NoModifier, QStringLiteral("+"));
    QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    for (auto _ : state) {
        QCoreApplication::sendEvent(&editor, &plus);
        QCoreApplication::sendEvent(&editor, &backspace);
    }
}
BENCHMARK(BM_KeyAtTheEnd)->Apply(Lengths)->Unit(benchmark::kMillisecond);

}  // namespace
