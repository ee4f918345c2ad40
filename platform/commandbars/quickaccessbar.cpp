/*
 * Each button is a new Button control, a child of the bar, shown by an icon-only 16-pixel tool
 * button in a tight row.
 */
#include "platform/commandbars/quickaccessbar.h"

#include "platform/commandbars/commandcontrol.h"
#include "platform/commandbars/controlview.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace platform {

QuickAccessBar::QuickAccessBar(CommandBars& bars, QWidget* parent)
    : QWidget(parent), bars_(bars), layout_(new QHBoxLayout(this)) {
    setObjectName("QuickAccessBar");
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(1);
}

CommandControl* QuickAccessBar::addButton(int id, const QString& caption, const QString& iconName) {
    auto* control = new CommandControl(bars_, ControlKind::Button, id, caption, this);
    if (!iconName.isEmpty()) control->setIconName(iconName);
    QToolButton* button = ControlView::toolButton(*control, Qt::ToolButtonIconOnly, 16, this);
    button->setObjectName("QuickAccessButton");
    connect(control, &CommandControl::layoutChanged, button,
            [control, button] { button->setVisible(control->visible()); });
    layout_->addWidget(button);
    controls_.append(control);
    return control;
}

CommandControl* QuickAccessBar::findControl(int id) const {
    for (CommandControl* control : controls_) {
        // Only the bar's own buttons are compared; they have no nested items.
        if (control->id() == id) return control;
    }
    return nullptr;
}

}  // namespace platform
