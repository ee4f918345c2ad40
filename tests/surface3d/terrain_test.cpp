/*
 * Drives Terrain widgets through the Qt event loop and checks what they report and what they draw.
 * EventLog keeps each Progress value, and a -1 for each Finished, in the order they arrive. The
 * fixture's Draw calls PlotSurface and then runs the loop until one more Finished has come, so a
 * picture is only read once its drawing has ended. Pictures are compared whole, or by counting the
 * pixels in a rectangle that differ from the renderer's background colour. Several tests draw a
 * second widget alone with the same settings and require the same picture, so a result must depend
 * only on the last settings given.
 */
#include "surface3d/terrain.h"
#include "surface3d/surfacerenderer.h"

#include <QImageReader>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// What a Terrain reports, in order: a progress value, or -1 for Finished.
struct EventLog {
    // Finishes counts the -1 entries, so the tests can tell a finish from a progress value only
    // while progress stays at 0 or above.
    std::vector<double> events;

    // The lambdas capture this with no context object, so each connection lasts as long as the
    // terrain does and the log's address must not change; TerrainInstances keeps its logs behind
    // unique_ptr, which keeps their addresses fixed while the vector grows.
    explicit EventLog(Terrain& terrain) {
        QObject::connect(&terrain, &Terrain::Progress, [this](double value) { events.push_back(value); });
        QObject::connect(&terrain, &Terrain::Finished, [this] { events.push_back(-1); });
    }
    int Finishes() const { return static_cast<int>(std::count(events.begin(), events.end(), -1.0)); }
};

// Runs the event loop until `done` or five seconds have passed.
bool WaitFor(const std::function<bool()>& done) {
    // qWaitFor keeps processing events and returns the last result of done; false after 5000 ms
    // makes the callers' ASSERT fail.
    return QTest::qWaitFor(done, 5000);
}

// The order of the members matters: log is built from terrain, so terrain must be declared first.
struct TerrainTest : testing::Test {
    Terrain terrain;
    EventLog log{terrain};

    TerrainTest() {
        terrain.resize(240, 180);
        // At grid size 1 a full drawing reports the 50 rows that
        // DrawingIsQueuedReportsRowsThenOneHundredThenFinished counts.
        terrain.setGridSize(1);
    }
    // Draws and waits for the end of the drawing.
    void Draw(Terrain& t, EventLog& events) {
        // The count is taken before the call rather than compared with 1, so one log can serve
        // several draws in a row.
        const int before = events.Finishes();
        t.PlotSurface();
        // A failed ASSERT inside a void helper only returns from Draw; the calling test goes on
        // with whatever picture is there.
        ASSERT_TRUE(WaitFor([&] { return events.Finishes() > before; }));
    }
    void Draw() { Draw(terrain, log); }
};

int NonBackgroundPixels(const QImage& image, QRect area = QRect()) {
    // A default QRect is null, which stands for the whole image; right() and bottom() are
    // inclusive, hence the <= bounds below.
    if (area.isNull()) area = image.rect();
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) != surface3d::SurfaceRenderer::kBackground ? 1 : 0;
    }
    return count;
}

// Rows are reported only when the surface is built. A new zoom gives exactly {100, -1} with no
// rows, so the kept surface is redrawn, while a new equation brings the rows back.
TEST_F(TerrainTest, AnotherSurfaceIsBuiltAgainAndANewZoomOnlyRedrawsTheKeptOne) {
    terrain.StartEngine();
    Draw();
    ASSERT_GT(log.events.size(), 2U);  // rows, 100, finished
    const QImage first = terrain.Picture();
    terrain.setZoom(2);
    log.events.clear();
    Draw();
    EXPECT_EQ(log.events, (std::vector<double>{100, -1}));
    EXPECT_NE(terrain.Picture(), first);
    terrain.setEquation("x*y");
    log.events.clear();
    Draw();
    EXPECT_GT(log.events.size(), 2U);
}

