#include "plot/plot.h"
#include "plot/render/renderguard.h"
#include "tests/support/curvepixels.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr double kRed = 255;
constexpr double kGreen = 65280;

// Host handlers that call back into the widget from inside PlottingProgress, as a host may while a
// render yields or raises its events.
struct ReentryTest : testing::Test {
    std::unique_ptr<Plot> owned = std::make_unique<Plot>();
    Plot& plot = *owned;
    int progress = 0;
    int finished = 0;
    ReentryTest() {
        ShowCurvesOnly(plot);
        plot.setPlotThickness(3);
        QObject::connect(&plot, &Plot::PlottingProgress, [this](double) { ++progress; });
        QObject::connect(&plot, &Plot::FinishPloting, [this] { ++finished; });
    }
    // Runs `handler` once, at the `at`-th PlottingProgress of the next render.
    void OnceAt(int at, std::function<void()> handler) {
        auto count = std::make_shared<int>(0);
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = QObject::connect(&plot, &Plot::PlottingProgress, [=](double) {
            if (++*count != at) return;
            QObject::disconnect(*connection);
            handler();
        });
    }
    // Every render of the widget has unwound: a new one is drawn at once, not queued.
    static void ExpectRendersAtOnce(Plot& p) {
        int done = 0;
        const auto connection = QObject::connect(&p, &Plot::FinishPloting, [&done] { ++done; });
        p.AddEquation(200, "y=1", kGreen);
        EXPECT_TRUE(p.RePlot());
        QObject::disconnect(connection);
        EXPECT_GE(done, 1);
    }
};

TEST_F(ReentryTest, ClearEquationsInTheMiddleShowsTheNewestPicture) {
    plot.AddEquation(1, "y=x", kRed);
    OnceAt(50, [&] { plot.ClearEquations(true); });
    EXPECT_TRUE(plot.RePlot());
    const QImage image = plot.Picture();
    EXPECT_FALSE(AnyIn(image, image.rect(), IsRed));  // the cleared graph, not half a line
    EXPECT_EQ(finished, 0);                           // the interrupted curve never finished
    ExpectRendersAtOnce(plot);
}

TEST_F(ReentryTest, AddEquationAndRePlotInTheMiddle) {
    plot.AddEquation(1, "y=x", kRed);
    OnceAt(50, [&] {
        plot.AddEquation(2, "y=-x", kGreen);
        plot.RePlot();
    });
    EXPECT_TRUE(plot.RePlot());
    const QImage image = plot.Picture();
    EXPECT_TRUE(AnyIn(image, Around(Column(-8), Row(-8)), IsRed));
    EXPECT_TRUE(AnyIn(image, Around(Column(8), Row(8)), IsRed));
    EXPECT_TRUE(AnyIn(image, Around(Column(8), Row(-8)), IsGreen));
    EXPECT_EQ(finished, 2);  // only the nested render's two curves
}

TEST_F(ReentryTest, DeletingTheWidgetInTheMiddleStopsTheRender) {
    plot.AddEquation(1, "y=x", kRed);
    plot.AddEquation(2, "x^2+y^2=4", kRed, false, zSolvedFor::SolvedImplicit);
    QPointer<Plot> watch(&plot);
    OnceAt(30, [&] { owned.reset(); });
    plot.RePlot();  // returns without touching the deleted widget
    EXPECT_TRUE(watch.isNull());
}

TEST_F(ReentryTest, DeletingTheWidgetFromFinishPloting) {
    plot.AddEquation(1, "y=x", kRed, false, zSolvedFor::SolvedForY, true);
    QObject::connect(&plot, &Plot::FinishPloting, [&] { owned.reset(); });
    plot.RePlot();
    EXPECT_FALSE(owned);
}

TEST_F(ReentryTest, DeletingTheWidgetWhileItWritesItsProperties) {
    plot.AddEquation(1, "y=x", kRed);
    QObject::connect(&plot, &Plot::FinishPloting, [&] { owned.reset(); });
    QVariantMap bag;
    plot.WriteProperties(bag);  // renders, then touches nothing of the deleted widget
    EXPECT_FALSE(owned);
    EXPECT_FALSE(bag.isEmpty());
}

