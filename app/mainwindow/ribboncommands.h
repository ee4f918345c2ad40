#pragma once

#include "plot/plotenums.h"

#include <QString>

class Plot;

namespace platform {
class CommandBars;
}

namespace mainwindow {

class CommandTable;
struct CommandContext;

// The commands of the ribbon, the backstage menu and the quick-access bar: project, pictures,
// redrawing, range dialogs, colours, quality and thickness, view switches, panning and zooming,
// help, and the companion programs.
void RegisterRibbonCommands(CommandTable& table, const CommandContext& context);

// Shows the graph's quality (thickness) on the ribbon's slider and text and on the status bar's
// slider and pane, as the graph reports it back.
void ShowPlotQuality(platform::CommandBars& bars, const Plot& plot);
void ShowPlotThickness(platform::CommandBars& bars, const Plot& plot);

// The file a picture command writes: the chosen name with the format of its last suffix (any
// case); a name without a picture suffix gets the selected filter's suffix, or the fallback's.
QString PictureTarget(const QString& chosen, const QString& selectedFilter, ImageFormat fallback,
                      ImageFormat* format);

}  // namespace mainwindow
