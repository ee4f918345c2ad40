#pragma once

namespace mainwindow {

class CommandTable;
struct CommandContext;

// The commands of the note menu: the font dialog, colour and sizes of the note's selection, and
// cut, copy and paste of its plain text while the note is shown. Each acts on the note of the row
// whose menu was opened last.
void RegisterNoteMenuCommands(CommandTable& table, const CommandContext& context);

}  // namespace mainwindow