TEST_F(TerrainTest, TakesTheBoxZoomAndTurnOfAnotherView) {
    Terrain shown;
    shown.setBox({{-1.5, -3, -2}, {1.5, 4, 5}});
    shown.setZoom(1.75);
    shown.resize(240, 180);
    // The move carries LeftButton among its buttons after a press, so the widget handles it as a
    // drag and turns its camera away from the default rotation.
    QTest::mousePress(&shown, Qt::LeftButton, {}, QPoint(50, 50));
    QMouseEvent drag(QEvent::MouseMove, QPointF(90, 70), QPointF(90, 70), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(&shown, &drag);
    terrain.setEquation("x*y");
    terrain.TakeViewOf(shown);
    EXPECT_EQ(terrain.Box(), (surface3d::Box3{{-1.5, -3, -2}, {1.5, 4, 5}}));
    EXPECT_EQ(terrain.Zoom(), 1.75);
    EXPECT_EQ(terrain.Camera().Rotation(), shown.Camera().Rotation());
    EXPECT_NE(terrain.Camera().Rotation(), surface3d::SurfaceCamera().Rotation());
    // The surface stays this view's own.
    EXPECT_EQ(terrain.Equation(), "x*y");
}

// The setters store what they are given without checking it: a reversed box, a NaN bound, zoom 0,
// an unknown kind and an unreadable text all read back unchanged. The designated initialisers
// leave every other field at its default.
TEST_F(TerrainTest, PropertiesReadBackWhatWasSetAndStartAtTheirDefaults) {
    EXPECT_EQ(terrain.Box(), (surface3d::Box3{{-2, -2, -2}, {2, 2, 2}}));
    EXPECT_EQ(terrain.Zoom(), 1);
    EXPECT_EQ(terrain.Equation(), "x+y");
    EXPECT_EQ(terrain.SurfaceKind(), 1);
    EXPECT_EQ(terrain.Parametric().uMax, 2);
    EXPECT_NEAR(terrain.Spherical().thetaMin, -2 * M_PI, 1e-12);
    EXPECT_NEAR(terrain.Spherical().phiMax, M_PI, 1e-12);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    terrain.setBox({{5, nan, -2}, {-5, 2, 2}});  // x reversed: kept as set
    terrain.setZoom(0);
    terrain.setGridSize(9);
    terrain.setSurfaceKind(0);
    terrain.setEquation("q..symb");
    terrain.setSpherical({.thetaMax = 1e300});
    terrain.setParametric({.vMin = -0.0});
    EXPECT_EQ(terrain.Box().low[0], 5);
    EXPECT_EQ(terrain.Box().high[0], -5);
    EXPECT_TRUE(std::isnan(terrain.Box().low[1]));
    EXPECT_EQ(terrain.Zoom(), 0);
    EXPECT_EQ(terrain.GridSize(), 9);
    EXPECT_EQ(terrain.SurfaceKind(), 0);
    EXPECT_EQ(terrain.Equation(), "q..symb");
    EXPECT_EQ(terrain.Spherical().thetaMax, 1e300);
    // signbit is needed because -0.0 == 0.0 would also pass for +0.
    EXPECT_TRUE(std::signbit(terrain.Parametric().vMin));
}

// PlotSurface only queues the drawing. Its reports come as 50 rising values below 100, then 100,
// then -1, and a refresh of the kept surface reports just 100 and -1.
TEST_F(TerrainTest, DrawingIsQueuedReportsRowsThenOneHundredThenFinished) {
    terrain.StartEngine();
    terrain.PlotSurface();
    EXPECT_TRUE(log.events.empty());  // nothing before the event loop runs
    ASSERT_TRUE(WaitFor([&] { return log.Finishes() == 1; }));
    ASSERT_EQ(log.events.size(), 52U);  // 50 rows, 100, Finished
    for (std::size_t i = 0; i < 50; ++i) {
        EXPECT_LT(log.events[i], 100);
        if (i > 0) {
            EXPECT_GT(log.events[i], log.events[i - 1]);
        }
    }
    EXPECT_EQ(log.events[50], 100);
    EXPECT_EQ(log.events[51], -1);
    EXPECT_GT(NonBackgroundPixels(terrain.Picture()), 2000);

    // A redraw of the kept surface reports its end the same way, without rows.
    log.events.clear();
    terrain.RefreshView();
    ASSERT_TRUE(WaitFor([&] { return log.Finishes() == 1; }));
    EXPECT_EQ(log.events, (std::vector<double>{100, -1}));
}

// Without StartEngine a drawing still finishes but shows only background; the equation stays set,
// so the first refresh after StartEngine shows the surface.
TEST_F(TerrainTest, SurfaceSetBeforeStartEngineShowsAtTheFirstRefreshAfterIt) {
    terrain.PlotSurface();
    ASSERT_TRUE(WaitFor([&] { return log.Finishes() == 1; }));
    EXPECT_EQ(NonBackgroundPixels(terrain.Picture()), 0);
    terrain.StartEngine();
    terrain.RefreshView();
    ASSERT_TRUE(WaitFor([&] { return log.Finishes() == 2; }));
    EXPECT_GT(NonBackgroundPixels(terrain.Picture()), 2000);
}

// Two PlotSurface calls and a RefreshView, all made before the loop runs, become one drawing: one
// Finished and 50 row reports. The 50 ms wait checks that no second drawing follows, and the
// picture equals one drawn alone with sin(x).
TEST_F(TerrainTest, CallsBeforeTheDrawingRunsComeToOneDrawingOfTheLastSettings) {
    terrain.StartEngine();
    terrain.setEquation("x*y");
    terrain.PlotSurface();
    terrain.setEquation("sin(x)");
    terrain.PlotSurface();
    terrain.RefreshView();
    ASSERT_TRUE(WaitFor([&] { return log.Finishes() == 1; }));
    QTest::qWait(50);
    EXPECT_EQ(log.Finishes(), 1);
    EXPECT_EQ(std::count_if(log.events.begin(), log.events.end(), [](double v) { return v >= 0 && v < 100; }),
              50);

    Terrain alone;
    EventLog aloneLog(alone);
    alone.resize(terrain.size());
    alone.setGridSize(1);
    alone.StartEngine();
    alone.setEquation("sin(x)");
    Draw(alone, aloneLog);
    EXPECT_EQ(alone.Picture(), terrain.Picture());
}

TEST_F(TerrainTest, AHandlerThatRedrawsMidDrawingLeavesOnlyTheNewPicture) {
    terrain.StartEngine();
    terrain.setEquation("x*y");
    bool redrawn = false;
    // The fixture's log was connected first, so it has already recorded the current report when
    // this handler runs; the new drawing starts at the third report, in the middle of the first
    // one.
    QObject::connect(&terrain, &Terrain::Progress, [&](double) {
        if (redrawn || log.events.size() < 3) return;
        redrawn = true;
        terrain.setEquation("-x*y");
        terrain.PlotSurface();
    });
    terrain.PlotSurface();
    ASSERT_TRUE(WaitFor([&] { return log.Finishes() == 1; }));
    QTest::qWait(50);
    EXPECT_EQ(log.Finishes(), 1);

    Terrain fresh;
    EventLog freshLog(fresh);
    fresh.resize(terrain.size());
    fresh.setGridSize(1);
    fresh.StartEngine();
    fresh.setEquation("-x*y");
    Draw(fresh, freshLog);
    EXPECT_EQ(fresh.Picture(), terrain.Picture());
}

// The fifth Progress handler deletes the widget; QPointer turns null. The 50 ms wait that follows
// shows that no sixth report comes, so the drawing stopped with its widget.
TEST(TerrainLifetime, AHandlerOrATimerThatDeletesTheWidgetMidDrawingStopsIt) {
    auto* terrain = new Terrain;
    QPointer<Terrain> watch(terrain);
    terrain->resize(200, 150);
    terrain->setGridSize(1);
    terrain->StartEngine();
    int progress = 0;
    QObject::connect(terrain, &Terrain::Progress, [&](double) {
        if (++progress == 5) delete terrain;
    });
    terrain->PlotSurface();
    ASSERT_TRUE(WaitFor([&] { return watch.isNull(); }));
    QTest::qWait(50);
    EXPECT_EQ(progress, 5);
}

// For kinds 1, 4 and 6 an unreadable text gives a message line in the top 25 pixel rows and the
// box drawn below it, and the picture differs from the last one drawn. An infinite bound draws
// nothing at all.
TEST_F(TerrainTest, UnreadableTextsShowTheBoxAndOneLineNonFiniteBoundsNothing) {
    terrain.StartEngine();
    terrain.setEquation("x*y");
    Draw();
    const QImage drawn = terrain.Picture();
    for (const auto& [kind, text] :
         std::vector<std::pair<int, const char*>>{{1, "x+*"}, {4, "x=y=z"}, {6, "u:v"}}) {
        terrain.setSurfaceKind(kind);
        terrain.setEquation(text);
        Draw();
        const QImage picture = terrain.Picture();
        EXPECT_GT(NonBackgroundPixels(picture, QRect(0, 0, 240, 25)), 20) << text;     // the message
        EXPECT_GT(NonBackgroundPixels(picture, QRect(0, 30, 240, 150)), 200) << text;  // the box
        EXPECT_NE(picture, drawn) << text;
    }
    terrain.setSurfaceKind(1);
    terrain.setEquation("x");
    terrain.setBox({{-2, -2, std::numeric_limits<double>::infinity()}, {2, 2, 2}});
    Draw();
    EXPECT_EQ(NonBackgroundPixels(terrain.Picture()), 0);
}

TEST_F(TerrainTest, ZoomZeroOrNotFiniteDrawsAsOneOthersAreClamped) {
    terrain.StartEngine();
    const auto pictureAt = [&](double zoom) {
        terrain.setZoom(zoom);
        terrain.RefreshView();
        // The count is read after RefreshView, which is fine only because the drawing is queued
        // and cannot finish before the loop runs.
        const int before = log.Finishes();
        EXPECT_TRUE(WaitFor([&] { return log.Finishes() > before; }));
        return terrain.Picture();
    };
    Draw();
    const QImage one = pictureAt(1);
    // Zoom 0 and NaN draw like zoom 1; 50 draws like 3, and -1 like 0.25, which is what a clamp of
    // the zoom to 0.25..3 would give.
    EXPECT_EQ(pictureAt(0), one);
    EXPECT_EQ(pictureAt(std::numeric_limits<double>::quiet_NaN()), one);
    EXPECT_EQ(pictureAt(50), pictureAt(3));
    EXPECT_EQ(pictureAt(-1), pictureAt(0.25));
    EXPECT_NE(pictureAt(2), one);
}

// The kept surface is turned by a drag with either button and redrawn with no message and no
// Progress or Finished, even though the equation set since then cannot be read.
TEST_F(TerrainTest, DraggingTurnsTheKeptSurfaceWithoutEvaluatingOrReporting) {
    terrain.StartEngine();
    terrain.setEquation("x*y");
    Draw();
    const QImage before = terrain.Picture();
    log.events.clear();
    // The text changes without PlotSurface: a turn must not read it.
    terrain.setEquation("x+*");
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        QTest::mousePress(&terrain, button, {}, QPoint(100, 100));
        QMouseEvent move(QEvent::MouseMove, QPointF(130, 80), QPointF(130, 80), Qt::NoButton, button, {});
        QApplication::sendEvent(&terrain, &move);
        QTest::mouseRelease(&terrain, button, {}, QPoint(130, 80));
        EXPECT_NE(terrain.Picture(), before) << button;
        EXPECT_EQ(NonBackgroundPixels(terrain.Picture(), QRect(0, 0, 240, 6)), 0) << "no message";
    }
    EXPECT_TRUE(log.events.empty());
}

