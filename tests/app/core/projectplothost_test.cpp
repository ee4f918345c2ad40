#include "app/core/projectplothost.h"
#include "app/core/viewswitchcommands.h"

#include "tests/app/core/projectsamples.h"

#include <gtest/gtest.h>

namespace core {
namespace {

TEST(SurfaceGridIndex, ListPositionOrTheMiddleSize) {
    const struct {
        const char* text;
        int index;
    } cases[] = {{"Grid: 50x50", 0},   {"Grid: 75x75", 1}, {"Grid: 100x100", 2},
                 {"Grid: 200x200", 5}, {"grid: 50x50", 2}, {"", 2},
                 {"Grid: 60x60", 2}};
    for (const auto& c : cases)
        EXPECT_EQ(SurfaceGridIndex(QString::fromLatin1(c.text)), c.index) << c.text;
}

// The driver sees a loaded project as it would see the window after the load.
TEST(ProjectPlotHost, HandsTheProjectsInputsToTheDriver) {
    const ProjectData project = SampleProject();
    const ProjectPlotHost host(project, {{core::CommandOf(plot::ViewSwitch::Grid).command, true},
                                         {core::CommandOf(plot::ViewSwitch::Axes).command, false}});
    EXPECT_EQ(host.SelectedInputTab(), 2);
    const std::vector<DriverRow> rows = host.FunctionRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].tag, "False,True,False,True,True,0,x,y");
    EXPECT_EQ(rows[1].color, 33023);
    EXPECT_TRUE(rows[1].noteVisible);
    EXPECT_EQ(host.IntegralMaxText(), "2.5");

    const InequalityInput inequality = host.Inequality();
    EXPECT_TRUE(inequality.twoRelations);
    EXPECT_EQ(inequality.relation[1], "<");
    EXPECT_EQ(inequality.markup[0], "y=x");
    EXPECT_EQ(inequality.shadeColor, 65280);
    const ParametricInput parametric = host.Parametric();
    EXPECT_EQ(parametric.type, "Polar");
    EXPECT_EQ(parametric.tMax, "2*pi");
    const SurfaceInput surface = host.Surface();
    EXPECT_EQ(surface.page, 1);
    EXPECT_EQ(surface.gridIndex, 1);
    EXPECT_EQ(surface.parametric[2], "u*v");
    EXPECT_EQ(surface.phiMin, "-pi");

    EXPECT_TRUE(host.ViewSwitchChecked(core::CommandOf(plot::ViewSwitch::Grid).command));
    EXPECT_FALSE(host.ViewSwitchChecked(core::CommandOf(plot::ViewSwitch::Axes).command));
    EXPECT_FALSE(host.ViewSwitchChecked(core::CommandOf(plot::ViewSwitch::Ticks).command));  // not given: off
}

}  // namespace
}  // namespace core
