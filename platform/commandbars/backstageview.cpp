/*
 * An overlay that covers the main window, with a left column of command and tab buttons and a
 * stack of pages beside it. Commands and tabs are CommandControls made against the bars. Tab
 * actions share one exclusive action group, and each tab keeps its page at the same index in
 * tabPages_, so selecting a tab checks it, shows that page and, while the view is open, tells the
 * bars. An event filter on the window keeps the open view sized to it.
 */
#include "platform/commandbars/backstageview.h"

#include "platform/commandbars/commandbars.h"
#include "platform/commandbars/commandcontrol.h"
#include "platform/commandbars/commandicons.h"
#include "platform/commandbars/controlview.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPixmap>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace platform {
namespace {
constexpr int kIconSize = 20;
}

BackstageView::BackstageView(CommandBars& bars, QWidget* window)
    : QWidget(window), bars_(bars), column_(new QVBoxLayout), pages_(new QStackedWidget(this)) {
    setObjectName("BackstageView");
    setAttribute(Qt::WA_StyledBackground);
    // The view starts hidden; open or showTab reveals it.
    hide();

    auto* columnWidget = new QWidget(this);
    columnWidget->setObjectName("BackstageColumn");
    columnWidget->setAttribute(Qt::WA_StyledBackground);
    columnWidget->setFixedWidth(190);
    columnWidget->setLayout(column_);
    column_->setContentsMargins(0, 8, 0, 8);
    column_->setSpacing(0);

    auto* back = new QToolButton(columnWidget);
    back->setObjectName("BackstageBack");
    back->setIcon(CommandIcons::icon("back"));
    back->setIconSize(QSize(28, 28));
    back->setToolTip(tr("Back"));
    back->setAutoRaise(true);
    connect(back, &QToolButton::clicked, this, &BackstageView::close);
    column_->addWidget(back);
    column_->addSpacing(8);
    // The trailing stretch keeps the buttons at the top: later items are inserted at count() - 1,
    // just above it.
    column_->addStretch(1);

    pages_->setObjectName("BackstagePages");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(columnWidget);
    layout->addWidget(pages_, 1);

    window->installEventFilter(this);
}

CommandControl* BackstageView::addCommand(int id, const QString& caption, const QString& iconName) {
    auto* control = new CommandControl(bars_, ControlKind::Button, id, caption, this);
    if (!iconName.isEmpty()) control->setIconName(iconName);
    QToolButton* button = ControlView::toolButton(*control, Qt::ToolButtonTextBesideIcon, kIconSize, this);
    button->setObjectName("BackstageCommand");
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    column_->insertWidget(column_->count() - 1, button);
    controls_.append(control);
    return control;
}

CommandControl* BackstageView::addTab(int id, const QString& caption, QWidget* page,
                                      const QString& iconName) {
    auto* control = new CommandControl(bars_, ControlKind::Tab, id, caption, this);
    if (iconName.isEmpty()) {
        // A blank icon keeps the caption in line with those of the commands.
        QPixmap blank(kIconSize, kIconSize);
        blank.fill(Qt::transparent);
        control->setIcon(QIcon(blank));
    } else {
        control->setIconName(iconName);
    }
    // The first tab creates the group and later tabs find it as the view's direct child, so only
    // one tab is checked at a time.
    auto* group = findChild<QActionGroup*>(QString(), Qt::FindDirectChildrenOnly);
    if (!group) group = new QActionGroup(this);
    group->addAction(control->action());
    // A separator is added only when the first tab follows at least one command; tabs added before
    // any command get none.
    if (tabs_.isEmpty() && !controls_.isEmpty()) {
        // A line between the commands and the page tabs.
        auto* separator = new QFrame(this);
        separator->setObjectName("BackstageSeparator");
        separator->setFrameShape(QFrame::HLine);
        column_->insertWidget(column_->count() - 1, separator);
    }
    QToolButton* button = ControlView::toolButton(*control, Qt::ToolButtonTextBesideIcon, kIconSize, this);
    button->setObjectName("BackstageTab");
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    column_->insertWidget(column_->count() - 1, button);
    // The stack reparents the page to itself, which is how the view owns it.
    pages_->addWidget(page);
    controls_.append(control);
    tabs_.append(control);
    tabPages_.append(page);
    connect(control->action(), &QAction::triggered, this, [this, control] { select(control); });
    return control;
}

void BackstageView::setDefaultTab(int id) {
    for (CommandControl* tab : tabs_) {
        // An unknown id keeps the previous default; of several tabs with the same id, the last
        // wins.
        if (tab->id() == id) defaultTab_ = tab;
    }
}

void BackstageView::open() {
    if (isOpen()) return;
    reveal();
    // With no default the first tab opens; with no tabs, value(0) gives null and select does
    // nothing.
    select(defaultTab_ ? defaultTab_ : tabs_.value(0));
}

void BackstageView::close() {
    // Hiding keeps currentTab_, which reveal clears on the next open.
    hide();
}

void BackstageView::showTab(int id) {
    for (CommandControl* tab : tabs_) {
        if (tab->id() != id) continue;
        if (!isOpen()) reveal();
        select(tab);
        return;
    }
}

QWidget* BackstageView::page(int id) const {
    for (int i = 0; i < tabs_.size(); ++i) {
        if (tabs_[i]->id() == id) return tabPages_[i];
    }
    return nullptr;
}

CommandControl* BackstageView::findControl(int id) const {
    for (CommandControl* control : controls_) {
        if (control->id() == id) return control;
    }
    return nullptr;
}

void BackstageView::select(CommandControl* tab) {
    if (!tab) return;
    // The tab is checked even when it is already current, so the button state follows a repeated
    // click; the page and the notice change only for a new tab.
    tab->setChecked(true);
    if (tab == currentTab_) return;
    currentTab_ = tab;
    pages_->setCurrentWidget(tabPages_[tabs_.indexOf(tab)]);
    // open and showTab reveal the view before selecting, so the handler runs once each time the
    // view is shown.
    if (isOpen()) bars_.notifyPageShown(*tab);
}

void BackstageView::reveal() {
    // The view is sized and raised before it is shown, so it appears over the whole window at
    // once; focus lets Escape reach keyPressEvent.
    fitWindow();
    raise();
    show();
    setFocus();
    currentTab_ = nullptr;  // whatever tab comes first, its page shows anew
}

void BackstageView::fitWindow() {
    setGeometry(parentWidget()->rect());
}

bool BackstageView::eventFilter(QObject* watched, QEvent* event) {
    // A closed view is not resized, since reveal fits it on the next open; the event still goes on
    // to the window.
    if (watched == parentWidget() && event->type() == QEvent::Resize && isOpen()) fitWindow();
    return QWidget::eventFilter(watched, event);
}

void BackstageView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace platform
