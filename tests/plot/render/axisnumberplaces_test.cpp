#include "plot/plot.h"
#include "plot/render/axesdrawing.h"
#include "plot/render/plotrender.h"
#include "tests/support/fakehost.h"
#include "tests/support/plotchildren.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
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

// The numbers at the origin stay legible: no number puts ink on or beside an axis line, and the two
// numbers of the origin's lines (y 0 and x 0) are drawn beside the axis they cross: the y number above
// the x axis (below it where the x axis runs along the top), the x number right of the y axis (left of
// it where the y axis runs along the right edge).
TEST(AxisNumberPlaces, NumbersAtTheOriginStandBesideTheAxisLinesNeverUnderThem) {
    struct Case {
        const char* name;
        int width;
        int height;
        double xMin, xMax, yMin, yMax;
        bool frame;
        QRect yZero;  // where the y number 0 lies, from the origin
        QRect xZero;  // where the x number 0 lies, from the origin
    };
    // With the frame the y number stands at the left edge and the x number at the top edge: the
    // rectangles' places along those edges are measured from the picture's corner instead.
    const std::vector<Case> cases = {
        {"frame off", 400, 400, -10, 10, -10, 10, false, QRect(2, -16, 26, 13), QRect(2, 3, 14, 20)},
        {"frame on", 512, 309, -10, 10, -10, 10, true, QRect(8, -16, 26, 13), QRect(2, 8, 14, 16)},
        {"axes at the top left", 400, 300, -0.4, 10, -10, 0.3, false, QRect(2, 3, 26, 13),
         QRect(2, 3, 14, 20)},
        {"axes at the bottom right", 400, 300, -10, 0.1, -0.4, 10, true, QRect(8, -16, 26, 13),
         QRect(-16, 8, 14, 16)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Plot plot;
        plot.resize(c.width, c.height);
        plot.SetRange(c.xMin, c.xMax, c.yMin, c.yMax);
        plot.setShowGrid(false);
        plot.setShowOuterFrame(c.frame);
        plot.setShowMouseCordinate(false);
        const std::vector<QPoint> ink = InkOfTheNumbers(plot);
        const plot::PlotTransform& t = plot.Transform();
        const double halfX = std::min(1.0, c.width / 512.0);
        const double halfY = std::min(1.0, c.height / 512.0);
        for (const QPoint& p : ink) {
            ASSERT_GT(std::abs(p.y() + 0.5 - t.OriginY), halfY + 2)
                << "ink on the x axis at " << p.x() << "," << p.y();
            ASSERT_GT(std::abs(p.x() + 0.5 - t.OriginX), halfX + 2)
                << "ink on the y axis at " << p.x() << "," << p.y();
        }
        const int originX = static_cast<int>(std::lround(t.OriginX));
        const int originY = static_cast<int>(std::lround(t.OriginY));
        const QRect yZero = c.yZero.translated(c.frame ? 0 : originX, originY);
        const QRect xZero = c.xZero.translated(originX, c.frame ? 0 : originY);
        EXPECT_GE(InkIn(ink, yZero), 6) << "y number 0";
        EXPECT_GE(InkIn(ink, xZero), 6) << "x number 0";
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

// The numbers of a view as the drawing lays them out, and the ink they leave on its picture.
struct NumberLayout {
    std::vector<plot::AxisNumber> numbers;
    std::vector<QPoint> ink;  // where the picture with numbers differs from the one without
    plot::PlotTransform transform;
    std::array<double, 8> rows{};
    std::array<double, 8> columns{};
};

struct LayoutCase {
    const char* name;
    int width;
    int height;
    plot::ViewRange range;
    bool frame;
};

NumberLayout LayOut(const LayoutCase& c) {
    plot::RenderSettings settings;
    settings.range = c.range;
    settings.view[plot::ViewSwitch::Grid] = false;
    settings.view[plot::ViewSwitch::Frame] = c.frame;
    const auto picture = [&](bool numbers, NumberLayout* layout) {
        FakeHost host;
        settings.view[plot::ViewSwitch::Numbers] = numbers;
        plot::PlotRender render(host, settings, c.width, c.height, false, false);
        EXPECT_TRUE(render.ComputeScales());
        plot::DrawAxes(render, false);
        QImage image = render.surface().Image().copy();
        if (layout) {
            layout->numbers = plot::PlaceAxisNumbers(render, render.surface());
            layout->transform = render.transform();
            for (int i = 0; i < 8; ++i) {
                layout->rows[static_cast<std::size_t>(i)] = plot::GridRow(render, i);
                layout->columns[static_cast<std::size_t>(i)] = plot::GridColumn(render, i);
            }
        }
        return image;
    };
    NumberLayout layout;
    const QImage with = picture(true, &layout);
    layout.ink = NumberInk(with, picture(false, nullptr));
    return layout;
}

// Views whose numbers crowd each other or the axes: long numbers on a small graph, axes at the
// edges, the frame on and off.
const std::vector<LayoutCase> kLayoutCases = {
    {"default range", 512, 512, {-10, 10, -10, 10}, false},
    {"default range with the frame", 512, 512, {-10, 10, -10, 10}, true},
    {"a zoom step with the frame", 700, 450, {-7.0711, 7.0711, -7.0711, 7.0711}, true},
    {"crowded", 260, 170, {-0.000123, 0.000123, 1000000.001, 1000000.002}, false},
    {"crowded with the frame", 260, 170, {-1234.5678, 9876.54321, -0.0001234, 0.0001234}, true},
    // numbers wider than the space between their lines
    {"overcrowded", 300, 200, {1000000.0001, 1000000.0002, -0.000123, 0.000123}, false},
    {"overcrowded with the frame", 300, 200, {1000000.0001, 1000000.0002, 1000000.0001, 1000000.0002}, true},
    {"axes near the top left", 400, 300, {-0.4, 10, -10, 0.3}, false},
    {"axes near the top left with the frame", 400, 300, {-0.4, 10, -10, 0.3}, true},
    {"axes near the bottom right", 400, 300, {-10, 1.5, -1.2, 10}, false},
    {"tiny numbers with the frame", 400, 300, {1e-300, 3e-300, -1e300, 1e300}, true},
};

// The ink pixels inside a box, grown by a pixel for the soft edges of the glyphs.
int InkInBox(const std::vector<QPoint>& ink, const QRectF& box) {
    const QRectF grown = box.adjusted(-1, -1, 1, 1);
    return static_cast<int>(std::count_if(
        ink.begin(), ink.end(), [&](QPoint p) { return grown.contains(QPointF(p.x() + 0.5, p.y() + 0.5)); }));
}

// The numbers the drawing lays out are the ink on the picture: every ink pixel lies in the box of a
// number and every box holds ink. No two boxes meet, on a crowded graph and with the frame on.
TEST(AxisNumberPlaces, InkBoxesArePairwiseDisjointAndHoldAllTheInk) {
    for (const LayoutCase& c : kLayoutCases) {
        SCOPED_TRACE(c.name);
        const NumberLayout layout = LayOut(c);
        ASSERT_GE(layout.numbers.size(), 6u);
        for (std::size_t a = 0; a < layout.numbers.size(); ++a) {
            const plot::AxisNumber& one = layout.numbers[a];
            EXPECT_GE(InkInBox(layout.ink, one.ink), 3) << one.text.toStdString();
            for (std::size_t b = a + 1; b < layout.numbers.size(); ++b) {
                EXPECT_FALSE(one.ink.intersects(layout.numbers[b].ink))
                    << one.text.toStdString() << " meets " << layout.numbers[b].text.toStdString();
            }
        }
        for (const QPoint& p : layout.ink) {
            const bool inABox = std::any_of(layout.numbers.begin(), layout.numbers.end(), [&](const auto& n) {
                return n.ink.adjusted(-1, -1, 1, 1).contains(QPointF(p.x() + 0.5, p.y() + 0.5));
            });
            ASSERT_TRUE(inABox) << "ink outside every number at " << p.x() << "," << p.y();
        }
    }
}

// With the frame on, the numbers stand on all four sides, each beside its tick on the frame: its ink
// centred on its grid line, or moved in along the frame just far enough to fit where the line is near a
// corner; the number of an axis's line lies just beside that line instead, clear of it by a gap.
TEST(AxisNumberPlaces, WithTheFrameEveryNumberStandsBesideItsTickOnAllFourSides) {
    for (const LayoutCase& c : kLayoutCases) {
        if (!c.frame) continue;
        SCOPED_TRACE(c.name);
        const NumberLayout layout = LayOut(c);
        const double scaleX = std::min(1.0, c.width / 512.0);
        const double scaleY = std::min(1.0, c.height / 512.0);
        const double beyondTickX = 10 * scaleX + 3;
        const double beyondTickY = 10 * scaleY + 3;
        // Whether a number spanning low..high along the frame stands where its line puts it.
        const auto beside = [](double low, double high, const std::array<double, 8>& lines, double axis,
                               double axisHalf, double roomLow, double roomHigh) {
            const double centre = (low + high) / 2;
            const double size = high - low;
            return std::any_of(lines.begin(), lines.end(), [&](double line) {
                if (line == axis) return std::abs(std::abs(centre - line) - (axisHalf + 3 + size / 2)) < 0.01;
                // moved in to fit: at the room's edge that the box centred on its line would cross
                const bool fitted = (std::abs(low - roomLow) < 0.01 && line - size / 2 < roomLow) ||
                                    (std::abs(high - roomHigh) < 0.01 && line + size / 2 > roomHigh);
                return std::abs(centre - line) < 0.01 || fitted;
            });
        };
        const double roomX = 1 + 2 * scaleX;
        const double roomY = 1 + 2 * scaleY;
        std::array<int, 4> sides{};  // left, right, top, bottom
        for (const plot::AxisNumber& n : layout.numbers) {
            const std::string text = n.text.toStdString();
            const QRectF& ink = n.ink;
            const bool besideRow = beside(ink.top(), ink.bottom(), layout.rows, layout.transform.OriginY,
                                          scaleY, roomY, c.height - roomY);
            const bool besideColumn = beside(ink.left(), ink.right(), layout.columns,
                                             layout.transform.OriginX, scaleX, roomX, c.width - roomX);
            if (std::abs(ink.left() - beyondTickX) < 0.01) {
                ++sides[0];
                EXPECT_TRUE(besideRow) << text;
            } else if (std::abs(ink.right() - (c.width - beyondTickX)) < 0.01) {
                ++sides[1];
                EXPECT_TRUE(besideRow) << text;
            } else if (std::abs(ink.top() - beyondTickY) < 0.01) {
                ++sides[2];
                EXPECT_TRUE(besideColumn) << text;
            } else if (std::abs(ink.bottom() - (c.height - beyondTickY)) < 0.01) {
                ++sides[3];
                EXPECT_TRUE(besideColumn) << text;
            } else {
                ADD_FAILURE() << text << " beside no tick, at " << ink.left() << "," << ink.top();
            }
        }
        // An axis line along an edge leaves out the numbers it would cross there; the other edges have
        // theirs.
        const plot::PlotTransform& t = layout.transform;
        const std::array<bool, 4> crossed = {t.OriginX<40, t.OriginX> c.width - 40,
                                             t.OriginY<40, t.OriginY> c.height - 40};
        for (std::size_t side = 0; side < sides.size(); ++side) {
            if (crossed[side]) continue;
            EXPECT_GE(sides[side], 3) << "side " << side;
        }
    }
}

}  // namespace
