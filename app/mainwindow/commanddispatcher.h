#pragma once

#include "app/mainwindow/commandcontext.h"
#include "app/mainwindow/commandtable.h"

namespace platform {
class CommandControl;
}

namespace mainwindow {

// The one handler behind every bar and both context menus of the main window: the table of the
// ribbon's, backstage's, quick-access bar's, row menu's and note menu's commands. It runs under
// the bars' guard, which reports what a branch throws in the "Ribbon error - [Err-0015]" box.
class CommandDispatcher {
  public:
    explicit CommandDispatcher(const CommandContext& context);

    void Execute(platform::CommandControl& control) const;
    bool Handles(int id) const { return table_.Handles(id); }

  private:
    CommandContext context_;
    CommandTable table_;
};

}  // namespace mainwindow
