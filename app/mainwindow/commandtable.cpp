/*
 * Keeps one branch per id in a map. Register refuses an id already present by throwing. Ignore
 * registers a branch that does nothing. Execute runs the control's branch, or shows an information
 * notice when the id is unknown.
 */
#include "app/mainwindow/commandtable.h"

#include "platform/commandbars/commandcontrol.h"
#include "platform/prompt/prompt.h"

#include <stdexcept>
#include <string>

namespace mainwindow {

void CommandTable::Register(int id, Branch branch) {
    // emplace never replaces; second is false when the id is already present.
    if (!branches_.emplace(id, std::move(branch)).second)
        throw std::logic_error("Two commands share the id " + std::to_string(id));
}

void CommandTable::Ignore(int id) {
    Register(id, [](platform::CommandControl&) {});
}

bool CommandTable::Handles(int id) const {
    return branches_.count(id) != 0;
}

void CommandTable::Execute(platform::CommandControl& control, QWidget* parent) const {
    const auto branch = branches_.find(control.id());
    if (branch == branches_.end()) {
        platform::prompt().message(parent, QStringLiteral("Cooming soon... - [Info-0002]"),
                                   QStringLiteral("Cooming soon in the next version."),
                                   platform::PromptIcon::Information, platform::PromptButtons::Ok);
        return;
    }
    // Whatever the branch throws passes to the caller.
    branch->second(control);
}

}  // namespace mainwindow
