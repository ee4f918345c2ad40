#include "plot/render/axesdrawing.h"
#include "plot/render/numberplace.h"

#include "plot/plot.h"
#include "plot/render/plotrender.h"
#include "tests/support/fakehost.h"
#include "tests/support/plotpixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace {

using plot::AxisLabel;
using plot::FoldIntoPeriod;
using plot::GridLabelX;
using plot::GridLabelY;

const QColor kWhite(255, 255, 255);
const QColor kBlue(0, 0, 255);  // the default axis colour 0xFF0000
const QColor kGrid(224, 224, 224);

struct AxesTest : testing::Test {
    Plot plot;
    void Render(int width, int height) {
        plot.resize(width, height);
        ASSERT_TRUE(plot.RePlot());
    }
    QImage Picture() const { return plot.Picture(); }
    // A 1-pixel line on a whole coordinate covers the pixel on either side by half.
    bool HalfLineAt(int x, int y, bool horizontal, const QColor& color) const {
        const QColor half = Blend(color, kWhite, 0.5);
        return horizontal ? Near(Pixel(Picture(), x, y - 1), half) && Near(Pixel(Picture(), x, y), half)
                          : Near(Pixel(Picture(), x - 1, y), half) && Near(Pixel(Picture(), x, y), half);
    }
    std::vector<QString> Labels(bool yLabels) {
        FakeHost host;
        plot::RenderSettings settings;
        settings.range = plot.Range();
        plot::PlotRender render(host, settings, plot.width(), plot.height(), false, false);
        EXPECT_TRUE(render.ComputeScales());
        std::vector<QString> labels;
        for (int i = 0; i < 8; ++i) {
            labels.push_back(yLabels ? GridLabelY(render, i) : GridLabelX(render, i));
        }
        return labels;
    }
};

