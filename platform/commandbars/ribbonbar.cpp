#include "platform/commandbars/ribbonbar.h"

#include "platform/commandbars/backstageview.h"
#include "platform/commandbars/commandbars.h"
#include "platform/commandbars/quickaccessbar.h"
#include "platform/commandbars/ribbontab.h"

#include <QHBoxLayout>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace platform {

RibbonBar::RibbonBar(CommandBars& bars, QWidget* parent)
    : QWidget(parent),
      bars_(bars),
      quickAccess_(new QuickAccessBar(bars, this)),
      fileButton_(new QToolButton(this)),
      tabBar_(new QTabBar(this)),
      pages_(new QStackedWidget(this)) {
    setObjectName("RibbonBar");
    setAttribute(Qt::WA_StyledBackground);

    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(4, 2, 4, 0);
    titleRow->addWidget(quickAccess_);
    titleRow->addStretch(1);

    fileButton_->setObjectName("RibbonFileButton");
    fileButton_->setText(tr("File"));
    fileButton_->setCursor(Qt::PointingHandCursor);
    connect(fileButton_, &QToolButton::clicked, this, [this] { bars_.backstage()->open(); });

    tabBar_->setObjectName("RibbonTabBar");
    tabBar_->setDrawBase(false);
    tabBar_->setExpanding(false);
    tabBar_->setDocumentMode(true);
    tabBar_->setUsesScrollButtons(false);
    connect(tabBar_, &QTabBar::currentChanged, pages_, &QStackedWidget::setCurrentIndex);

    auto* tabRow = new QHBoxLayout;
    tabRow->setContentsMargins(0, 0, 0, 0);
    tabRow->setSpacing(0);
    tabRow->addWidget(fileButton_);
    tabRow->addWidget(tabBar_, 1);

    pages_->setObjectName("RibbonPages");
    pages_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(titleRow);
    layout->addLayout(tabRow);
    layout->addWidget(pages_);
}

RibbonTab* RibbonBar::addTab(const QString& caption) {
    auto* tab = new RibbonTab(bars_, caption, pages_);
    tabs_.append(tab);
    pages_->addWidget(tab);
    tabBar_->addTab(caption);
    return tab;
}

RibbonTab* RibbonBar::tab(int index) const {
    return index >= 0 && index < tabs_.size() ? tabs_[index] : nullptr;
}

int RibbonBar::currentTab() const {
    return tabBar_->currentIndex();
}

void RibbonBar::setCurrentTab(int index) {
    tabBar_->setCurrentIndex(index);
}

void RibbonBar::setFileCaption(const QString& caption) {
    fileButton_->setText(caption);
}

CommandControl* RibbonBar::findControl(int id) const {
    for (RibbonTab* tab : tabs_) {
        if (CommandControl* found = tab->findControl(id)) return found;
    }
    return nullptr;
}

}  // namespace platform
