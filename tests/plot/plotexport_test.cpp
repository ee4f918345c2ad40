/*
 * Checks SaveGraphAsPicture against files read back from a temporary folder. The fixture is a 320
 * by 240 Plot without a grid. The tests check that each format is written at the widget's size and
 * matches the screen picture, within MeanDifference. JPG and BMP get the background colour where
 * the screen shows a checkerboard. A refused render or an unknown format writes nothing, and a
 * failed write restores the screen picture. An existing file is replaced, and Picture belongs to
 * each widget on its own.
 */
#include "plot/plot.h"
#include "tests/support/plotpixels.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>

namespace {

// The checkerboard colour the screen shows at pixel (45, 45) of a transparent background.
const QColor kChecker(0xE8, 0xE8, 0xE8);

// The mean difference per channel between two pictures of the same size.
double MeanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            sum +=
                std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue());
        }
    }
    // For example, 2 by 1 pictures that differ by 30 in one red value: 30 / (3 · 2) = 5.
    return sum / (3.0 * a.width() * a.height());
}

struct ExportTest : testing::Test {
    QTemporaryDir dir;
    Plot plot;
    ExportTest() {
        plot.resize(320, 240);
        plot.setShowGrid(false);
    }
};

TEST_F(ExportTest, WritesEachFormatAtTheWidgetsSize) {
    const std::vector<std::pair<ImageFormat, const char*>> formats = {
        {ImageFormat::PNG, "png"}, {ImageFormat::JPG, "jpeg"}, {ImageFormat::BMP, "bmp"}};
    plot.setShowNumbers(false);  // a file's numbers are sized for its resolution, not the screen's
    for (const auto& [format, name] : formats) {
        const QString path = dir.filePath(QString("graph.%1").arg(name));
        QString description = "untouched";
        // Starting from "untouched" shows that a successful save writes an empty description.
        ASSERT_TRUE(plot.SaveGraphAsPicture(path, format, &description)) << name;
        EXPECT_TRUE(description.isEmpty());
        QImageReader reader(path);
        EXPECT_EQ(reader.format(), name);
        const QImage file = reader.read();
        EXPECT_EQ(file.size(), QSize(320, 240));
        EXPECT_TRUE(Near(Pixel(file, 40, 40), QColor(255, 255, 255), 4)) << name;
        // The limit of 2 leaves room for JPEG's loss.
        EXPECT_LT(MeanDifference(file, plot.Picture()), 2.0) << name;  // the same picture as on screen
    }
}

// JPG and BMP hold no transparency: they take the background colour where the screen shows the
// checkerboard, and the screen keeps its checkerboard.
TEST_F(ExportTest, JpgAndBmpTakeTheBackgroundColourOfATransparentBackground) {
    plot.setTransparentBackground(true);
    // 0x80C0FF, with red in the low byte, gives red FF, green C0 and blue 80, as in `background`.
    plot.setBackgroundColor(0x80C0FF);  // OLE: red in the low byte
    const QColor background(0xFF, 0xC0, 0x80);
    for (auto format : {ImageFormat::JPG, ImageFormat::BMP}) {
        const QString path = dir.filePath("background");
        QFile::remove(path);
        ASSERT_TRUE(plot.SaveGraphAsPicture(path, format));
        const QImage file(path);
        for (const QPoint at : {QPoint(45, 45), QPoint(55, 45), QPoint(45, 55)}) {
            EXPECT_TRUE(Near(Pixel(file, at.x(), at.y()), background, 4)) << at.x() << "," << at.y();
            // Every pixel is fully opaque, because these formats keep no alpha.
            EXPECT_EQ(Pixel(file, at.x(), at.y()).alpha(), 255);
        }
        EXPECT_TRUE(Near(Pixel(plot.Picture(), 45, 45), kChecker));
    }
}

TEST_F(ExportTest, RangeThatCannotBeDrawnLeavesAGoodFileAsItWas) {
    // the grid is off: nothing but the range itself can refuse the render
    const QString path = dir.filePath("graph.png");
    ASSERT_TRUE(plot.SaveGraphAsPicture(path, ImageFormat::PNG));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray good = file.readAll();
    file.close();
    // One range has no width in x; the other spans ±1e308 in y, and its width of 2e308 overflows a
    // double. Each must fail with a description and leave the good bytes untouched.
    for (auto range : {std::array<double, 4>{2, 2, -10, 10}, std::array<double, 4>{-10, 10, -1e308, 1e308}}) {
        plot.SetRange(range[0], range[1], range[2], range[3]);
        QString description;
        EXPECT_FALSE(plot.SaveGraphAsPicture(path, ImageFormat::PNG, &description));
        EXPECT_FALSE(description.isEmpty());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), good);
        file.close();
    }
}

TEST_F(ExportTest, UnknownFormatRendersAndWritesNothing) {
    const QString path = dir.filePath("nothing.png");
    QString description;
    EXPECT_FALSE(plot.SaveGraphAsPicture(path));
    // Neither the default format nor the out-of-range ImageFormat{4} writes a file.
    EXPECT_FALSE(plot.SaveGraphAsPicture(path, ImageFormat{4}, &description));
    EXPECT_FALSE(description.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(plot.Picture().isNull());  // it rendered
}

TEST_F(ExportTest, UnwritablePathFailsAndTheScreenPictureIsRestored) {
    plot.setTransparentBackground(true);
    QString description;
    EXPECT_FALSE(
        plot.SaveGraphAsPicture(dir.filePath("no/such/folder/graph.png"), ImageFormat::PNG, &description));
    EXPECT_FALSE(description.isEmpty());
    // The widget shows the checkerboard again, not the transparent render.
    EXPECT_TRUE(Near(Pixel(plot.Picture(), 45, 45), kChecker));
    // The pixel is opaque again, not left from the transparent render.
    EXPECT_EQ(Pixel(plot.Picture(), 55, 45).alpha(), 255);
}

TEST_F(ExportTest, AnExistingFileIsReplacedWhole) {
    const QString path = dir.filePath("graph.bmp");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // An old file of 2,000,000 bytes must give way entirely to a 320 by 240 BMP.
    old.write(QByteArray(2'000'000, 'x'));
    old.close();
    ASSERT_TRUE(plot.SaveGraphAsPicture(path, ImageFormat::BMP));
    EXPECT_EQ(QImage(path).size(), QSize(320, 240));
}

// Each widget's Picture keeps its own size, whichever rendered last.
TEST(ExportPerWidget, PictureIsThisWidgetsOwnLastRender) {
    Plot first;
    Plot second;
    first.resize(100, 100);
    second.resize(50, 70);
    ASSERT_TRUE(first.RePlot());
    ASSERT_TRUE(second.RePlot());
    EXPECT_EQ(first.Picture().size(), QSize(100, 100));
    EXPECT_EQ(second.Picture().size(), QSize(50, 70));
}

}  // namespace
