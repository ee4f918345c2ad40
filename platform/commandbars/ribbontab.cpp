/*
 * Builds a ribbon tab as a horizontal row of groups, with a trailing stretch so the groups pack to
 * the left.
 */
#include "platform/commandbars/ribbontab.h"

#include "platform/commandbars/ribbongroup.h"

#include <QHBoxLayout>

namespace platform {

RibbonTab::RibbonTab(CommandBars& bars, const QString& caption, QWidget* parent)
    : QWidget(parent), bars_(bars), caption_(caption), layout_(new QHBoxLayout(this)) {
    setObjectName("RibbonTab");
    setAttribute(Qt::WA_StyledBackground);
    layout_->setContentsMargins(4, 3, 4, 3);
    layout_->setSpacing(0);
    // The stretch is the last item; every group is inserted in front of it.
    layout_->addStretch(1);
}

RibbonGroup* RibbonTab::addGroup(const QString& caption) {
    auto* group = new RibbonGroup(bars_, caption, this);
    // count() - 1 is the stretch's index, so a new group goes after the existing groups and before
    // the stretch.
    layout_->insertWidget(layout_->count() - 1, group);
    groups_.append(group);
    return group;
}

// Groups are searched in the order added; the first match wins.
CommandControl* RibbonTab::findControl(int id) const {
    for (RibbonGroup* group : groups_) {
        if (CommandControl* found = group->findControl(id)) return found;
    }
    return nullptr;
}

}  // namespace platform
