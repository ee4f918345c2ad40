#include "app/core/plotalldriver.h"
#include "app/core/viewswitchcommands.h"
#include "app/mainwindow/functionrow.h"
#include "app/mainwindow/functionrowlist.h"
#include "app/mainwindow/mainwindow.h"
#include "platform/commandbars/commandbars.h"
#include "platform/commandbars/commandcontrol.h"
#include "platform/mathedit/mathedit.h"
#include "plot/plot.h"
#include "tests/app/mainwindow/window_fixture.h"
#include "tests/support/plotpixels.h"

#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

using mainwindow::MainWindow;

namespace {

// While the window is resized the graph shows its last picture stretched; once the resizing has
// returned to the event loop it is drawn again, at the user's quality. Each test waits for that
// drawing's end, however long it takes.
class GraphPictureTest : public TempSettings {
  protected:
    // The picture a drawing at the user's quality gives at the graph's present size.
    static QImage FullQuality(Plot& plot) {
        EXPECT_TRUE(plot.RePlot());
        return plot.Picture();
    }
    void TypeFormula(MainWindow& window, const char* formula) {
        mainwindow::FunctionRow& row = *Rows(window)->row(0);
        QTest::mouseClick(row.editor(), Qt::LeftButton);
        row.editor()->setFocus();
        QTest::keyClicks(row.editor(), formula);
    }

    core::ProgramState state;
    ScriptedPrompt prompt;
};

TEST_F(GraphPictureTest, AfterAResizeTheGraphIsDrawnOnceAtTheUsersQuality) {
    auto w = OpenShownWindow(state);
    Plot& plot = *MainPlot(*w);
    TypeFormula(*w, "sin(5x)");
    ASSERT_EQ(plot.Storage().Equation(1).EqText, "sin(5x)");

    QSignalSpy drawings(&plot, &Plot::FinishPloting);
    w->resize(w->width() - 150, w->height() - 100);
    EXPECT_EQ(drawings.size(), 0);  // nothing is drawn inside the resize itself
    ASSERT_TRUE(drawings.wait(20000));
    // the curve is finished; the picture is the graph's once its render has returned
    ASSERT_TRUE(QTest::qWaitFor([&] { return plot.Picture().size() == plot.size(); }));
    const QImage settled = plot.Picture();
    EXPECT_EQ(plot.Quality(), 90);
    EXPECT_FALSE(drawings.wait(600));  // once only
    // the same picture, up to the smoothing of an edge here and there
    EXPECT_LE(LargestDifference(settled, FullQuality(plot)), 8);
}

TEST_F(GraphPictureTest, AProjectOpenedBeforeTheWindowShowsIsDrawnAtTheUsersQualityOnceShown) {
    QTemporaryDir dir;
    const QString path = dir.filePath("wave.cvp");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Tab]=0\r\n[Function](0)=[255:y=sin(5x):False,False,False,True,True,0:False]\r\n");
    }
    MainWindow w(state);
    Plot& plot = *MainPlot(w);
    ASSERT_TRUE(w.LoadProject(path));
    QSignalSpy drawings(&plot, &Plot::FinishPloting);
    w.show();  // lays the window out: the graph takes its size and is drawn again at it
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ASSERT_TRUE(drawings.size() > 0 || drawings.wait(20000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return plot.Picture().size() == plot.size(); }));
    const QImage settled = plot.Picture();
    EXPECT_LE(LargestDifference(settled, FullQuality(plot)), 8);
}

// The buttons over the graph's corners hide no number: with the frame on, the numbers at the right
// edge run down under the column of buttons.
TEST_F(GraphPictureTest, NoNumberLiesUnderTheButtonsOverTheGraph) {
    auto w = OpenShownWindow(state);
    Plot& plot = *MainPlot(*w);
    platform::CommandControl& frame =
        *Bars(*w)->findControl(core::CommandOf(plot::ViewSwitch::Frame).command);
    if (!frame.checked()) frame.click();
    ASSERT_TRUE(plot.ShowOuterFrame());
    platform::CommandControl& numbers =
        *Bars(*w)->findControl(core::CommandOf(plot::ViewSwitch::Numbers).command);
    ASSERT_TRUE(numbers.checked());
    const QImage withNumbers = plot.Picture();
    numbers.click();
    ASSERT_FALSE(plot.ShowNumbers());
    const QImage without = plot.Picture();
    numbers.click();

    for (const char* name : {"btnSetting", "btnFullScreen", "btnReset", "btnLock"}) {
        const auto* button = w->findChild<QToolButton*>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        const QRect place(plot.mapFrom(button->parentWidget(), button->geometry().topLeft()), button->size());
        ASSERT_TRUE(plot.rect().intersects(place)) << name;
        int ink = 0;
        for (int y = place.top(); y <= place.bottom(); ++y) {
            for (int x = place.left(); x <= place.right(); ++x) {
                if (withNumbers.valid(x, y) && withNumbers.pixel(x, y) != without.pixel(x, y)) ++ink;
            }
        }
        EXPECT_EQ(ink, 0) << "number ink under " << name;
    }
    EXPECT_NE(withNumbers, without);  // the numbers elsewhere are drawn
}

}  // namespace
