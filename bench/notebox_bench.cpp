// The note box laying out long notes in the width of a row: one unbroken word against the same
// volume in words, at 30,000 and 300,000 characters.
#include "platform/richtext/richtextbox.h"

#include <QAbstractTextDocumentLayout>
#include <QString>

#include <benchmark/benchmark.h>

namespace {

void BM_NoteLayout(benchmark::State& state) {
    const int length = int(state.range(1));
    const QString text = state.range(0) == 0 ? QString(length, QLatin1Char('a'))
                                             : QStringLiteral("abcdefghi ").repeated(length / 10);
    platform::RichTextBox box;
    box.resize(343, 53);  // a row's note box, shown: its text is laid out in its width
    box.show();
    for (auto _ : state) {
        box.setPlainText(text);
        benchmark::DoNotOptimize(box.document()->documentLayout()->documentSize());
    }
}
BENCHMARK(BM_NoteLayout)->ArgsProduct({{0, 1}, {30000, 300000}})->Unit(benchmark::kMillisecond);

}  // namespace