TEST_F(ReentryTest, EveryEntryPointThatRendersKeepsToOneNestingCap) {
    // Saving a picture from every progress event nests saves into saves; the cap ends it.
    plot.AddEquation(1, "y=x", kRed);
    QTemporaryDir dir;
    int saves = 0;
    int refused = 0;
    const auto connection = QObject::connect(&plot, &Plot::PlottingProgress, [&](double) {
        ++saves;
        QString description;
        if (!plot.SaveGraphAsPicture(dir.filePath("nested.png"), ImageFormat::PNG, &description) &&
            !description.isEmpty()) {
            ++refused;
        }
    });
    plot.SaveGraphAsPicture(dir.filePath("outer.png"), ImageFormat::PNG);
    QObject::disconnect(connection);
    EXPECT_GT(saves, 0);
    EXPECT_GT(refused, 0);
    ExpectRendersAtOnce(plot);
}

TEST(RenderNestingPerWidget, AnotherWidgetRendersWhileOneIsNestedToItsCap) {
    Plot busy;
    Plot other;
    ShowCurvesOnly(busy);
    ShowCurvesOnly(other);
    busy.AddEquation(1, "y=x", kRed);
    other.AddEquation(1, "y=-x", kGreen);
    int otherFinished = 0;
    QObject::connect(&other, &Plot::FinishPloting, [&] { ++otherFinished; });
    int depth = 0;
    const auto connection = QObject::connect(&busy, &Plot::PlottingProgress, [&](double) {
        if (++depth == 10) other.RePlot();  // by now the busy widget is nested to its cap
        busy.RePlot();
    });
    busy.RePlot();
    QObject::disconnect(connection);
    EXPECT_EQ(otherFinished, 1);  // drawn at once, not queued behind the other widget's renders
    EXPECT_TRUE(AnyIn(other.Picture(), Around(Column(5), Row(-5)), IsGreen));
}

TEST_F(ReentryTest, EveryKindOfCurveStopsWhenItsWidgetIsDeleted) {
    const auto deleteAt = [&](int at) {
        owned = std::make_unique<Plot>();
        ShowCurvesOnly(*owned);
        auto count = std::make_shared<int>(0);
        QObject::connect(owned.get(), &Plot::PlottingProgress, [this, count, at](double) {
            if (++*count == at) owned.reset();
        });
        return owned.get();
    };
    for (int at : {1, 7, 100}) {
        Plot* p = deleteAt(at);
        p->AddEquation(1, "r=2;0<theta<2", kRed, true, zSolvedFor::SolvedPolar, true);
        p->RePlot();
        p = deleteAt(at);
        p->AddEquation(1, "x=y^2;-1<y<=2", kRed, false, zSolvedFor::SolvedForX, true);
        p->RePlot();
        p = deleteAt(at);
        p->AddInequalityEquation("y>x", kRed, kGreen, true, "y<x^2");
        p->RePlot();
        p = deleteAt(at);
        p->AddParametric("cos(t)", "sin(t)", 0, 6.3);
        p->RePlot();
        p = deleteAt(at);
        p->AddParametric("1", "t", 0, 6.3, ParaType::Polar);
        p->RePlot();
        p = deleteAt(at);
        p->AddIntegral("y=x^2", 0, 2, kRed);
        p->setShowIntegral(true);
        p->setPlotType(LastType::yFunction);
        p->RePlot();
    }
}

TEST_F(ReentryTest, RePlotFromEveryProgressEventIsBounded) {
    plot.AddEquation(1, "y=x", kRed);
    int calls = 0;
    auto connection = QObject::connect(&plot, &Plot::PlottingProgress, [&](double) {
        ++calls;
        plot.RePlot();
    });
    EXPECT_TRUE(plot.RePlot());
    QObject::disconnect(connection);
    EXPECT_GT(calls, 0);
    // the one queued redraw runs on the event loop and completes
    progress = finished = 0;
    QCoreApplication::processEvents();
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(AnyIn(plot.Picture(), Around(Column(5), Row(5)), IsRed));
    ExpectRendersAtOnce(plot);
}

