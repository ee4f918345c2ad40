/*
 * Tests a full-screen window that shows its own copy of the main plot, or its own 3D terrain
 * graph, with a close button and a progress bar in fixed corners. PlaceFullScreen is checked as a
 * pure layout function. The fixture styles a main plot and opens windows with a replay callback
 * that counts its calls and keeps the terrain it was given. The tests then cover the display
 * options copied at construction and the single replay after the window is first shown. They also
 * cover the progress signals from plot or terrain that drive the bar, and closing by the button,
 * by Esc or by losing focus to another application.
 */
#include "app/dialogs/fullscreenwindow.h"

#include "app/dialogs/fullscreenplaces.h"
#include "app/dialogs/popupcloser.h"
#include "plot/plot.h"
#include "surface3d/terrain.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QProgressBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using dialogs::FullScreenWindow;

TEST(PlaceFullScreen, TheButtonAndTheBarKeepTheirCornersAtEverySize) {
    for (const auto& [w, h] : {std::pair{15000.0, 9000.0}, {30000.0, 18000.0}, {3000.0, 2000.0}}) {
        // At each screen size the graph fills the screen, and both controls keep a 120-twip inset
        // from their corners.
        const dialogs::FullScreenPlaces p = dialogs::PlaceFullScreen(w, h, 450, 420, 3000, 240);
        EXPECT_EQ(p.graph.width, w);
        EXPECT_EQ(p.graph.height, h);
        EXPECT_EQ(p.closeButton.right(), w - 120);
        EXPECT_EQ(p.closeButton.top, 120);
        EXPECT_EQ(p.progressBar.right(), w - 120);
        EXPECT_EQ(p.progressBar.bottom(), h - 120);
    }
}

struct FullScreenTest : testing::Test {
    Plot mainPlot;
    int replays = 0;

    // These display options differ from a fresh plot's, so copying them shows up; the range set
    // here is one the window must not copy.
    FullScreenTest() {
        mainPlot.setQuality(40);
        mainPlot.setPlotThickness(3);
        mainPlot.setShowGrid(false);
        mainPlot.setAxisColor(255);
        mainPlot.SetRange(-1, 1, -2, 2);
    }
    QPointer<FullScreenWindow> Open(bool surfaceShown = false) {
        // The replay callback counts its calls and keeps the terrain it was handed, so tests can
        // check how often it replayed and into which graph.
        return new FullScreenWindow(mainPlot, surfaceShown, [this](Plot&, Terrain& terrain) {
            ++replays;
            replayedInto = &terrain;
        });
    }
    Terrain* replayedInto = nullptr;
};

TEST_F(FullScreenTest, CopiesTheDisplayOptionsButNotTheRangeAndReplaysOnceAfterShowing) {
    QPointer<FullScreenWindow> window = Open();
    Plot& plot = *window->plot();
    EXPECT_EQ(plot.Quality(), 40);
    EXPECT_EQ(plot.PlotThickness(), 3);
    EXPECT_FALSE(plot.ShowGrid());
    EXPECT_EQ(plot.AxisColor(), 255);
    // The window plot keeps a range of its own, not the main plot's -1, 1, -2, 2.
    EXPECT_EQ(plot.xMin(), -10);
    EXPECT_EQ(plot.yMax(), 10);
    EXPECT_TRUE(window->windowTitle().isEmpty());
    window->show();
    // The replay waits for the event loop after showing; showing alone does not run it.
    EXPECT_EQ(replays, 0);
    QCoreApplication::processEvents();
    window->hide();
    window->show();
    QCoreApplication::processEvents();
    // Hiding and showing again does not replay a second time.
    EXPECT_EQ(replays, 1);
    delete window;
}

