/*
 * Lays out the ribbon in three rows: the quick-access bar, the File button with the tab bar, and a
 * horizontally scrolling area holding one stacked page per tab. The tab bar and the page stack are
 * filled in the same order, so a tab's index is its page's index, and the tab bar's current index
 * picks the page shown. fitPages sizes the scroll area after every tab change, page layout change
 * and scroll bar show or hide, which it sees through event filters.
 */
#include "platform/commandbars/ribbonbar.h"

#include "platform/commandbars/backstageview.h"
#include "platform/commandbars/commandbars.h"
#include "platform/commandbars/quickaccessbar.h"
#include "platform/commandbars/ribbontab.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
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
      pages_(new QStackedWidget(this)),
      scroller_(new QScrollArea(this)) {
    setObjectName("RibbonBar");
    setAttribute(Qt::WA_StyledBackground);

    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(4, 2, 4, 0);
    titleRow->addWidget(quickAccess_);
    titleRow->addStretch(1);

    fileButton_->setObjectName("RibbonFileButton");
    fileButton_->setText(tr("File"));
    fileButton_->setCursor(Qt::PointingHandCursor);
    // The backstage view is fetched when the button is clicked, so it need not exist while the
    // ribbon is built.
    connect(fileButton_, &QToolButton::clicked, this, [this] { bars_.backstage()->open(); });

    tabBar_->setObjectName("RibbonTabBar");
    tabBar_->setDrawBase(false);
    tabBar_->setExpanding(false);
    tabBar_->setDocumentMode(true);
    tabBar_->setUsesScrollButtons(false);
    connect(tabBar_, &QTabBar::currentChanged, this, [this](int index) {
        // fitPages must follow the switch, since the minimum width and the height come from the
        // page now current.
        pages_->setCurrentIndex(index);
        fitPages();
    });

    auto* tabRow = new QHBoxLayout;
    tabRow->setContentsMargins(0, 0, 0, 0);
    tabRow->setSpacing(0);
    tabRow->addWidget(fileButton_);
    tabRow->addWidget(tabBar_, 1);

    pages_->setObjectName("RibbonPages");
    // A fixed vertical policy keeps the ribbon at the height fitPages sets instead of stretching
    // with the window.
    pages_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    scroller_->setObjectName("RibbonScroller");
    scroller_->setFrameShape(QFrame::NoFrame);
    // With a resizable widget the pages take the full viewport width and scroll only once the
    // viewport is narrower than their minimum width.
    scroller_->setWidgetResizable(true);
    scroller_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroller_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The scroll bar was styled when the scroll area made it: style it again under its new name.
    QScrollBar* bar = scroller_->horizontalScrollBar();
    bar->setObjectName("RibbonScrollBar");
    bar->style()->unpolish(bar);
    bar->style()->polish(bar);
    scroller_->setWidget(pages_);
    // A layout request on the pages means their size hints changed; showing or hiding the scroll
    // bar changes the height needed.
    pages_->installEventFilter(this);
    scroller_->horizontalScrollBar()->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(titleRow);
    layout->addLayout(tabRow);
    layout->addWidget(scroller_);
    fitPages();
}

RibbonTab* RibbonBar::addTab(const QString& caption) {
    auto* tab = new RibbonTab(bars_, caption, pages_);
    tabs_.append(tab);
    pages_->addWidget(tab);
    tabBar_->addTab(caption);
    return tab;
}

RibbonTab* RibbonBar::tab(int index) const {
    // Out-of-range indices, negative ones included, give nullptr.
    return index >= 0 && index < tabs_.size() ? tabs_[index] : nullptr;
}

int RibbonBar::currentTab() const {
    return tabBar_->currentIndex();
}

void RibbonBar::setCurrentTab(int index) {
    // Going through the tab bar emits currentChanged, which switches the page and refits.
    tabBar_->setCurrentIndex(index);
}

void RibbonBar::setFileCaption(const QString& caption) {
    fileButton_->setText(caption);
}

bool RibbonBar::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((watched == pages_ && type == QEvent::LayoutRequest) ||
        (watched == scroller_->horizontalScrollBar() && (type == QEvent::Show || type == QEvent::Hide))) {
        fitPages();
    }
    // Events are only observed, never consumed.
    return QWidget::eventFilter(watched, event);
}

// A QStackedWidget's own minimum covers its widest page; setting it to the current page's minimum
// lets a narrow tab fit without a needless scroll bar.
void RibbonBar::fitPages() {
    // The current tab scrolls only when it is wider than the ribbon, whatever the other tabs need.
    if (const QWidget* current = pages_->currentWidget())
        pages_->setMinimumWidth(current->minimumSizeHint().width());
    // The groups keep their full height; the scroll bar, while it shows, comes below them.
    const QScrollBar* bar = scroller_->horizontalScrollBar();
    // E.g. pages 90 pixels high and a 12-pixel scroll bar give 102 while the bar shows and 90
    // while it is hidden. isVisibleTo judges the bar relative to the scroll area, so the answer
    // holds before the ribbon itself is shown.
    scroller_->setFixedHeight(pages_->sizeHint().height() +
                              (bar->isVisibleTo(scroller_) ? bar->sizeHint().height() : 0));
}

CommandControl* RibbonBar::findControl(int id) const {
    // Tabs are searched in order, so the first tab holding the id wins.
    for (RibbonTab* tab : tabs_) {
        if (CommandControl* found = tab->findControl(id)) return found;
    }
    return nullptr;
}

}  // namespace platform
