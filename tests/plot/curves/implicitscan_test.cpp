/*
 * Checks plot::ColumnRoots, which scans one column of an implicit curve from a low y to a high y
 * in a given number of rows and returns the y values where the column function changes sign. Each
 * test builds a column function, either by fixing x in a two-variable implicit through Column or
 * by writing one directly, and compares the returned roots, in ascending order, with known
 * answers. The cases cover ordinary roots, very flat views, poles, root pairs closer than a coarse
 * first pass would see, functions that fail, and reversed or empty ranges.
 */
#include "plot/curves/implicitscan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace {

using Implicit = std::function<double(double, double)>;

// Fixes x and returns f(x, y) as a value, never as nullopt, so an infinite result at a pole
// reaches the scan as a number.
plot::ColumnFunction Column(const Implicit& f, double x) {
    return [f, x](double y) -> std::optional<double> { return f(x, y); };
}

TEST(ImplicitScan, CircleHasTwoRootsInsideAndNoneOutside) {
    const Implicit circle = [](double x, double y) { return x * x + y * y - 4; };
    // At x = 1 the circle gives 1 + y² − 4 = 0, so y = ±√3 ≈ ±1.732; at x = 2.5, 6.25 + y² − 4
    // stays positive, so there is no root.
    const std::vector<double> roots = plot::ColumnRoots(Column(circle, 1.0), -10, 10, 600);
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_NEAR(roots[0], -std::sqrt(3.0), 1e-4);
    EXPECT_NEAR(roots[1], std::sqrt(3.0), 1e-4);
    EXPECT_TRUE(plot::ColumnRoots(Column(circle, 2.5), -10, 10, 600).empty());
}

TEST(ImplicitScan, StepIsOnePixelRowSoAFlatViewStillFindsTheCurve) {
    // A view a few tenths tall: the fixed step of 0.1 stepped over it.
    const Implicit line = [](double x, double y) { return y - 0.01 * x - 0.123; };
    // 600 rows over 0.1..0.15 makes a row about 8.3e-5 tall, so the root at y = 0.123 lies between
    // two nearby samples.
    const std::vector<double> roots = plot::ColumnRoots(Column(line, 0.0), 0.1, 0.15, 600);
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_NEAR(roots[0], 0.123, 1e-6);
}

TEST(ImplicitScan, PolesAreNotRoots) {
    // x*y=1 written as 1/y - x: a sign change at y = 0 that is a pole.
    const Implicit f = [](double x, double y) { return 1 / y - x; };
    // With 601 rows, y = 0 would fall at row 300.5, so the jump from −∞ to +∞ lands between two
    // samples and must be told apart from the real root at 1/y = 0.5, y = 2.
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
    // One pixel row is 20/600 ≈ 0.033; for example, the narrow dip's roots at 0.3 ± 0.032 are
    // about two rows apart.
    const double row = 20.0 / 600;
    for (const Case& c : cases) {
        // Non-finite values, such as sqrt of a negative number, become nullopt, so the scan sees
        // them as failures.
        const plot::ColumnFunction column = [&c](double y) -> std::optional<double> {
            const double v = c.f(y);
            if (!std::isfinite(v)) return std::nullopt;
            return v;
        };
        std::vector<double> expected;
        // Reference scan: a root is recorded at the upper end of every row whose two ends are
        // finite and of opposite sign.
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
    // Fails at every y, so no sign change can be found.
    const plot::ColumnFunction failing = [](double) -> std::optional<double> { return std::nullopt; };
    EXPECT_TRUE(plot::ColumnRoots(failing, -1, 1, 100).empty());
    const Implicit circle = [](double x, double y) { return x * x + y * y - 4; };
    // A reversed range (1..−1) and an empty one (1..1) both give no roots.
    EXPECT_TRUE(plot::ColumnRoots(Column(circle, 0), 1, -1, 100).empty());
    EXPECT_TRUE(plot::ColumnRoots(Column(circle, 0), 1, 1, 100).empty());
}

}  // namespace
