#include "plot/curves/implicitscan.h"
#include "plot/curves/rootlinker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace {

using Implicit = std::function<double(double, double)>;

plot::ColumnFunction Column(const Implicit& f, double x) {
    return [f, x](double y) -> std::optional<double> { return f(x, y); };
}

TEST(ImplicitScan, CircleHasTwoRootsInsideAndNoneOutside) {
    const Implicit circle = [](double x, double y) { return x * x + y * y - 4; };
    const std::vector<double> roots = plot::ColumnRoots(Column(circle, 1.0), -10, 10, 600);
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_NEAR(roots[0], -std::sqrt(3.0), 1e-4);
    EXPECT_NEAR(roots[1], std::sqrt(3.0), 1e-4);
    EXPECT_TRUE(plot::ColumnRoots(Column(circle, 2.5), -10, 10, 600).empty());
}

TEST(ImplicitScan, StepIsOnePixelRowSoAFlatViewStillFindsTheCurve) {
    // A view a few tenths tall: the fixed step of 0.1 stepped over it.
    const Implicit line = [](double x, double y) { return y - 0.01 * x - 0.123; };
    const std::vector<double> roots = plot::ColumnRoots(Column(line, 0.0), 0.1, 0.15, 600);
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_NEAR(roots[0], 0.123, 1e-6);
}

TEST(ImplicitScan, PolesAreNotRoots) {
    // x*y=1 written as 1/y - x: a sign change at y = 0 that is a pole.
    const Implicit f = [](double x, double y) { return 1 / y - x; };
    const std::vector<double> roots = plot::ColumnRoots(Column(f, 0.5), -10, 10, 601);
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_NEAR(roots[0], 2.0, 1e-4);
}

TEST(ImplicitScan, RootsBetweenTheFirstPassSamplesAreFound) {
    // Pairs of roots closer together than the first pass's spacing (over -10..10 in 600 rows, eight
    // rows are 0.27), found as a scan of every row finds them: the same count, each within a row.
    struct Case {
        std::string name;
        std::function<double(double)> f;
    };
    const Case cases[] = {
        {"narrow dip", [](double y) { return (y - 0.3) * (y - 0.3) - 1e-3; }},
        {"small circle across a sample", [](double y) { return 0.0081 - (y - 2.0 / 3.0) * (y - 2.0 / 3.0); }},
        {"near a crossing of sin(x)=cos(y)",
         [](double y) { return std::sin(std::numbers::pi / 2 - 0.02) - std::cos(y); }},
        {"near the top edge", [](double y) { return (y - 9.95) * (y - 9.95) - 1e-3; }},
        {"near the bottom edge", [](double y) { return (y + 9.95) * (y + 9.95) - 1e-3; }},
        {"sqrt failing below a root", [](double y) { return std::sqrt(y - 1.03) - 0.05; }},
    };
    const double row = 20.0 / 600;
    for (const Case& c : cases) {
        const plot::ColumnFunction column = [&c](double y) -> std::optional<double> {
            const double v = c.f(y);
            if (!std::isfinite(v)) return std::nullopt;
            return v;
        };
        std::vector<double> expected;
        for (int k = 1; k <= 600; ++k) {
            const double a = c.f(-10 + (k - 1) * row);
            const double b = c.f(-10 + k * row);
            if (std::isfinite(a) && std::isfinite(b) && (a < 0) != (b < 0)) expected.push_back(-10 + k * row);
        }
        const std::vector<double> roots = plot::ColumnRoots(column, -10, 10, 600);
        ASSERT_EQ(roots.size(), expected.size()) << c.name;
        for (std::size_t i = 0; i < roots.size(); ++i)
            EXPECT_NEAR(roots[i], expected[i], row) << c.name;
    }
}

TEST(ImplicitScan, FailuresAndBadRangesGiveNothing) {
    const plot::ColumnFunction failing = [](double) -> std::optional<double> { return std::nullopt; };
    EXPECT_TRUE(plot::ColumnRoots(failing, -1, 1, 100).empty());
    const Implicit circle = [](double x, double y) { return x * x + y * y - 4; };
    EXPECT_TRUE(plot::ColumnRoots(Column(circle, 0), 1, -1, 100).empty());
    EXPECT_TRUE(plot::ColumnRoots(Column(circle, 0), 1, 1, 100).empty());
}

// Draws an implicit curve in columns as the equation drawing does and returns its segments in world
// units.
struct Segment {
    double x0, y0, x1, y1;
};

