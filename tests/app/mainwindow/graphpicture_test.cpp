#include "app/mainwindow/functionrow.h"
#include "app/mainwindow/functionrowlist.h"
#include "app/mainwindow/mainwindow.h"
#include "platform/mathedit/mathedit.h"
#include "plot/plot.h"
#include "tests/app/mainwindow/window_fixture.h"

#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using mainwindow::MainWindow;

namespace {

// While the window is resized the graph may be drawn coarsely; once the resizing has settled it is
// drawn again at the user's quality. Each test waits for that drawing's end, however long it takes.
class GraphPictureTest : public TempSettings {
  protected:
    // The picture a drawing at the user's quality gives at the graph's present size.
    static QImage FullQuality(Plot& plot) {
        EXPECT_TRUE(plot.RePlot());
        return plot.Picture();
    }
    void TypeFormula(MainWindow& window, const char* formula) {
        mainwindow::FunctionRow& row = *window.rows()->row(0);
        QTest::mouseClick(row.editor(), Qt::LeftButton);
        row.editor()->setFocus();
        QTest::keyClicks(row.editor(), formula);
    }

    core::ProgramState state;
    ScriptedPrompt prompt;
};

TEST_F(GraphPictureTest, AfterAResizeSettlesTheGraphIsDrawnOnceAtTheUsersQuality) {
    auto w = OpenShownWindow(state);
    Plot& plot = *w->plot();
    TypeFormula(*w, "sin(5x)");
    ASSERT_EQ(plot.Storage().Equation(1).EqText, "sin(5x)");

    // A resize restarts the wait for its settling, so only one drawing is due after it.
    QSignalSpy drawings(&plot, &Plot::FinishPloting);
    w->resize(w->width() - 150, w->height() - 100);
    ASSERT_EQ(drawings.size(), 1);  // the coarse drawing at once
    const QImage coarse = plot.Picture();
    ASSERT_TRUE(drawings.wait(20000));
    const QImage settled = plot.Picture();
    EXPECT_EQ(plot.Quality(), 90);
    EXPECT_FALSE(drawings.wait(600));  // once only
    const QImage full = FullQuality(plot);
    EXPECT_NE(coarse, full);
    EXPECT_EQ(settled, full);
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
    Plot& plot = *w.plot();
    ASSERT_TRUE(w.LoadProject(path));
    QSignalSpy drawings(&plot, &Plot::FinishPloting);
    w.show();  // lays the window out: the graph takes its size, drawn coarsely
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QImage coarse = plot.Picture();
    drawings.clear();
    ASSERT_TRUE(drawings.wait(20000));
    const QImage settled = plot.Picture();
    const QImage full = FullQuality(plot);
    EXPECT_NE(coarse, full);
    EXPECT_EQ(settled, full);
}

}  // namespace