TEST_F(ReentryTest, EventsWaitingDuringALongRenderRunBeforeItEnds) {
    plot.AddEquation(1, "x^2+y^2=4", kRed, false, zSolvedFor::SolvedImplicit);
    int ranAt = -1;
    QTimer::singleShot(0, [&] { ranAt = progress; });
    // However fast the build draws, the first step outlasts the pause between yields: the next
    // step yields.
    OnceAt(1, [] { QThread::msleep(3 * plot::RenderGuard::kYieldMilliseconds); });
    plot.RePlot();
    EXPECT_GE(ranAt, 0);  // the window stays responsive: the timer ran in the middle
    EXPECT_LT(ranAt, progress);
}

TEST_F(ReentryTest, ResizeInTheMiddleRedrawsTheNewSizeOnceTheResizeHasReturned) {
    plot.show();
    plot.InitProperties();
    plot.AddEquation(1, "x^2+y^2=4", kRed, false, zSolvedFor::SolvedImplicit);
    plot.RePlot();
    bool timerRan = false;
    bool ranInsideResize = false;
    OnceAt(20, [&] {
        QTimer::singleShot(0, [&] { timerRan = true; });
        plot.resize(300, 200);
        ranInsideResize = timerRan;
    });
    plot.RePlot();
    EXPECT_FALSE(ranInsideResize);  // the resize itself runs no other events
    // The next yield, or the event loop once a fast render has ended without one, runs the waiting
    // events, and the graph is drawn again at its new size.
    EXPECT_TRUE(QTest::qWaitFor([&] { return timerRan && plot.Picture().size() == QSize(300, 200); }));
}

// However heavy the graph, events go on while a resize draws it anew.
TEST_F(ReentryTest, TheRenderOfAResizeYields) {
    plot.show();
    plot.InitProperties();
    plot.AddEquation(1, "x^2+y^2=4", kRed, false, zSolvedFor::SolvedImplicit);
    plot.RePlot();
    int ranAt = -1;
    OnceAt(1, [&] {
        QTimer::singleShot(0, [&] { ranAt = progress; });
        QThread::msleep(3 * plot::RenderGuard::kYieldMilliseconds);
    });
    plot.resize(300, 200);
    ASSERT_TRUE(QTest::qWaitFor([&] { return plot.Picture().size() == QSize(300, 200); }, 20000));
    EXPECT_GE(ranAt, 0);
    EXPECT_LT(ranAt, progress);  // the timer ran in the middle of that render
}

// Closing the window stops its drawing at the next yield; shown again, it is drawn anew.
TEST_F(ReentryTest, ClosingTheWindowInTheMiddleStopsTheRender) {
    plot.show();
    plot.AddEquation(1, "x^2+y^2=4", kRed, false, zSolvedFor::SolvedImplicit);
    int closedAt = -1;
    OnceAt(5, [&] {
        plot.close();
        closedAt = progress;
    });
    plot.RePlot();
    EXPECT_LE(progress, closedAt + 1);
    EXPECT_EQ(finished, 0);
    plot.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished == 1; }, 20000));
    EXPECT_TRUE(AnyIn(plot.Picture(), plot.Picture().rect(), IsRed));
}

TEST_F(ReentryTest, PanningInTheMiddleSupersedesTheRender) {
    plot.show();
    plot.AddEquation(1, "y=x", kRed);
    plot.RePlot();
    const QImage before = plot.Picture();
    int finishedAfterPan = 0;
    OnceAt(50, [&] {
        const QPointF from(100, 100);
        const QPointF to(140, 100);
        QMouseEvent press(QEvent::MouseButtonPress, from, from, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&plot, &press);
        QMouseEvent move(QEvent::MouseMove, to, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&plot, &move);
        finishedAfterPan = finished;
    });
    finished = 0;
    plot.RePlot();
    EXPECT_EQ(finished, finishedAfterPan);  // no events after the axes drawing took over
    EXPECT_EQ(plot.Picture(), before);      // nothing of the interrupted render was published
}

}  // namespace
