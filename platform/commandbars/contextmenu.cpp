/*
 * Builds a context menu from command controls: each control's action becomes an entry. The menu is
 * rebuilt from the controls on each addition and again before each showing, so visibility and
 * separator changes show. A choice triggers the action, which runs the bars' execute handler
 * through the control.
 */
#include "platform/commandbars/contextmenu.h"

#include "platform/commandbars/commandcontrol.h"

#include <QCursor>
#include <QMenu>

namespace platform {

ContextMenu::ContextMenu(CommandBars& bars, QObject* parent)
    : QObject(parent), bars_(bars), menu_(new QMenu) {
    menu_->setObjectName("ContextMenu");
    connect(menu_, &QMenu::aboutToShow, this, [this] { CommandControl::fillMenu(*menu_, controls_); });
}

ContextMenu::~ContextMenu() {
    delete menu_;
}

CommandControl* ContextMenu::addControl(ControlKind kind, int id, const QString& caption,
                                        const QString& iconName) {
    auto* control = new CommandControl(bars_, kind, id, caption, this);
    if (!iconName.isEmpty()) control->setIconName(iconName);
    controls_.append(control);
    CommandControl::fillMenu(*menu_, controls_);
    return control;
}

CommandControl* ContextMenu::addButton(int id, const QString& caption, const QString& iconName) {
    return addControl(ControlKind::Button, id, caption, iconName);
}

CommandControl* ContextMenu::addCheckButton(int id, const QString& caption, const QString& iconName) {
    return addControl(ControlKind::CheckButton, id, caption, iconName);
}

CommandControl* ContextMenu::findControl(int id) const {
    // Top-level controls in order, each with its nested items; the first match wins.
    for (CommandControl* control : controls_) {
        if (CommandControl* found = control->findControl(id)) return found;
    }
    return nullptr;
}

void ContextMenu::popup() {
    popup(QCursor::pos());
}

void ContextMenu::popup(const QPoint& globalPos) {
    // Unlike exec, popup does not wait for a choice.
    menu_->popup(globalPos);
}

}  // namespace platform
