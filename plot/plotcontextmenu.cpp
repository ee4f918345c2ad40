/*
 * Builds the Plot widget's pop-up menu and maps each command id to its QAction. Add creates every
 * item, stores its id both in the action's data and in actions_, and turns each trigger into
 * Executed with the id and the caption stripped of ampersands. Action, IsChecked, SetChecked and
 * SetCaption all look the id up in actions_ and do nothing, or answer false, for an id the menu
 * does not have.
 */
#include "plot/plotcontextmenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace plot {

// Items appear in the order of the Add calls; the view switches follow the order of kSwitchItems.
PlotContextMenu::PlotContextMenu(QWidget* parent) : QObject(parent), menu_(new QMenu(parent)) {
    Add(menu_, Replot, QStringLiteral("Re-&Plot"));
    Add(menu_, CopyClipboard, QStringLiteral("&Copy to clipboard"));
    Add(menu_, SavePicture, QStringLiteral("&Save Graph as picture"));
    Add(menu_, Reset, QStringLiteral("Reset..."));
    menu_->addSeparator();
    Add(menu_, BackColor, QStringLiteral("&Background Color"));
    Add(menu_, AxisColor, QStringLiteral("&Axis Color"));
    menu_->addSeparator();
    Add(menu_, Transparent, QStringLiteral("&Transparent Background"), true);
    for (const SwitchItem& item : kSwitchItems)
        Add(menu_, item.command, QLatin1String(item.caption), true);
    menu_->addSeparator();
    Add(menu_, ZoomIn, QStringLiteral("Zoom &in"));
    Add(menu_, ZoomOut, QStringLiteral("Zoom &out"));

    // The submenu's own action is registered as ZoomCaption so SetCaption can rename it; unlike
    // the items made by Add, it has no triggered connection and never emits Executed.
    QMenu* zoomAxes = menu_->addMenu(QStringLiteral("Zoom: x,y"));
    QAction* caption = zoomAxes->menuAction();
    caption->setData(int{ZoomCaption});
    actions_[ZoomCaption] = caption;
    // The group lets only one of x, y and x,y be checked at a time.
    auto* exclusive = new QActionGroup(zoomAxes);
    exclusive->setExclusive(true);
    exclusive->addAction(Add(zoomAxes, ZoomX, QStringLiteral("x"), true));
    exclusive->addAction(Add(zoomAxes, ZoomY, QStringLiteral("y"), true));
    exclusive->addAction(Add(zoomAxes, ZoomXY, QStringLiteral("x,y"), true));
}

QAction* PlotContextMenu::Add(QMenu* menu, int id, const QString& caption, bool checkable) {
    QAction* action = menu->addAction(caption);
    action->setData(id);
    action->setCheckable(checkable);
    // A repeated id replaces the earlier entry, so lookups then reach only the later action.
    actions_[id] = action;
    connect(action, &QAction::triggered, this,
            [this, id, action] { emit Executed(id, action->text().remove(QLatin1Char('&'))); });
    return action;
}

QAction* PlotContextMenu::Action(int id) const {
    const auto found = actions_.find(id);
    return found == actions_.end() ? nullptr : found->second;
}

bool PlotContextMenu::IsChecked(int id) const {
    const QAction* action = Action(id);
    return action && action->isChecked();
}

void PlotContextMenu::SetChecked(int id, bool checked) {
    if (QAction* action = Action(id)) action->setChecked(checked);
}

void PlotContextMenu::SetCaption(int id, const QString& caption) {
    if (QAction* action = Action(id)) action->setText(caption);
}

}  // namespace plot
