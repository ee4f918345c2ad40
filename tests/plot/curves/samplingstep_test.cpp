#include "plot/curves/samplingstep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(SamplingStep, QualityGivesPixelsBetweenSamples) {
    struct Case {
        int quality;
        double pixels;
    };
    const Case cases[] = {
        {100, 1.0},
        {98, 2.0},
        {99, 1.5},
        {90, 6.0},
        {1, 50.5},
        // out of range: clamped, so the step stays positive and every loop ends
        {101, 1.0},
        {102, 1.0},
        {32767, 1.0},
        {0, 50.5},
        {-5, 50.5},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(plot::StepPixels(c.quality), c.pixels) << c.quality;
}

TEST(SamplingStep, WorkingQualityStaysWithinOneToHundred) {
    EXPECT_EQ(plot::WorkingQuality(102), 100);
    EXPECT_EQ(plot::WorkingQuality(0), 1);
    EXPECT_EQ(plot::WorkingQuality(98), 98);
}

TEST(SamplingStep, DefaultRangeKeepsItsStep) {
    // 800 pixels over -10..10 at Quality 98: two pixels, 0.05 world units.
    const double step = 2.0 / 40.0;
    EXPECT_DOUBLE_EQ(plot::BoundedStep(step, 20.0, 800), step);
    // A polar curve at the default range: theta over 3 pi.
    EXPECT_DOUBLE_EQ(plot::BoundedStep(step, 3 * M_PI, 800), step);
}

TEST(SamplingStep, ZoomedInFarIsBounded) {
    // Zoomed so that a pixel is a millionth of a unit, theta still runs over 3 pi.
    const double step = 2e-6;
    const double bounded = plot::BoundedStep(step, 3 * M_PI, 800);
    EXPECT_LE(3 * M_PI / bounded, plot::kSamplesPerWidthPixel * 800 + 1e-6);
}

TEST(SamplingStep, UnusableStepsBecomeTheBound) {
    EXPECT_GT(plot::BoundedStep(0.0, 10.0, 100), 0.0);
    EXPECT_GT(plot::BoundedStep(-1.0, 10.0, 100), 0.0);
    EXPECT_GT(plot::BoundedStep(std::numeric_limits<double>::quiet_NaN(), 10.0, 0), 0.0);
}

}  // namespace
