#pragma once

#include <map>

namespace platform {
class CommandBars;
class ContextMenu;
}  // namespace platform

namespace mainwindow {

struct RowMenuItem;

// The bars' two context menus of the function rows: the row menu (the first) and the note menu
// (the second), with their command ids, captions and icons.
void BuildRowMenus(platform::CommandBars& bars);

// Puts the dressing on the row menu's items; items the menu lacks are skipped.
void ApplyRowMenuDress(platform::ContextMenu& menu, const std::map<int, RowMenuItem>& items);

// The font size each of the note menu's size commands gives, in points; 0 for other ids.
int NoteFontSize(int commandId);

}  // namespace mainwindow
