#include "plot/plot.h"
#include "tests/support/plotchildren.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace {

// Where the numbers put ink: the pixels a picture with numbers has that the same picture without them
// lacks.
std::vector<QPoint> NumberInk(const QImage& withNumbers, const QImage& without) {
    std::vector<QPoint> ink;
    for (int y = 0; y < withNumbers.height(); ++y) {
        for (int x = 0; x < withNumbers.width(); ++x) {
            if (withNumbers.pixel(x, y) != without.pixel(x, y)) ink.emplace_back(x, y);
        }
    }
    return ink;
}

// The first ink pixel on the picture's edge (where a number cut by the edge leaves its strokes) or
// inside one of the areas.
std::optional<QPoint> MisplacedInk(const std::vector<QPoint>& ink, QSize size,
                                   const std::vector<QRect>& areas) {
    for (const QPoint& p : ink) {
        if (p.x() == 0 || p.y() == 0 || p.x() == size.width() - 1 || p.y() == size.height() - 1) return p;
        for (const QRect& area : areas) {
            if (area.contains(p)) return p;
        }
    }
    return std::nullopt;
}

struct NumberCase {
    const char* name;
    int width;
    int height;
    double xMin, xMax, yMin, yMax;
    bool outerFrame;
    bool covered;  // the host's buttons and the pointer read-out lie over the graph
};

// Views whose numbers used to reach over an edge: the bottom row of the default range ("-10"), the
// same after a zoom step ("-7.07"), the right-most column with the frame, axes close to an edge, and
// a small graph whose numbers are drawn large.
const std::vector<NumberCase> kCases = {
    {"default range", 400, 400, -10, 10, -10, 10, false, true},
    {"one zoom step in", 600, 500, -7.0711, 7.0711, -7.0711, 7.0711, false, true},
    {"default range with the frame", 512, 512, -10, 10, -10, 10, true, true},
    {"a zoom step with the frame", 700, 450, -7.0711, 7.0711, -7.0711, 7.0711, true, true},
    {"x axis at the bottom", 500, 400, -10, 10, -0.4, 10, false, true},
    {"y axis at the right", 500, 400, -10, 0.3, -10, 10, false, true},
    {"a small graph", 110, 100, -10, 10, -10, 10, false, false},
    {"a small graph with the frame", 110, 100, -10, 10, -10, 10, true, false},
};

// The host's corner buttons over the graph, in the widget's pixels.
std::vector<QRect> CornerButtons(QSize size) {
    return {QRect(size.width() - 44, 8, 32, 98), QRect(size.width() - 38, size.height() - 35, 32, 31)};
}

void ShowOnlyAxesAndNumbers(Plot& plot, const NumberCase& c) {
    plot.resize(c.width, c.height);
    plot.SetRange(c.xMin, c.xMax, c.yMin, c.yMax);
    plot.setShowGrid(false);
    plot.setShowTips(false);
    plot.setShowOuterFrame(c.outerFrame);
}

// Every number lies wholly inside the picture, on screen clear of the host's buttons and of the
// pointer read-out; most numbers are still drawn. On screen and in the exported file alike.
TEST(AxisNumberPlaces, NumbersLieWhollyInsideAndClearOfWhatCoversThePicture) {
    QTemporaryDir dir;
    for (const NumberCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Plot plot;
        ShowOnlyAxesAndNumbers(plot, c);
        plot.show();
        std::vector<QRect> covered;
        if (c.covered) {
            covered = CornerButtons(plot.size());
            plot.SetCoveredAreas(covered);
            QTest::mouseMove(&plot, QPoint(c.width / 3, c.height / 3));  // two lines of coordinates
            covered.push_back(CoordinateLabelOf(plot)->geometry());
        }
        plot.setShowMouseCordinate(c.covered);

        const auto picture = [&](bool numbers, const QString& file) {
            plot.setShowNumbers(numbers);
            EXPECT_TRUE(plot.RePlot());
            EXPECT_TRUE(plot.SaveGraphAsPicture(dir.filePath(file), ImageFormat::PNG));
            return plot.Picture();
        };
        const QImage screen = picture(true, "numbers.png");
        const QImage bare = picture(false, "bare.png");
        const std::vector<QPoint> onScreen = NumberInk(screen, bare);
        const std::vector<QPoint> inFile =
            NumberInk(QImage(dir.filePath("numbers.png")), QImage(dir.filePath("bare.png")));
        EXPECT_GT(onScreen.size(), 50u);
        EXPECT_GT(inFile.size(), onScreen.size());  // nothing lies over a file, its numbers are larger
        if (const auto p = MisplacedInk(onScreen, plot.size(), covered))
            ADD_FAILURE() << "ink at " << p->x() << "," << p->y();
        if (const auto p = MisplacedInk(inFile, plot.size(), {}))
            ADD_FAILURE() << "ink in the file at " << p->x() << "," << p->y();
    }
}

