#include "engine/scripthost.h"
#include "plot/plot.h"
#include "tests/support/scripted_prompt.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A widget whose engine reads the constant k as the given value.
std::shared_ptr<engine::SCForm> EngineWithK(int k) {
    auto engine = std::make_shared<engine::SCForm>();
    EXPECT_TRUE(engine->SC().ExecuteStatement("k=" + std::to_string(k)));
    return engine;
}

// The red pixels of the picture within the area.
int RedPixels(const QImage& picture, QRect area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80) ++count;
        }
    }
    return count;
}

// Two graphs side by side, one with k = 1 and one with k = -1: each curve through k rises in the first
// and falls in the second, whichever graph drew last.
TEST(PlotEngine, EachGraphDrawsWithItsOwnEngine) {
    ScriptedPrompt prompt;
    QWidget window;
    Plot rising(EngineWithK(1), &window);
    Plot falling(EngineWithK(-1), &window);
    falling.move(200, 0);
    struct Case {
        const char* name;
        std::function<void(Plot&)> add;
    };
    const Case cases[] = {
        {"y = f(x)", [](Plot& p) { p.AddEquation(1, "y=k*x"); }},
        {"implicit", [](Plot& p) { p.AddEquation(1, "y=k*x", 255, false, zSolvedFor::SolvedImplicit); }},
        {"parametric", [](Plot& p) { p.AddParametric("t", "k*t", -10, 10, ParaType::Cartesian, 255); }},
        {"domain", [](Plot& p) { p.AddEquation(1, "y=k*x;x>k-1"); }},
    };
    // Over -10..10 on 200 pixels: world (2..8, 2..8) above the x axis on the right, and below it.
    const QRect above(120, 20, 60, 60);
    const QRect below(120, 120, 60, 60);
    for (const Case& c : cases) {
        for (Plot* plot : {&rising, &falling}) {
            plot->resize(200, 200);
            plot->SetRange(-10, 10, -10, 10);
            plot->ClearEquations(true, true, true, true, true);
            c.add(*plot);
        }
        ASSERT_TRUE(rising.RePlot()) << c.name;
        ASSERT_TRUE(falling.RePlot()) << c.name;
        EXPECT_GT(RedPixels(rising.Picture(), above), 0) << c.name;
        EXPECT_EQ(RedPixels(rising.Picture(), below), 0) << c.name;
        EXPECT_EQ(RedPixels(falling.Picture(), above), 0) << c.name;
        EXPECT_GT(RedPixels(falling.Picture(), below), 0) << c.name;
    }
    EXPECT_TRUE(prompt.messages.empty());
}

}  // namespace
