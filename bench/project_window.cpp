// Opening and saving a project of 110 rows in the main window, offscreen, against making the same
// rows directly: AddFunction, the texts set, one layout and one redraw.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "app/core/programstate.h"
#include "app/core/projectwriter.h"
#include "app/mainwindow/functionrow.h"
#include "app/mainwindow/functionrowlist.h"
#include "app/mainwindow/mainwindow.h"
#include "bench/project_sample.h"
#include "platform/colorpicker/colorpicker.h"
#include "platform/mathedit/formulalength.h"
#include "platform/richtext/richtextbox.h"

namespace {

// A shown window with settings kept away from the user's, and the sample project as a file.
struct WindowFixture {
    // The members are built in declaration order, so dir must exist before path is made from it.
    // The window comes after state, so it is destroyed before the state it was made from.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("sample.cvp"));
    core::ProgramState state;
    std::unique_ptr<mainwindow::MainWindow> window;

    WindowFixture() {
        // Set before the window is created, so that anything the window reads from or writes to
        // the settings stays in the temporary directory.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) file.write(core::WriteProject(bench::Project110()));
        window = std::make_unique<mainwindow::MainWindow>(state);
        window->show();
        // Handles the events that show() leaves pending, so that none of them lands inside the
        // first timed iteration.
        QCoreApplication::processEvents();
    }

    // Back to one empty row, with the rows that went actually deleted.
    void Reset() {
        window->findChild<mainwindow::FunctionRowList*>(QStringLiteral("grpFunctions"))
            ->SetRows({core::ProjectRow{}});
        // The deferred deletions run here, inside the paused part, rather than during the next
        // timed load.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

void BM_ProjectOpen110(benchmark::State& state) {
    WindowFixture fixture;
    for (auto _ : state) {
        // Only the load is timed; the reset to one empty row is kept out of the measurement.
        state.PauseTiming();
        fixture.Reset();
        state.ResumeTiming();
        if (!fixture.window->LoadProject(fixture.path)) state.SkipWithError("the project did not load");
    }
}
BENCHMARK(BM_ProjectOpen110)->Unit(benchmark::kMillisecond);

void BM_RowsDirect110(benchmark::State& state) {
    WindowFixture fixture;
    const core::ProjectData project = bench::Project110();
    for (auto _ : state) {
        state.PauseTiming();
        fixture.Reset();
        state.ResumeTiming();
        mainwindow::FunctionRowList& rows =
            *fixture.window->findChild<mainwindow::FunctionRowList*>(QStringLiteral("grpFunctions"));
        for (std::size_t i = 0; i < project.rows.size(); ++i) {
            // Row 0 is left by Reset, so AddFunction adds only the rows after it: 110 rows take
            // 109 calls.
            if (i > 0) rows.AddFunction(false);
            mainwindow::FunctionRow& row = *rows.row(static_cast<int>(i));
            const core::ProjectRow& content = project.rows[i];
            row.writeFormula(content.markup);
            row.colorPicker()->setColor(content.color);
            row.setTag(content.options);
            row.note()->setTextRTF(content.noteRtf);
        }
        // The height is laid out once after all the rows, and the plot is drawn once, rather than
        // after each row.
        rows.Refresh_mth_Height(false);
        fixture.window->PlotAll();
    }
}
BENCHMARK(BM_RowsDirect110)->Unit(benchmark::kMillisecond);

void BM_ProjectSave110(benchmark::State& state) {
    WindowFixture fixture;
    // Loaded once before timing, so each iteration times only the save, which writes to the same
    // target file every time.
    fixture.window->LoadProject(fixture.path);
    const QString target = fixture.dir.filePath(QStringLiteral("saved.cvp"));
    for (auto _ : state) {
        if (!fixture.window->projectCommands().SaveProject(target))
            state.SkipWithError("the project was not saved");
    }
}
BENCHMARK(BM_ProjectSave110)->Unit(benchmark::kMillisecond);

// A project whose one row holds a formula of the longest length a formula may have, opened in the
// window and saved again.
void BM_ProjectOpenAndSaveLongestFormula(benchmark::State& state) {
    WindowFixture fixture;
    core::ProjectData project;
    project.rows = {core::ProjectRow{}};
    // For an even limit L this gives L - 1 characters: a limit of 1000 gives 499 "x+" and a final
    // "x", 999 in all.
    project.rows.front().markup = QStringLiteral("x+").repeated(platform::kMaxFormulaLength / 2 - 1) + "x";
    const QString path = fixture.dir.filePath(QStringLiteral("longest.cvp"));
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) file.write(core::WriteProject(project));
    }
    const QString target = fixture.dir.filePath(QStringLiteral("saved.cvp"));
    for (auto _ : state) {
        state.PauseTiming();
        fixture.Reset();
        state.ResumeTiming();
        // Both the load and the save fall inside the timed part of each iteration.
        if (!fixture.window->LoadProject(path)) state.SkipWithError("the project did not load");
        if (!fixture.window->projectCommands().SaveProject(target))
            state.SkipWithError("the project was not saved");
    }
}
BENCHMARK(BM_ProjectOpenAndSaveLongestFormula)->Unit(benchmark::kMillisecond);

}  // namespace
