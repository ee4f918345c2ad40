/*
 * Fills one command table from three registrars at construction, then runs each control through
 * it, with the window as parent of any notice.
 */
#include "app/mainwindow/commanddispatcher.h"

#include "app/mainwindow/notemenucommands.h"
#include "app/mainwindow/ribboncommands.h"
#include "app/mainwindow/rowmenucommands.h"

namespace mainwindow {

CommandDispatcher::CommandDispatcher(const CommandContext& context) : context_(context) {
    // A duplicate id across the registrars throws here, so the dispatcher is never built.
    RegisterRibbonCommands(table_, context_);
    RegisterRowMenuCommands(table_, context_);
    RegisterNoteMenuCommands(table_, context_);
}

void CommandDispatcher::Execute(platform::CommandControl& control) const {
    table_.Execute(control, context_.window);
}

}  // namespace mainwindow
