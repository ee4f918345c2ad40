/*
 * Tests the helpers that decide whether two neighbouring samples of a curve are drawn as one
 * segment, and the helper that finds where a curve's domain ends between a valid and a failed
 * sample. JoinedSegments replays the drawing's order of checks over x = -10..10: both samples
 * usable, no CrossesPicture jump, then JoinsContinuously only for segments that
 * NeedsContinuityCheck picks. The other cases call the helpers directly with hand-placed samples
 * whose pixels are traced in their comments, so each expectation can be checked by hand.
 */
#include "plot/curves/continuitycheck.h"
#include "plot/curves/domainedge.h"
#include "plot/curves/samplingstep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// An 800 x 600 view of -10..10 both ways, and y = f(x) drawn on it as the equation drawing does.
constexpr double kWidth = 800;
constexpr double kHeight = 600;

// Maps x to column 400 + 40x and y = f(x) to row 300 - 30f(x), so one unit is 40 pixels across and
// 30 pixels down, and x = -10..10 fills the 800 columns; UsablePixel turns NaN, infinite or
// far-off values into no sample.
plot::CurveSampler Explicit(std::function<double(double)> f) {
    return
        [f](double x) -> std::optional<QPointF> { return plot::UsablePixel(400 + x * 40, 300 - f(x) * 30); };
}

struct Joint {
    double from;
    double to;
};

// The pairs of neighbouring valid samples that would be joined at a quality.
std::vector<Joint> JoinedSegments(const plot::CurveSampler& sample, int quality) {
    // StepPixels is in pixels; dividing by the 40 pixels of a unit gives the step in x.
    const double step = plot::StepPixels(quality) / 40.0;
    std::vector<Joint> joined;
    std::optional<QPointF> previous;
    double previousAt = -10;
    for (int k = 0;; ++k) {
        const double x = -10 + k * step;
        if (x > 10) break;
        const std::optional<QPointF> p = sample(x);
        // The eighth rule rejects first; the costlier JoinsContinuously runs only when
        // NeedsContinuityCheck asks for it, as in the drawing.
        if (p && previous && !plot::CrossesPicture(previous->y(), p->y(), kHeight) &&
            (!plot::NeedsContinuityCheck(*previous, *p, {kWidth, kHeight}) ||
             plot::JoinsContinuously(sample, previousAt, *previous, x, *p))) {
            joined.push_back({previousAt, x});
        }
        // previous also takes a failed sample, so a gap in the domain leaves the samples on either
        // side of it unjoined.
        previous = p;
        previousAt = x;
    }
    return joined;
}

double Reciprocal(double x) {
    return 1.0 / x;
}

TEST(ContinuityCheck, EighthRuleOfTheOldDrawing) {
    // 512 pixels high: the top eighth ends at 64, the bottom eighth starts at 448.
    EXPECT_TRUE(plot::CrossesPicture(40, 500, 512));
    // Either order counts: 500 lies in the bottom eighth and 40 in the top one.
    EXPECT_TRUE(plot::CrossesPicture(500, 40, 512));
    // 70 is below the top eighth, so the pair does not span both eighths.
    EXPECT_FALSE(plot::CrossesPicture(70, 500, 512));
    EXPECT_FALSE(plot::CrossesPicture(40, 60, 512));
}

TEST(ContinuityCheck, ReciprocalNeverJoinedThroughItsPoleAtAnyQuality) {
    // A sample landing on x = 0 gives an infinite row that UsablePixel rejects; samples straddling
    // the pole must be broken by the checks instead.
    const plot::CurveSampler sample = Explicit(Reciprocal);
    for (int quality = 1; quality <= 100; ++quality) {
        for (const Joint& j : JoinedSegments(sample, quality)) {
            EXPECT_FALSE(j.from < 0 && j.to > 0)
                << "quality " << quality << " joins " << j.from << ".." << j.to;
        }
    }
}