TEST_F(FullScreenTest, TheBarFollowsTheDrawingAndTheButtonCloses) {
    QPointer<FullScreenWindow> window = Open();
    window->show();
    QProgressBar& bar = *window->progressBar();
    for (const QSize size : {QSize(800, 600), QSize(1200, 700)}) {
        // Leaving the full-screen state lets resize take effect, so the layout can be checked at
        // two chosen sizes.
        window->setWindowState(Qt::WindowNoState);
        window->resize(size);
        QCoreApplication::processEvents();
        const QSize inner = window->size();
        EXPECT_EQ(window->plot()->size(), inner);
        // QRect's right and bottom are inclusive, hence the + 1; 8 pixels is the 120-twip inset.
        EXPECT_EQ(bar.geometry().right() + 1, inner.width() - 8);
        EXPECT_EQ(bar.geometry().bottom() + 1, inner.height() - 8);
        EXPECT_EQ(window->closeButton()->geometry().right() + 1, inner.width() - 8);
        EXPECT_EQ(window->closeButton()->y(), 8);
    }
    emit window->plot()->PlottingProgress(42);
    // A progress signal shows the bar and sets its value; the finish signal hides it.
    EXPECT_TRUE(bar.isVisible());
    EXPECT_EQ(bar.value(), 42);
    emit window->plot()->FinishPloting();
    EXPECT_FALSE(bar.isVisible());
    window->closeButton()->click();
    // The button's close deletes the window once deferred deletes are flushed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
}

TEST_F(FullScreenTest, OnTheThreeDTabItsOwn3DGraphFillsTheWindowAndTheBarGoesWhenItHasDrawn) {
    QPointer<FullScreenWindow> window = Open(true);
    window->show();
    QCoreApplication::processEvents();
    Terrain& terrain = *window->terrain();
    // Opened with the surface shown, the window replayed into its own terrain.
    EXPECT_EQ(replayedInto, &terrain);
    EXPECT_TRUE(terrain.isVisible());
    EXPECT_FALSE(window->plot()->isVisible());
    EXPECT_EQ(terrain.size(), window->size());
    QProgressBar& bar = *window->progressBar();
    for (const bool shown : {true, false}) {
        // Whether the bar was hidden or shown beforehand, 37 shows it and 100 hides it.
        bar.setVisible(shown);
        emit terrain.Progress(37);
        EXPECT_EQ(bar.value(), 37);
        EXPECT_TRUE(bar.isVisible());
        emit terrain.Progress(100);
        EXPECT_EQ(bar.value(), 100);
        EXPECT_FALSE(bar.isVisible());
    }
    // Started at load: its first drawing ends and shows, and the bar goes with its end.
    bar.show();
    bool finished = false;
    QObject::connect(&terrain, &Terrain::Finished, [&] { finished = true; });
    terrain.setEquation("x*y");
    terrain.PlotSurface();
    // The test pumps events for up to ten seconds until the terrain reports Finished.
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished; }, 10000));
    // The finished picture has the size of the graph.
    EXPECT_EQ(terrain.Picture().size(), terrain.size());
    EXPECT_FALSE(bar.isVisible());
    bar.show();
    // A further Finished hides the bar again, even after it was shown by hand.
    emit terrain.Finished();
    EXPECT_FALSE(bar.isVisible());
    delete window;
}

// Esc is the keyboard's way out, whichever part of the window has the focus.
TEST_F(FullScreenTest, EscLeavesIt) {
    QPointer<FullScreenWindow> window = Open();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // The focus is put on a child rather than on the window, so Esc must work from wherever the
    // focus is.
    window->closeButton()->setFocus();
    ASSERT_TRUE(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(window->closer().closing());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
}

TEST_F(FullScreenTest, ASwitchToAnotherApplicationClosesItAndNoReplayFollows) {
    QPointer<FullScreenWindow> window = Open();
    window->show();
    // The window gains the focus first; the focus then leaves the application, and that is what
    // closes it.
    emit qGuiApp->focusWindowChanged(window->windowHandle());
    emit qGuiApp->focusWindowChanged(nullptr);
    EXPECT_TRUE(window->closer().closing());
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
    // Closed before the event loop ran, so the pending replay never happened.
    EXPECT_EQ(replays, 0);
}

}  // namespace
