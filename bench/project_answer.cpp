// How long the main window leaves input unanswered while it draws heavy curves: from the
// moment it is shown, through opening the project as start-up does, a resize, and until the drawing
// is done. A timer asks to run every millisecond; the longest wait between its runs is the longest
// time a key or a close would have waited, reported as the counter "longest_gap_ms". On a loaded
// machine that wait includes time the program was not running at all: "longest_gap_cpu_ms" is the
// most processor time the program itself spent between two runs. "peak_resident_mb" is the most
// memory the program held at any of those runs (the project of the longest formulas is bound to stay
// well below 300 MB).
#include <benchmark/benchmark.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <memory>

#include <unistd.h>

#include "app/core/programstate.h"
#include "app/core/projectwriter.h"
#include "app/mainwindow/mainwindow.h"
#include "platform/mathedit/formulalength.h"

namespace {

// What the rows draw: implicit curves, the slowest of the usual kinds, curves of x that jump and
// wiggle, so that most of their segments are bisected, or formulas as long as a formula may be, of
// as many pieces as such a formula can hold (y=x+x+...+x).
enum class RowKind { Implicit, Curves, Longest };

QString RowFormula(RowKind kind, int row) {
    switch (kind) {
        case RowKind::Implicit:
            return QStringLiteral("sin(x*y)+cos(%1*x*y)=sin(x)*cos(y)").arg(row + 3);
        case RowKind::Curves:
            return QStringLiteral("tan(%1*x)+int(%1*x)*sin(1/x)").arg(row + 3);
        case RowKind::Longest:
            return QStringLiteral("y=x") +
                   QStringLiteral("+x").repeated((platform::kMaxFormulaLength - 3) / 2);
    }
    return {};
}

core::ProjectData ProjectRows(RowKind kind, int count) {
    core::ProjectData project;
    project.rows.clear();
    for (int row = 0; row < count; ++row) {
        core::ProjectRow content;
        content.markup = RowFormula(kind, row);
        content.options = QStringLiteral("False,False,False,True,True,0");
        project.rows.push_back(content);
    }
    return project;
}

// Writes a project of `rows` rows of `kind` into `dir`, which also takes the settings; gives its path.
QString WriteProject(const QTemporaryDir& dir, RowKind kind, int rows) {
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    const QString path = dir.filePath(QStringLiteral("rows.cvp"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(core::WriteProject(ProjectRows(kind, rows)));
    return path;
}

double ResidentMegabytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> pages = statm.readAll().split(' ');
    return pages.size() > 1 ? pages[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The longest wait between two runs of the event loop since Start, in time and in processor time,
// and the most memory the program held at one of those runs.
class AnswerGaps {
  public:
    AnswerGaps() {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Lap(); });
    }
    void Start() {
        clock_.start();
        cpuAtLap_ = ThreadCpuMilliseconds();
        timer_.start();
    }
    void Stop() {
        Lap();
        timer_.stop();
    }
    double longest = 0;
    double longestCpu = 0;
    double peakResident = 0;

  private:
    void Lap() {
        peakResident = std::max(peakResident, ResidentMegabytes());
        const double cpu = ThreadCpuMilliseconds();
        longest = std::max(longest, double(clock_.nsecsElapsed()) / 1e6);
        longestCpu = std::max(longestCpu, cpu - cpuAtLap_);
        clock_.start();
        cpuAtLap_ = cpu;
    }
    QTimer timer_;
    QElapsedTimer clock_;
    double cpuAtLap_ = 0;
};

// Runs the event loop until it has nothing left to do but wait: no drawing is under way then.
void RunUntilIdle() {
    QEventLoop loop;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop,
                     &QEventLoop::quit);
    loop.exec();
}

void BM_AnswerWhileDrawing(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = WriteProject(dir, RowKind(state.range(1)), int(state.range(0)));
    AnswerGaps gaps;
    for (auto _ : state) {
        core::ProgramState program;
        mainwindow::MainWindow window(program);
        window.resize(900, 700);
        window.show();
        gaps.Start();
        if (!window.LoadProject(path)) state.SkipWithError("the project did not load");
        RunUntilIdle();
        window.resize(1100, 800);
        RunUntilIdle();
        gaps.Stop();
    }
    state.counters["longest_gap_ms"] = gaps.longest;
    state.counters["longest_gap_cpu_ms"] = gaps.longestCpu;
    state.counters["peak_resident_mb"] = gaps.peakResident;
}
// Arguments: the number of rows, and their kind (0 implicit, 1 curves of x, 2 the longest formulas).
BENCHMARK(BM_AnswerWhileDrawing)
    ->Args({8, 0})
    ->Args({110, 0})
    ->Args({110, 1})
    ->Args({110, 2})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// How long a close during the start-up drawing keeps the program busy: from the close until the
// opening returns ("close_to_return_ms"), and then until the window is gone ("teardown_ms"). The
// longest waits of the event loop until the close are counted as above.
void BM_CloseWhileDrawing(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = WriteProject(dir, RowKind::Implicit, int(state.range(0)));
    double closeToReturn = 0;
    double teardown = 0;
    AnswerGaps gaps;
    for (auto _ : state) {
        core::ProgramState program;
        auto window = std::make_unique<mainwindow::MainWindow>(program);
        window->resize(900, 700);
        window->show();
        QElapsedTimer sinceClose;
        gaps.Start();
        QTimer::singleShot(1000, window.get(), [&] {
            gaps.Stop();
            program.document.SetFileModified(false);  // nothing to save: the close asks nothing
            sinceClose.start();
            window->close();
        });
        window->LoadProject(path);
        if (!sinceClose.isValid()) state.SkipWithError("the drawing ended before the close");
        closeToReturn = double(sinceClose.nsecsElapsed()) / 1e6;
        window.reset();
        teardown = double(sinceClose.nsecsElapsed()) / 1e6 - closeToReturn;
    }
    state.counters["close_to_return_ms"] = closeToReturn;
    state.counters["teardown_ms"] = teardown;
    state.counters["longest_gap_ms"] = gaps.longest;
    state.counters["longest_gap_cpu_ms"] = gaps.longestCpu;
}
BENCHMARK(BM_CloseWhileDrawing)->Arg(110)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