TEST(ContinuityCheck, QualityNinetyCaseOfTheOldDrawingIsNowBroken) {
    // The samples next to 0 at Quality 90 on a 512-pixel view gave rows 419.84 and -71.68 and were
    // joined by the eighth rule alone.
    const plot::CurveSampler sample = [](double x) {
        return plot::UsablePixel(256 + x * 25.6, 256 - 25.6 / x);
    };
    // a gives row 256 + 25.6/0.15625 = 256 + 163.84 = 419.84; b gives 256 - 25.6/0.078125 = 256 -
    // 327.68 = -71.68.
    const double a = -0.15625;
    const double b = 0.078125;
    const std::optional<QPointF> pa = sample(a);
    const std::optional<QPointF> pb = sample(b);
    ASSERT_TRUE(pa && pb);
    EXPECT_NEAR(pa->y(), 419.84, 1e-9);
    EXPECT_NEAR(pb->y(), -71.68, 1e-9);
    // 419.84 is short of the bottom eighth at 448, so the eighth rule lets the pair through and
    // only the continuity check can break it.
    EXPECT_FALSE(plot::CrossesPicture(pa->y(), pb->y(), 512));
    EXPECT_TRUE(plot::NeedsContinuityCheck(*pa, *pb, {512, 512}));
    EXPECT_FALSE(plot::JoinsContinuously(sample, a, *pa, b, *pb));
}

TEST(ContinuityCheck, SteepContinuousCurvesStayJoined) {
    struct Case {
        std::string name;
        std::function<double(double)> f;
        std::function<bool(double, double)> breaksBetween;
    };
    // An odd multiple of pi/2 lies between a and b exactly when x/pi + 0.5 has a different floor
    // at the two ends: a = 1.5 and b = 1.6 give floors 0 and 1, around the pole at 1.5708.
    const auto tanPole = [](double a, double b) {
        return std::floor(a / M_PI + 0.5) != std::floor(b / M_PI + 0.5);
    };
    const Case cases[] = {
        {"x^9", [](double x) { return std::pow(x, 9); }, [](double, double) { return false; }},
        {"tan(x)", [](double x) { return std::tan(x); }, tanPole},
        {"20*sin(5x)", [](double x) { return 20 * std::sin(5 * x); }, [](double, double) { return false; }},
        {"cbrt(x)", [](double x) { return std::cbrt(x); }, [](double, double) { return false; }},
    };
    for (const Case& c : cases) {
        for (int quality : {1, 50, 90, 98, 100}) {
            const std::vector<Joint> joined = JoinedSegments(Explicit(c.f), quality);
            // expected counts each neighbouring pair usable at both ends, not split by a tan pole
            // and not caught by the eighth rule; the join count must equal it, so the continuity
            // check may break these curves only at their poles.
            std::size_t expected = 0;
            const double step = plot::StepPixels(quality) / 40.0;
            // The same walk as JoinedSegments, with k counting the right-hand sample of each pair.
            for (int k = 1; - 10 + k * step <= 10; ++k) {
                const double a = -10 + (k - 1) * step;
                const double b = -10 + k * step;
                const std::optional<QPointF> pa = Explicit(c.f)(a);
                const std::optional<QPointF> pb = Explicit(c.f)(b);
                if (pa && pb && !c.breaksBetween(a, b) && !plot::CrossesPicture(pa->y(), pb->y(), kHeight)) {
                    ++expected;
                }
            }
            EXPECT_EQ(joined.size(), expected) << c.name << " at quality " << quality;
            for (const Joint& j : joined)
                EXPECT_FALSE(c.breaksBetween(j.from, j.to)) << c.name;
        }
    }
}

TEST(ContinuityCheck, StepsOfTheIntegerPartAreBroken) {
    // trunc jumps by 1 at each nonzero integer but is flat across 0, where trunc(-0.5) and
    // trunc(0.5) are both 0, so segments are checked by their integer parts rather than by
    // crossing 0.
    const auto fix = [](double x) { return std::trunc(x); };
    for (int quality : {50, 98}) {
        for (const Joint& j : JoinedSegments(Explicit(fix), quality)) {
            EXPECT_EQ(std::trunc(j.from), std::trunc(j.to)) << j.from << ".." << j.to;
        }
    }
}

