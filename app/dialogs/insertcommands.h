#pragma once

#include <span>

namespace dialogs {

// The commands of the insert dialog's bar, by id.
enum InsertCommandId {
    kCartesianPoints = 1023,
    kPolarPoints = 1024,
    kPointsXY = 1028,
    kPointsYX = 1029,
    kPointsRTheta = 1030,
    kPointsThetaR = 1031,
    kInsertCommand = 1032,
    kDerivativeCommand = 1044,
    kViewBackground = 1053,
    kViewFullScreen = 1055,
};
// The view switches' show/hide commands take their ids from core::kViewSwitchCommands.

// What a command does.
enum class InsertAction {
    Template,    // the editor gets the command's text, an empty point list
    Insert,      // as the Insert button
    Derivative,  // the formula's derivative
    ShowHide,    // a view-command row: "show" or "hide" with the command's word
    Background,  // a view-command row: transparent or opaque background
    FullScreen,  // a view-command row entering full screen, or nothing
};

// One command of the bar. Commands with a menuOf sit in the menu of that command's button; the
// view commands (the view switches' in the order of the switches, then the background and full
// screen) form one group of which at most one is checked.
struct InsertCommand {
    int id;
    const char* caption;
    const char* icon;
    int menuOf;
    InsertAction action;
    const char* text;  // a template's point list, a show/hide command's word
};

std::span<const InsertCommand> InsertCommands();

}  // namespace dialogs