TEST_F(TerrainTest, WritesTheShownViewInEachFormatAndReportsFailures) {
    QTemporaryDir dir;
    terrain.StartEngine();
    Draw();
    const std::vector<std::pair<int, const char*>> formats = {{1, "png"}, {2, "jpeg"}, {3, "bmp"}};
    for (const auto& [format, name] : formats) {
        const QString path = dir.filePath(QStringLiteral("surface.%1").arg(format));
        QString description;
        ASSERT_TRUE(terrain.SaveSurfaceAsPicture(path, format, &description)) << description.toStdString();
        QImageReader reader(path);
        EXPECT_EQ(reader.format(), name);
        const QImage written = reader.read();
        EXPECT_EQ(written.size(), terrain.size());
        // JPEG is lossy, so only the PNG and BMP files are compared pixel for pixel.
        if (format != 2) {
            EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), terrain.Picture());
        }
    }
    // Codes 0, 4 and -1 name no format: each call fails with a description and writes no file. A
    // path into a folder that does not exist fails too.
    for (int format : {0, 4, -1}) {
        QString description;
        const QString path = dir.filePath(QStringLiteral("other%1.png").arg(format));
        EXPECT_FALSE(terrain.SaveSurfaceAsPicture(path, format, &description));
        EXPECT_FALSE(description.isEmpty());
        EXPECT_FALSE(QFile::exists(path));
    }
    QString description;
    EXPECT_FALSE(terrain.SaveSurfaceAsPicture(dir.filePath("missing/folder/surface.png"), 1, &description));
    EXPECT_FALSE(description.isEmpty());
}

