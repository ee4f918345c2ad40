#pragma once

class Plot;

namespace platform {
class CommandBars;
}

namespace mainwindow {

struct BackstagePages;

// The tabs, groups and commands of the main window's ribbon.
void BuildRibbon(platform::CommandBars& bars);

// The status bar (status text, replot pane, thickness and quality with their sliders), the
// quick-access buttons, and the ribbon's colours, view switches and zoom caption, all read from
// the graph as the settings left it.
void StartRibbon(platform::CommandBars& bars, const Plot& plot);

// Brings the ribbon's check marks of the graph's switches, its two colour buttons and the zoom axis
// (caption and checked item; left as it is for a zoom it does not know) in line with the graph.
void MirrorGraphOnRibbon(platform::CommandBars& bars, const Plot& plot);

// Shows the graph's colours, quality and thickness on the ribbon and the status bar.
void ShowGraphValues(platform::CommandBars& bars, const Plot& plot);
// The backstage File menu: its commands and its page tabs, "&Info" first shown.
void CreateFileMenu(platform::CommandBars& bars, const BackstagePages& pages);

}  // namespace mainwindow
