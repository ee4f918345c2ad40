#include "app/graphs/applyprojectview.h"

#include "plot/plot.h"
#include "surface3d/terrain.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// A project whose every view value differs from the widgets' own and from every other value, so
// that a value put into the wrong place shows.
core::ProjectData DistinctView() {
    core::ProjectData project;
    project.quality = 37;
    project.thickness = 5;
    project.range = {-3, 7, -2, 4};
    project.axisColor = 0x123456;
    project.backColor = 0x654321;
    project.surface.box = {{-1.5, -3.5, -5.5}, {2.5, 4.5, 6.5}};
    return project;
}

TEST(ApplyProjectView, PutsEveryViewValueIntoItsPlace) {
    Plot plot;
    Terrain terrain;
    graphs::ApplyProjectView(DistinctView(), plot, &terrain);

    EXPECT_EQ(plot.Quality(), 37);
    EXPECT_EQ(plot.PlotThickness(), 5);
    EXPECT_EQ(plot.Range(), (plot::ViewRange{-3, 7, -2, 4}));
    EXPECT_EQ(plot.AxisColor(), engine::OleColor{0x123456});
    EXPECT_EQ(plot.BackgroundColor(), engine::OleColor{0x654321});
    EXPECT_EQ(terrain.Box(), (surface3d::Box3{{-1.5, -3.5, -5.5}, {2.5, 4.5, 6.5}}));
}

}  // namespace