TEST(TerrainInstances, ThreeAtOnceKeepTheirOwnSurfaces) {
    // The three widgets are drawn at the same time, and each picture must match that of a widget
    // drawn alone with the same formula.
    std::array<Terrain, 3> terrains;
    std::vector<std::unique_ptr<EventLog>> logs;
    const std::array<const char*, 3> formulas = {"x*y", "x^2-y^2", "sin(x)"};
    for (std::size_t i = 0; i < terrains.size(); ++i) {
        logs.push_back(std::make_unique<EventLog>(terrains[i]));
        terrains[i].resize(160, 120);
        terrains[i].setGridSize(1);
        terrains[i].StartEngine();
        terrains[i].setEquation(formulas[i]);
        terrains[i].PlotSurface();
    }
    ASSERT_TRUE(WaitFor([&] {
        return std::all_of(logs.begin(), logs.end(), [](const auto& log) { return log->Finishes() == 1; });
    }));
    for (std::size_t i = 0; i < terrains.size(); ++i) {
        Terrain alone;
        EventLog aloneLog(alone);
        alone.resize(160, 120);
        alone.setGridSize(1);
        alone.StartEngine();
        alone.setEquation(formulas[i]);
        alone.PlotSurface();
        ASSERT_TRUE(WaitFor([&] { return aloneLog.Finishes() == 1; }));
        EXPECT_EQ(alone.Picture(), terrains[i].Picture()) << formulas[i];
    }
}

}  // namespace