std::vector<Segment> Trace(const Implicit& f, double step, double height = 10) {
    std::vector<Segment> segments;
    std::vector<double> previous;
    double previousX = 0;
    for (int k = 0; - 10 + k * step <= 10; ++k) {
        const double x = -10 + k * step;
        const std::vector<double> roots = plot::ColumnRoots(Column(f, x), -height, height, 600);
        const plot::ColumnFunction middle = Column(f, (previousX + x) / 2);
        const auto links = plot::LinkRoots(previous, roots, [&](double y0, double y1) {
            return plot::RootsConnect(middle, y0, y1, 2 * 2 * height / 600);
        });
        for (std::size_t i = 0; i < roots.size(); ++i) {
            if (links[i]) segments.push_back({previousX, previous[*links[i]], x, roots[i]});
        }
        previous = roots;
        previousX = x;
    }
    return segments;
}

// Whether the curve passes within a few pixels of (x, y): f changes sign over a small box there.
bool NearCurve(const Implicit& f, double x, double y, double height) {
    const double rx = 3 * 20.0 / 800;
    const double ry = 3 * 2 * height / 600;
    bool negative = false;
    bool positive = false;
    for (int i = -1; i <= 1; ++i) {
        for (int j = -1; j <= 1; ++j) {
            const double v = f(x + i * rx, y + j * ry);
            negative = negative || v <= 0;
            positive = positive || v >= 0;
        }
    }
    return negative && positive;
}

TEST(ImplicitScan, CurvesDrawWithoutStrayJoiningLines) {
    struct Case {
        std::string name;
        Implicit f;
    };
    const Case cases[] = {
        {"circle", [](double x, double y) { return x * x + y * y - 4; }},
        {"two circles side by side",
         [](double x, double y) {
             return ((x - 3) * (x - 3) + y * y - 4) * ((x + 3) * (x + 3) + y * y - 4);
         }},
        {"two circles one above the other",
         [](double x, double y) {
             return (x * x + (y - 3) * (y - 3) - 4) * (x * x + (y + 3) * (y + 3) - 4);
         }},
        {"hyperbola x*y=1", [](double x, double y) { return x * y - 1; }},
        {"lemniscate", [](double x, double y) { return std::pow(x * x + y * y, 2) - 8 * (x * x - y * y); }},
    };
    for (const Case& c : cases) {
        for (auto [step, height] : {std::pair{0.05, 10.0}, {0.15, 10.0}, {0.15, 100.0}, {0.03, 1.0}}) {
            const std::vector<Segment> segments = Trace(c.f, step, height);
            if (height == 10.0) {
                EXPECT_FALSE(segments.empty()) << c.name;
            }
            for (const Segment& s : segments) {
                // the middle of every segment lies on the curve: no line across empty space
                EXPECT_TRUE(NearCurve(c.f, (s.x0 + s.x1) / 2, (s.y0 + s.y1) / 2, height))
                    << c.name << " step " << step << " height " << height << ": " << s.x0 << "," << s.y0
                    << " - " << s.x1 << "," << s.y1;
            }
        }
    }
}

TEST(ImplicitScan, CircleIsClosedAtTopAndBottom) {
    const Implicit circle = [](double x, double y) { return x * x + y * y - 4; };
    int atTop = 0;
    int atBottom = 0;
    for (const Segment& s : Trace(circle, 0.05)) {
        if (s.x0 < 0 && s.x1 >= 0 && s.y0 > 0) ++atTop;
        if (s.x0 < 0 && s.x1 >= 0 && s.y0 < 0) ++atBottom;
    }
    EXPECT_EQ(atTop, 1);
    EXPECT_EQ(atBottom, 1);
}

TEST(ImplicitScan, NearestRootIsTheOneThatConnects) {
    const auto always = [](double, double) { return true; };
    const auto links = plot::LinkRoots({-2, 0.5, 3}, {-1.8, 0.4, 2.9, 7}, always);
    ASSERT_EQ(links.size(), 4u);
    EXPECT_EQ(links[0], 0u);
    EXPECT_EQ(links[1], 1u);
    EXPECT_EQ(links[2], 2u);
    EXPECT_EQ(links[3], 2u);
    // a root taken from both sides is a tip; of two on one side only the nearer continues it
    const auto tip = plot::LinkRoots({0}, {-1, 1}, always);
    EXPECT_TRUE(tip[0] && tip[1]);
    const auto sameSide = plot::LinkRoots({8.98}, {9.06, 9.94}, always);
    EXPECT_EQ(sameSide[0], 0u);
    EXPECT_FALSE(sameSide[1]);
    const auto never = [](double, double) { return false; };
    for (const auto& link : plot::LinkRoots({1}, {1}, never))
        EXPECT_FALSE(link);
    for (const auto& link : plot::LinkRoots({}, {1, 2}, always))
        EXPECT_FALSE(link);
}

}  // namespace
