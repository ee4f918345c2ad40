/*
 * Checks how a grid text picks its index in the surface grid list, and that ProjectPlotHost shows
 * the plot driver a project's inputs and view switch states just as a loaded window would. The
 * host is built from SampleProject and a map from view switch commands to checked states.
 */
#include "app/core/projectplothost.h"
#include "app/core/viewswitchcommands.h"

#include "tests/app/core/projectsamples.h"

#include <gtest/gtest.h>

namespace core {
namespace {

// Only the exact texts of the list match, case included; any other text, even an empty one, gives
// 2, the index of "Grid: 100x100".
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
    // Only Grid and Axes are given a state in the map.
    const ProjectPlotHost host(project, {{core::CommandOf(plot::ViewSwitch::Grid).command, true},
                                         {core::CommandOf(plot::ViewSwitch::Axes).command, false}});
    // SampleProject sets its tab to 2 and its integral maximum to "2.5".
    EXPECT_EQ(host.SelectedInputTab(), 2);
    EXPECT_TRUE(host.FunctionRows() == project.rows);  // the project's own records, notes and all
    EXPECT_EQ(host.IntegralMaxText(), "2.5");

    EXPECT_TRUE(host.Inequality() == project.inequality);
    EXPECT_TRUE(host.Parametric() == project.parametric);
    EXPECT_TRUE(host.Surface() == project.surface);

    EXPECT_TRUE(host.ViewSwitchChecked(core::CommandOf(plot::ViewSwitch::Grid).command));
    EXPECT_FALSE(host.ViewSwitchChecked(core::CommandOf(plot::ViewSwitch::Axes).command));
    EXPECT_FALSE(host.ViewSwitchChecked(core::CommandOf(plot::ViewSwitch::Ticks).command));  // not given: off
}

}  // namespace
}  // namespace core
