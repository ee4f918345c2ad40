/*
 * Assembles the insert dialog's command list once, in a fixed order. The point and derivative
 * commands come first, then one ShowHide command for each view switch in the graph's table that
 * has an insert option, then background, full screen and insert. A static_assert checks at compile
 * time that no view switch's insert id matches an id in either local table.
 */
#include "app/dialogs/insertcommands.h"

#include "app/core/viewswitchcommands.h"

#include <iterator>
#include <vector>

namespace dialogs {

namespace {

constexpr InsertCommand kLeadingCommands[] = {
    {kCartesianPoints, "Points", "points", 0, InsertAction::Template, "[x,y;,]"},
    {kPointsXY, "Points (x, y)", "points", kCartesianPoints, InsertAction::Template, "[x,y;,]"},
    {kPointsYX, "Points (y, x)", "points", kCartesianPoints, InsertAction::Template, "[y,x;,]"},
    {kPolarPoints, "Polar Points", "points", 0, InsertAction::Template, "[r,q..symb;,]"},
    {kPointsRTheta, "Polar Points (r, \u03B8)", "points", kPolarPoints, InsertAction::Template,
     "[r,q..symb;,]"},
    {kPointsThetaR, "Polar Points (\u03B8, r)", "points", kPolarPoints, InsertAction::Template,
     "[q..symb,r;,]"},
    {kDerivativeCommand, "Derivative", "derivative", 0, InsertAction::Derivative, nullptr},
};

// After the view switches' commands.
constexpr InsertCommand kTrailingCommands[] = {
    {kViewBackground, "Transparent Background", "transparent", 0, InsertAction::Background, nullptr},
    {kViewFullScreen, "Full Screen", "full-screen", 0, InsertAction::FullScreen, nullptr},
    {kInsertCommand, "Insert", "plotted", 0, InsertAction::Insert, nullptr},
};

static_assert(
    [] {
        for (const core::ViewSwitchCommand& entry : core::kViewSwitchCommands) {
            for (const InsertCommand& own : kLeadingCommands) {
                if (own.id == entry.insertOption.id) return false;
            }
            for (const InsertCommand& own : kTrailingCommands) {
                if (own.id == entry.insertOption.id) return false;
            }
        }
        return true;
    }(),
    "the view switches' commands have ids of their own");

}  // namespace

std::span<const InsertCommand> InsertCommands() {
    // A function-local static, built on the first call and initialised once even under concurrent
    // calls; the returned span stays valid for the rest of the program.
    static const std::vector<InsertCommand> commands = [] {
        std::vector<InsertCommand> built(std::begin(kLeadingCommands), std::end(kLeadingCommands));
        for (const plot::ViewSwitchEntry& entry : plot::kViewSwitchTable) {
            const core::ViewSwitchCommand& command = core::CommandOf(entry.which);
            // A switch whose insert option has id 0 gets no command, so the list can be shorter
            // than the table.
            if (command.insertOption.id == 0) continue;
            // A switch's command takes its caption, icon and word from the switch's own command,
            // with 0 in the fourth field.
            built.push_back({command.insertOption.id, command.insertOption.caption, command.icon, 0,
                             InsertAction::ShowHide, command.word});
        }
        built.insert(built.end(), std::begin(kTrailingCommands), std::end(kTrailingCommands));
        return built;
    }();
    return commands;
}

}  // namespace dialogs