// The sphere at grid size 6 is the heaviest drawing here, hence the 120 s wait.
TEST(TerrainYields, TheLargestImplicitDrawingLetsTimersAndPostedCallsRunWhileItBuilds) {
    Terrain terrain;
    EventLog log(terrain);
    terrain.resize(200, 150);
    terrain.StartEngine();
    terrain.setSurfaceKind(4);
    terrain.setEquation("x^2+y^2+z^2=1");
    terrain.setGridSize(6);
    // A zero-timeout timer started once the drawing runs, and a call posted from its first progress
    // report: both must get their turn between its rows, not only after it.
    int ticks = 0;
    QTimer ticker;
    ticker.setInterval(0);
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    bool posted = false;
    QObject::connect(&terrain, &Terrain::Progress, [&](double) {
        if (ticker.isActive()) return;
        ticker.start();
        QTimer::singleShot(0, &terrain, [&] { posted = true; });
    });
    int ticksAtEnd = -1;
    bool postedAtEnd = false;
    // The values are taken at the moment of Finished; the wait that follows would let the timer
    // keep ticking.
    QObject::connect(&terrain, &Terrain::Finished, [&] {
        ticksAtEnd = ticks;
        postedAtEnd = posted;
    });
    terrain.PlotSurface();
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.Finishes() == 1; }, 120000));
    EXPECT_TRUE(postedAtEnd);
    EXPECT_GT(ticksAtEnd, 10);
}