TEST(ContinuityCheck, SmallJumpsEitherWayOnASteepCurveAreBroken) {
    // Steep lines and a steep sine, 15 to 90 pixels a sample at Quality 90, with a riser of 1.2 or 3
    // pixels going with them or against them at several places in the sample: the segment over it is
    // never joined, and without the riser always is.
    struct Case {
        std::string name;
        std::function<double(double)> smooth;
    };
    const Case cases[] = {
        {"20x", [](double x) { return 20 * x; }},
        {"-20x", [](double x) { return -20 * x; }},
        {"100x", [](double x) { return 100 * x; }},
        {"10*sin(2x)", [](double x) { return 10 * std::sin(2 * x); }},
        {"5*sin(4x) at its inflection", [](double x) { return 5 * std::sin(4 * x + 2.38); }},
    };
    const double step = plot::StepPixels(90) / 40.0;
    const double riserAt = 0.3;
    for (const Case& c : cases) {
        for (const double place : {0.02, 0.1, 1.0 / 3, 0.5, 0.61, 0.77, 0.97}) {
            // a is placed so the riser at x = 0.3 falls at the given fraction of the sample: place
            // 0.02 puts it just after a, 0.97 just before b.
            const double a = riserAt - place * step;
            const double b = a + step;
            for (const double riser : {1.2, -1.2, 3.0, -3.0}) {  // pixels
                const auto f = [&c, riser, riserAt](double x) {
                    // riser/30 turns pixels into units of y, since a unit is 30 pixels down: a
                    // riser of 1.2 pixels adds 0.04.
                    return c.smooth(x) + (x > riserAt ? riser / 30 : 0.0);
                };
                const plot::CurveSampler sample = Explicit(f);
                // Checked once with the default JumpAxis and once with Rows; the smooth curve
                // below must still be joined under Rows, so the break comes from the riser alone.
                EXPECT_FALSE(plot::JoinsContinuously(sample, a, *sample(a), b, *sample(b)))
                    << c.name << " with a riser of " << riser << " at " << place << " of the sample";
                EXPECT_FALSE(plot::JoinsContinuously(sample, a, *sample(a), b, *sample(b), nullptr,
                                                     plot::JumpAxis::Rows))
                    << c.name << " with a riser of " << riser << " at " << place << ", up and down";
            }
            const plot::CurveSampler smooth = Explicit(c.smooth);
            EXPECT_TRUE(
                plot::JoinsContinuously(smooth, a, *smooth(a), b, *smooth(b), nullptr, plot::JumpAxis::Rows))
                << c.name << " at " << place;
        }
    }
}

TEST(ContinuityCheck, FailureInsideBreaks) {
    // Valid at both ends but undefined in between: never joined.
    const plot::CurveSampler sample = [](double x) -> std::optional<QPointF> {
        // The ends at x = -1 and x = 1 give rows 360 and 240, 120 pixels apart, while no x in
        // -0.5..0.5 has a sample.
        if (x > -0.5 && x < 0.5) return std::nullopt;
        return QPointF(400 + x * 40, 300 - 2 * x * 30);
    };
    EXPECT_FALSE(plot::JoinsContinuously(sample, -1, *sample(-1), 1, *sample(1)));
}

TEST(ContinuityCheck, OnlyVisibleLongSegmentsAreTested) {
    const QSizeF view(800, 600);
    // A segment about 0.94 pixels long is not checked; the next, about 1.58 pixels long, is.
    EXPECT_FALSE(plot::NeedsContinuityCheck({10, 10}, {10.5, 10.8}, view));
    EXPECT_TRUE(plot::NeedsContinuityCheck({10, 10}, {10.5, 11.5}, view));
    EXPECT_TRUE(plot::NeedsContinuityCheck({10, 10}, {12, 300}, view));
    // Both ends above the view, or below row 600 in the next case, leave nothing visible to check;
    // ends on either side of the view are checked.
    EXPECT_FALSE(plot::NeedsContinuityCheck({10, -10}, {12, -3000}, view));
    EXPECT_FALSE(plot::NeedsContinuityCheck({10, 700}, {12, 3000}, view));
    EXPECT_TRUE(plot::NeedsContinuityCheck({10, -700}, {12, 3000}, view));
}

