#pragma once

namespace platform {
class CommandControl;
}

namespace mainwindow {

class CommandTable;
class FunctionRow;
struct CommandContext;

// The commands of the row menu: remove, move, the six options, the note switch and the points
// dialogs. Each acts on the row whose menu was opened last; an index that names no row changes
// nothing and is reported.
void RegisterRowMenuCommands(CommandTable& table, const CommandContext& context);

// The row of the open menu: the leading number of the menu's tag (0 when there is none). When it
// names no row, a check mark that the bars flipped for the command is put back and the failure is
// thrown for the error box.
FunctionRow& MenuRow(const CommandContext& context, platform::CommandControl& control);

}  // namespace mainwindow
