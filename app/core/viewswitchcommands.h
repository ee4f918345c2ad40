#pragma once

#include "plot/render/viewswitches.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace core {

using plot::ViewSwitch;

// A check box among the display options of the picture page; the page places it.
struct PictureOption {
    const char* name;  // its object name; nullptr: the page does not offer the switch
    const char* caption;
};

// A view command of the insert dialog's bar that shows or hides the switch.
struct InsertOption {
    int id;               // 0: the dialog does not offer the switch
    const char* caption;  // the command's caption; its icon is the ribbon's
};

// A view switch as the main program offers it: a check button of the ribbon, the word of the view
// commands that set it ("show" or "hide" and the word), the picture page's check box and the insert
// dialog's command.
struct ViewSwitchCommand {
    ViewSwitch which;
    int command;          // the ribbon's check button
    const char* caption;  // its caption
    const char* icon;     // its icon's name
    const char* word;     // nullptr: no view command sets it
    PictureOption pictureOption;
    InsertOption insertOption;
};

// In the order of the ribbon.
inline constexpr std::array<ViewSwitchCommand, plot::kViewSwitchCount> kViewSwitchCommands{{
    {ViewSwitch::Axes, 1087, "Axes", "axes", "axis", {"chkShowAxis", "Show &Axis"}, {1046, "Axis"}},
    {ViewSwitch::Grid, 1088, "Grid", "grid", "grid", {"chkShowGrid", "Show &Gridlines"}, {1049, "Grid"}},
    {ViewSwitch::Numbers,
     1090,
     "Numbers",
     "numbers",
     "numbers",
     {"chkShowNumbers", "Show &Numbers"},
     {1050, "Numbers"}},
    {ViewSwitch::Ticks, 1124, "Tick Marks", "tips", "tips", {"btnShowTips", "Show Ti&ps"}, {1056, "Tips"}},
    {ViewSwitch::Frame,
     1089,
     "Outer Frame",
     "frame",
     "outerframe",
     {"chkOuterFrame", "Show &Outerframe"},
     {1051, "Outer Frame"}},
    {ViewSwitch::Coordinates,
     1092,
     "Coordinates",
     "mouse-coordinates",
     nullptr,
     {nullptr, nullptr},
     {0, nullptr}},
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
                if (&a == &b) continue;
                if (a.command == b.command) return false;
                if (a.insertOption.id != 0 && a.insertOption.id == b.insertOption.id) return false;
            }
        }
        return true;
    }(),
    "every switch has one entry, a ribbon command and an insert command of its own");

constexpr const ViewSwitchCommand& CommandOf(ViewSwitch which) {
    std::size_t i = 0;
    while (kViewSwitchCommands[i].which != which)
        ++i;
    return kViewSwitchCommands[i];
}

// How many switches the picture page offers.
inline constexpr int kPictureOptionCount = static_cast<int>(std::ranges::count_if(
    kViewSwitchCommands, [](const ViewSwitchCommand& entry) { return entry.pictureOption.name != nullptr; }));

}  // namespace core