TEST(ContinuityCheck, ASegmentRunsOnAsItsNeighboursOnlyWithoutJumpOrBend) {
    // The segment from x=1 to x=1.05 (two pixels, Quality 98) and its neighbours on either side.
    const double step = 0.05;
    const double a = 1;
    const auto jump = [](double size) {  // in units of 1/30: pixels
        // The jump sits at x = 1.02, inside the segment from 1 to 1.05 under test.
        return [size](double x) { return 10 * std::sin(x) + (x > 1.02 ? size / 30 : 0.0); };
    };
    struct Case {
        std::string name;
        std::function<double(double)> f;
        bool runsOn;
    };
    // The jump at 1.07 lies between a + step and a + 2 step, so 0.05 of y, 1.5 pixels, moves only
    // the sample after; a line of 50x rises 50 * 30 * 0.05 = 75 pixels a step.
    const Case cases[] = {
        {"10*sin(x), steep", [](double x) { return 10 * std::sin(x); }, true},
        {"a line 75 pixels a step", [](double x) { return 50 * x; }, true},
        {"a jump of 1.2 pixels with the slope", jump(1.2), false},
        {"a jump of 1.2 pixels against it", jump(-1.2), false},
        {"a jump of 40 pixels", jump(40), false},
        {"a jump in the next segment", [](double x) { return 10 * std::sin(x) + (x > 1.07 ? 0.05 : 0.0); },
         false},
        {"a tight bend", [](double x) { return 20 * std::sin(5 * x + 3.5); }, false},
        {"a pole between the neighbours", [](double x) { return 0.01 / ((x - 1.025) * (x - 1.025)); }, false},
    };
    for (const Case& c : cases) {
        const plot::CurveSampler sample = Explicit(c.f);
        const QPointF before = *sample(a - step);
        const QPointF pa = *sample(a);
        const QPointF pb = *sample(a + step);
        const QPointF after = *sample(a + 2 * step);
        // The neighbours go in as the vectors of the segments before and after: from before to pa
        // and from pb to after.
        EXPECT_EQ(plot::RunsOnAsNeighbours(pa, pb, {pa - before, after - pb}), c.runsOn) << c.name;
    }
}

TEST(DomainEdge, SquareRootStartsAtTheOrigin) {
    const plot::CurveSampler sample = Explicit([](double x) { return x < 0 ? NAN : std::sqrt(x); });
    const double step = 6.0 / 40.0;  // quality 90
    const double valid = 0.07;
    const std::optional<plot::CurvePoint> edge =
        plot::FindDomainEdge(sample, {valid, *sample(valid)}, valid - step);
    ASSERT_TRUE(edge);
    // Pixel (400, 300) is x = 0, y = 0, where sqrt begins.
    EXPECT_NEAR(edge->pixel.x(), 400, 0.01);
    EXPECT_NEAR(edge->pixel.y(), 300, 0.5);
}

TEST(DomainEdge, HalvesOfACircleReachTheAxis) {
    const auto upper = [](double x) { return 4 - x * x < 0 ? NAN : std::sqrt(4 - x * x); };
    const plot::CurveSampler sample = Explicit(upper);
    for (double valid : {1.99, 1.95, 1.9}) {
        // 2.04 lies past x = 2, where 4 - x^2 turns negative; the edge on either side must land on
        // row 300, y = 0.
        const std::optional<plot::CurvePoint> right =
            plot::FindDomainEdge(sample, {valid, *sample(valid)}, 2.04);
        ASSERT_TRUE(right);
        EXPECT_NEAR(right->pixel.y(), 300, 0.5) << valid;
        const std::optional<plot::CurvePoint> left =
            plot::FindDomainEdge(sample, {-valid, *sample(-valid)}, -2.04);
        ASSERT_TRUE(left);
        EXPECT_NEAR(left->pixel.y(), 300, 0.5) << valid;
    }
}

TEST(DomainEdge, HugeValuesCountAsFailedAndNoEdgeWhenTheSampleIsTheEdge) {
    // A row of 1e8 or a non-finite value fails, while 5e6 either way is still usable.
    EXPECT_FALSE(plot::UsablePixel(1, 1e8));
    EXPECT_FALSE(plot::UsablePixel(INFINITY, 1));
    EXPECT_FALSE(plot::UsablePixel(1, NAN));
    EXPECT_TRUE(plot::UsablePixel(-5e6, 5e6));
    // sqrt(x) with a sample exactly at 0: nothing valid lies between it and the failed sample.
    const plot::CurveSampler sample = Explicit([](double x) { return x < 0 ? NAN : std::sqrt(x); });
    // The failed sample at -0.05 and the valid one at exactly 0 leave no usable point between
    // them.
    EXPECT_FALSE(plot::FindDomainEdge(sample, {0.0, *sample(0.0)}, -0.05));
}

}  // namespace
