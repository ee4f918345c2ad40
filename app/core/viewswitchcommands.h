#pragma once

#include "plot/render/viewswitches.h"

#include <array>
#include <cstddef>

namespace core {

using plot::ViewSwitch;

// A check box among the display options of the picture page.
struct PictureOption {
    const char* name;  // its object name; nullptr: the page does not offer the switch
    const char* caption;
    double top;  // its place in the options' group, in twips
};

// A view switch as the main program offers it: a check button of the ribbon, the word of the view
// commands that set it ("show" or "hide" and the word) and the picture page's check box.
struct ViewSwitchCommand {
    ViewSwitch which;
    int command;          // the ribbon's check button
    const char* caption;  // its caption
    const char* icon;     // its icon's name
    const char* word;     // nullptr: no view command sets it
    PictureOption pictureOption;
};

// In the order of the ribbon.
inline constexpr std::array<ViewSwitchCommand, plot::kViewSwitchCount> kViewSwitchCommands{{
    {ViewSwitch::Axes, 1087, "Axes", "axes", "axis", {"chkShowAxis", "Show &Axis", 210}},
    {ViewSwitch::Grid, 1088, "Grid", "grid", "grid", {"chkShowGrid", "Show &Gridlines", 630}},
    {ViewSwitch::Numbers, 1090, "Numbers", "numbers", "numbers", {"chkShowNumbers", "Show &Numbers", 1050}},
    {ViewSwitch::Ticks, 1124, "Tick Marks", "tips", "tips", {"btnShowTips", "Show Ti&ps", 2310}},
    {ViewSwitch::Frame,
     1089,
     "Outer Frame",
     "frame",
     "outerframe",
     {"chkOuterFrame", "Show &Outerframe", 1500}},
    {ViewSwitch::Coordinates, 1092, "Coordinates", "mouse-coordinates", nullptr, {nullptr, nullptr, 0}},
}};

static_assert(
    [] {
        for (std::size_t i = 0; i < plot::kViewSwitchCount; ++i) {
            int found = 0;
            for (const ViewSwitchCommand& entry : kViewSwitchCommands)
                found += static_cast<std::size_t>(entry.which) == i ? 1 : 0;
            if (found != 1) return false;
        }
        for (const ViewSwitchCommand& a : kViewSwitchCommands) {
            for (const ViewSwitchCommand& b : kViewSwitchCommands) {
                if (&a != &b && a.command == b.command) return false;
            }
        }
        return true;
    }(),
    "every switch has one entry and a command of its own");

constexpr const ViewSwitchCommand& CommandOf(ViewSwitch which) {
    std::size_t i = 0;
    while (kViewSwitchCommands[i].which != which)
        ++i;
    return kViewSwitchCommands[i];
}

}  // namespace core
