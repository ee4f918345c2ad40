// The note box laying out long notes in the width of a row: one unbroken word against the same
// volume in words, at 30,000 and 300,000 characters; and a note of one word of 20,000,000 letters
// given as RTF, as a project file gives it, shown (and one at the note's bound). The word the box
// says about a note cut short is answered at once.
#include "platform/richtext/richtextbox.h"
#include "tests/support/scripted_prompt.h"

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

void BM_HugeNoteShown(benchmark::State& state) {
    ScriptedPrompt prompt;
    const QString rtf = QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil Times New Roman;}}\\f0\\fs24 ") +
                        QString(qsizetype(state.range(0)), QLatin1Char('a')) + QStringLiteral("\\par}");
    for (auto _ : state) {
        platform::RichTextBox box;
        box.resize(343, 53);
        box.show();
        box.setTextRTF(rtf);
        benchmark::DoNotOptimize(box.document()->documentLayout()->documentSize());
        benchmark::DoNotOptimize(box.textRTF().size());
    }
}
BENCHMARK(BM_HugeNoteShown)->Arg(1000000)->Arg(20000000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
