#include "app/dialogs/insertcommands.h"

#include "app/core/viewswitchcommands.h"

namespace dialogs {

namespace {

// The word of a switch's view commands.
constexpr const char* Word(plot::ViewSwitch which) {
    return core::CommandOf(which).word;
}

constexpr InsertCommand kCommands[] = {
    {kCartesianPoints, "Points", "points", 0, InsertAction::Template, "[x,y;,]"},
    {kPointsXY, "Points (x, y)", "points", kCartesianPoints, InsertAction::Template, "[x,y;,]"},
    {kPointsYX, "Points (y, x)", "points", kCartesianPoints, InsertAction::Template, "[y,x;,]"},
    {kPolarPoints, "Polar Points", "points", 0, InsertAction::Template, "[r,q..symb;,]"},
    {kPointsRTheta, "Polar Points (r, \u03B8)", "points", kPolarPoints, InsertAction::Template,
     "[r,q..symb;,]"},
    {kPointsThetaR, "Polar Points (\u03B8, r)", "points", kPolarPoints, InsertAction::Template,
     "[q..symb,r;,]"},
    {kDerivativeCommand, "Derivative", "derivative", 0, InsertAction::Derivative, nullptr},
    {kViewAxis, "Axis", "axes", 0, InsertAction::ShowHide, Word(plot::ViewSwitch::Axes)},
    {kViewGrid, "Grid", "grid", 0, InsertAction::ShowHide, Word(plot::ViewSwitch::Grid)},
    {kViewNumbers, "Numbers", "numbers", 0, InsertAction::ShowHide, Word(plot::ViewSwitch::Numbers)},
    {kViewOuterFrame, "Outer Frame", "frame", 0, InsertAction::ShowHide, Word(plot::ViewSwitch::Frame)},
    {kViewTips, "Tips", "tips", 0, InsertAction::ShowHide, Word(plot::ViewSwitch::Ticks)},
    {kViewBackground, "Transparent Background", "transparent", 0, InsertAction::Background, nullptr},
    {kViewFullScreen, "Full Screen", "full-screen", 0, InsertAction::FullScreen, nullptr},
    {kInsertCommand, "Insert", "plotted", 0, InsertAction::Insert, nullptr},
};

}  // namespace

std::span<const InsertCommand> InsertCommands() {
    return kCommands;
}

}  // namespace dialogs