// Where the graph's numbers put ink, rendered on screen with and without them.
std::vector<QPoint> InkOfTheNumbers(Plot& plot) {
    const auto picture = [&](bool numbers) {
        plot.setShowNumbers(numbers);
        EXPECT_TRUE(plot.RePlot());
        return plot.Picture();
    };
    const QImage with = picture(true);
    return NumberInk(with, picture(false));
}

// The ink pixels inside a rectangle.
int InkIn(const std::vector<QPoint>& ink, const QRect& area) {
    return static_cast<int>(
        std::count_if(ink.begin(), ink.end(), [&](QPoint p) { return area.contains(p); }));
}

struct PlacedCase {
    const char* name;
    int width;
    int height;
    bool outerFrame;
    bool shown;
};

// Every number of the default range is drawn where it belongs: its ink beside its tick, centred on its
// grid line (moved inward where an edge would cut it), clear of the tick by a gap. A graph never
// shown (the sample previews) reserves no place for the pointer read-out; with the frame off the
// bottom number is moved up rather than left out.
TEST(AxisNumberPlaces, EveryNumberOfTheDefaultRangeIsDrawnBesideItsTick) {
    const std::vector<PlacedCase> cases = {
        {"frame off", 400, 400, false, true},
        {"frame off, not shown", 512, 309, false, false},
        {"frame on, not shown", 512, 309, true, false},
        {"frame on", 600, 450, true, true},
    };
    for (const PlacedCase& c : cases) {
        SCOPED_TRACE(c.name);
        Plot plot;
        plot.resize(c.width, c.height);
        plot.setShowGrid(false);
        plot.setShowOuterFrame(c.outerFrame);
        // the read-out covers its corner of a shown graph only
        plot.setShowMouseCordinate(!c.shown);
        if (c.shown) plot.show();
        const std::vector<QPoint> ink = InkOfTheNumbers(plot);
        // ticks 10 pixels long below 512 pixels scaled down with the side
        const int tickX = static_cast<int>(10 * std::min(1.0, c.width / 512.0));
        const int tickY = static_cast<int>(10 * std::min(1.0, c.height / 512.0));
        const int originX = c.outerFrame ? 0 : c.width / 2;
        const int originY = c.outerFrame ? 0 : c.height / 2;
        for (int k = 1; k <= 8; ++k) {
            const int row = k * c.height / 8;
            const int column = k * c.width / 8;
            // the y number of the row beside its tick, and nothing at the tick's end
            EXPECT_GE(InkIn(ink, QRect(originX + tickX + 1, row - 10, 30, 20)), 6)
                << "y number at row " << row;
            EXPECT_EQ(InkIn(ink, QRect(originX + tickX - 1, row - 2, 3, 5)), 0) << "y number at row " << row;
            // the x number of the column below its tick (below the top edge with the frame)
            EXPECT_GE(InkIn(ink, QRect(column - 14, originY + tickY + 1, 28, 16)), 6)
                << "x number at column " << column;
            EXPECT_EQ(InkIn(ink, QRect(column - 2, originY + tickY - 1, 5, 3)), 0)
                << "x number at column " << column;
        }
        if (const auto p = MisplacedInk(ink, plot.size(), {}))
            ADD_FAILURE() << "ink at " << p->x() << "," << p->y();
    }
}

// An x number is centred on its grid line: its ink spreads as far to either side of the line.
TEST(AxisNumberPlaces, XNumbersAreCentredOnTheirGridLine) {
    Plot plot;
    plot.resize(400, 400);
    plot.setShowGrid(false);
    plot.setShowTips(false);
    plot.setShowOuterFrame(false);
    plot.setShowAxis(false);
    plot.SetRange(-10, 10, -10, 10);
    const std::vector<QPoint> ink = InkOfTheNumbers(plot);
    // "5" at column 300, below the x axis: the only ink between columns 280 and 320 there
    int left = 400;
    int right = 0;
    for (const QPoint& p : ink) {
        if (p.x() > 280 && p.x() < 320 && p.y() > 200 && p.y() < 225) {
            left = std::min(left, p.x());
            right = std::max(right, p.x());
        }
    }
    ASSERT_LT(left, right);
    EXPECT_NEAR((left + right) / 2.0, 300, 1.5);
}

}  // namespace