TEST(AxisLabel, RoundsToTheFewestDecimalsThatAreNotZero) {
    const std::vector<std::pair<double, const char*>> cases = {
        {2.5, "2.5"},        {-7.5, "-7.5"},      {0.0, "0"},
        {-0.0, "0"},         {10, "10"},          {1234.5678, "1234.57"},
        {0.125, "0.12"},     {0.135, "0.14"},     {0.001, "0.001"},
        {0.0045, "0.004"},   {0.00012, "0.0001"}, {-0.00003, "-3E-05"},
        {0.000025, "2E-05"}, {1e-6, "!"},         {-4e-6, "!"},
        {1e-300, "!"},       {1e20, "1E+20"},     {0.00001, "1E-05"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(AxisLabel(value), text) << value;
}

// Beyond 22 decimals a number is rounded to the same place by its significant digits.
TEST(RoundToPlace, RoundsToAnyPlaceHalvesToEven) {
    struct Case {
        double value;
        int decimals;
        double rounded;
    };
    const Case cases[] = {
        {1.1253e-300, 302, 1.13e-300},
        {-7.4951e-250, 251, -7.5e-250},
        {3.14159e-30, 33, 3.142e-30},
        {6e-303, 302, 1e-302},
        {4e-303, 302, 0},
        {1e-310, 302, 0},
        {1.5e300, 2, 1.5e300},
        {2.125, 2, 2.12},
        {-0.00003, 4, -0.0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plot::RoundToPlace(c.value, c.decimals), c.rounded) << c.value << " " << c.decimals;
    EXPECT_EQ(plot::DecimalsApart(1.25e-301), 302);
    EXPECT_EQ(plot::DecimalsApart(2.5), 1);
    EXPECT_EQ(plot::DecimalsApart(250), -1);
}

TEST(FoldIntoPeriod, FoldsExactlyIntoZeroExclusivePeriodInclusive) {
    EXPECT_EQ(FoldIntoPeriod(-1, 6), 5);
    EXPECT_EQ(FoldIntoPeriod(13, 6), 1);
    EXPECT_EQ(FoldIntoPeriod(6, 6), 6);
    EXPECT_EQ(FoldIntoPeriod(0, 6), 6);
    EXPECT_EQ(FoldIntoPeriod(-12, 6), 6);
    // Far beyond 42 periods the fold still lands inside.
    EXPECT_EQ(FoldIntoPeriod(1e6 + 64, 512), std::fmod(1e6 + 64, 512));
    EXPECT_EQ(FoldIntoPeriod(-1e6, 512), 512 - std::fmod(1e6, 512));
}

TEST_F(AxesTest, DefaultRangeOn512Pixels) {
    Render(512, 512);
    const QImage image = Picture();
    // Axes 2 pixels wide through the centre, covering pixels 255 and 256.
    for (int y : {30, 100, 400}) {
        EXPECT_TRUE(Near(Pixel(image, 255, y), kBlue)) << y;
        EXPECT_TRUE(Near(Pixel(image, 256, y), kBlue)) << y;
        EXPECT_TRUE(Near(Pixel(image, 254, y), kWhite) || y == 30) << y;
    }
    EXPECT_TRUE(Near(Pixel(image, 100, 255), kBlue));
    EXPECT_TRUE(Near(Pixel(image, 100, 256), kBlue));
    // Grid lines every 64 pixels, away from the ticks and labels.
    for (int line : {64, 128, 192, 320, 384, 448}) {
        EXPECT_TRUE(HalfLineAt(100, line, true, kGrid)) << line;
        EXPECT_TRUE(HalfLineAt(line, 100, false, kGrid)) << line;
    }
    EXPECT_TRUE(Near(Pixel(image, 100, 300), kWhite));
    // Frame: top and left edges from 0, right and bottom 2 pixels in from the edge.
    EXPECT_TRUE(Near(Pixel(image, 100, 0), kBlue));
    EXPECT_TRUE(Near(Pixel(image, 0, 100), kBlue));
    EXPECT_TRUE(Near(Pixel(image, 509, 100), kBlue));
    EXPECT_TRUE(Near(Pixel(image, 510, 100), kBlue));
    EXPECT_TRUE(Near(Pixel(image, 100, 510), kBlue));
}

TEST_F(AxesTest, TicksOnTheAxesAndTheFrame) {
    plot.setShowGrid(false);
    Render(512, 512);
    // Across the y axis 10 pixels each way, 1 pixel wide; likewise across the x axis.
    EXPECT_TRUE(HalfLineAt(265, 384, true, kBlue));
    EXPECT_TRUE(Near(Pixel(Picture(), 268, 384), kWhite));
    EXPECT_TRUE(HalfLineAt(384, 265, false, kBlue));
    // On the frame, 10 pixels long, on all four edges.
    EXPECT_TRUE(HalfLineAt(8, 320, true, kBlue));
    EXPECT_TRUE(HalfLineAt(505, 320, true, kBlue));
    EXPECT_TRUE(Near(Pixel(Picture(), 499, 320), kWhite));
    EXPECT_TRUE(HalfLineAt(320, 8, false, kBlue));
    EXPECT_TRUE(HalfLineAt(320, 505, false, kBlue));
}

TEST_F(AxesTest, LabelsOfTheDefaultRange) {
    plot.resize(512, 512);
    EXPECT_EQ(Labels(false), (std::vector<QString>{"7.5", "5", "2.5", "0", "-2.5", "-5", "-7.5", "10"}));
    EXPECT_EQ(Labels(true), (std::vector<QString>{"7.5", "5", "2.5", "0", "-2.5", "-5", "-7.5", "-10"}));
}

TEST_F(AxesTest, LabelsOfOtherRanges) {
    plot.resize(400, 400);
    plot.SetRange(-1e-6, 1e-6, 0, 8);
    EXPECT_EQ(Labels(false), (std::vector<QString>{"7.5E-07", "5E-07", "2.5E-07", "0", "-2.5E-07", "-5E-07",
                                                   "-7.5E-07", "1E-06"}));
    EXPECT_EQ(Labels(true), (std::vector<QString>{"3", "2", "1", "0", "7", "6", "5", "4"}));
    // Ranges at the ends of the numbers: their numbers with an exponent, never "!".
    plot.SetRange(1e-300, 3e-300, -1e300, 1e300);
    EXPECT_EQ(Labels(false), (std::vector<QString>{"2.75E-300", "2.5E-300", "2.25E-300", "2E-300",
                                                   "1.75E-300", "1.5E-300", "1.25E-300", "3E-300"}));
    EXPECT_EQ(Labels(true), (std::vector<QString>{"7.5E+299", "5E+299", "2.5E+299", "0", "-2.5E+299",
                                                  "-5E+299", "-7.5E+299", "-1E+300"}));
    // The origin far outside the view: the lines keep their places and numbers.
    plot.SetRange(995, 1005, -10, 10);
    EXPECT_EQ(Labels(false), (std::vector<QString>{"1003.75", "1002.5", "1001.25", "1000", "998.75", "997.5",
                                                   "996.25", "1005"}));
}

TEST_F(AxesTest, NumbersNeverRepeatHoweverFarTheViewIsZoomedIn) {
    plot.resize(512, 400);
    const std::vector<std::array<double, 2>> ranges = {
        {4.99, 5.01}, {-1e-6, 1e-6}, {1e6, 1e6 + 0.001}, {3 - 1e-9, 3 + 1e-9}, {-10, 10}, {0.1, 0.1000002},
    };
    for (const auto& [low, high] : ranges) {
        plot.SetRange(low, high, low, high);
        for (const bool y : {false, true}) {
            std::vector<QString> labels = Labels(y);
            std::sort(labels.begin(), labels.end());
            EXPECT_EQ(std::adjacent_find(labels.begin(), labels.end()), labels.end())
                << low << ".." << high << (y ? " y: " : " x: ") << labels.front().toStdString() << " "
                << labels.back().toStdString();
        }
    }
    plot.SetRange(4.99, 5.01, -10, 10);
    EXPECT_EQ(Labels(false),
              (std::vector<QString>{"5.0075", "5.005", "5.0025", "5", "4.9975", "4.995", "4.9925", "5.01"}));
}

TEST_F(AxesTest, OriginFarOutsideStillHasItsGrid) {
    plot.SetRange(1e6, 1e6 + 20, -10, 10);  // the origin lies 25600000 pixels to the left
    Render(512, 512);
    int columns = 0;
    for (int x = 1; x < 508; ++x) {
        if (Near(Pixel(Picture(), x, 100), Blend(kGrid, kWhite, 0.5), 6) ||
            Near(Pixel(Picture(), x, 100), kGrid)) {
            ++columns;
        }
    }
    EXPECT_GE(columns, 7 * 2 - 1);  // seven inner lines of 1 or 2 half-covered pixels
}

TEST_F(AxesTest, WithoutAxisTheGridLineThroughTheOriginShows) {
    plot.setShowAxis(false);
    Render(512, 512);
    EXPECT_TRUE(HalfLineAt(100, 256, true, kGrid));
    EXPECT_TRUE(HalfLineAt(256, 100, false, kGrid));
}

TEST_F(AxesTest, NarrowWidgetGetsThinnerAxisAndShorterTicks) {
    plot.setShowGrid(false);
    Render(256, 512);
    // y axis 1 pixel wide at x = 128; ticks across it reach 5 pixels each way.
    EXPECT_TRUE(HalfLineAt(128, 100, false, kBlue));
    EXPECT_TRUE(HalfLineAt(130, 384, true, kBlue));
    EXPECT_TRUE(Near(Pixel(Picture(), 135, 384), kWhite));
}

TEST_F(AxesTest, SwitchesTurnTheirPartsOff) {
    plot.setShowGrid(false);
    plot.setShowAxis(false);
    plot.setShowOuterFrame(false);
    plot.setShowTips(false);
    plot.setShowNumbers(false);
    Render(300, 200);
    const QImage image = Picture();
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 300; ++x)
            ASSERT_TRUE(Near(Pixel(image, x, y), kWhite)) << x << "," << y;
    }
}

TEST_F(AxesTest, NumbersAreDrawnInTheAxisColour) {
    plot.setShowGrid(false);
    plot.setShowAxis(false);
    plot.setShowTips(false);
    plot.setShowOuterFrame(false);
    plot.setAxisColor(0x0000FF);
    Render(512, 512);
    // Beside the (hidden) y axis: the label of the row at 64 starts at x = 268, y = 54.
    int red = 0;
    for (int y = 54; y < 66; ++y) {
        for (int x = 268; x < 290; ++x) {
            const QColor c = Pixel(Picture(), x, y);
            if (c.red() > 200 && c.green() < 120) ++red;
        }
    }
    EXPECT_GT(red, 5);
}

// Grid and axes drawn again for the same view are laid over from kept pixels: after every change a
// render equals that of a fresh widget with the same settings, but for the rounding of strokes
// that cross within a layer.
TEST_F(AxesTest, KeptGridAndAxesFollowEveryChange) {
    const std::vector<std::function<void(Plot&)>> changes = {
        [](Plot& p) { p.AddEquation(1, QStringLiteral("y=x^2/5-3"), 255); },
        [](Plot& p) { p.setAxisColor(0x00A000); },
        [](Plot& p) { p.SetRange(-3.3, 7.1, -2.2, 9.7); },
        [](Plot& p) { p.resize(301, 203); },
        [](Plot& p) { p.setShowNumbers(false); },
        [](Plot& p) { p.setShowTips(false); },
        [](Plot& p) { p.setShowOuterFrame(false); },
        [](Plot& p) { p.setShowAxis(false); },
        [](Plot& p) { p.setShowGrid(false); },
        [](Plot& p) { p.setBackgroundColor(0x203040); },
    };
    Render(400, 300);
    for (std::size_t n = 0; n < changes.size(); ++n) {
        changes[n](plot);
        ASSERT_TRUE(plot.RePlot());
        Plot fresh;
        fresh.resize(400, 300);
        for (std::size_t i = 0; i <= n; ++i)
            changes[i](fresh);
        ASSERT_TRUE(fresh.RePlot());
        EXPECT_LE(LargestDifference(plot.Picture(), fresh.Picture()), 2) << "after change " << n;
    }
}

}  // namespace
