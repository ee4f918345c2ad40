#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QScrollArea;
class QStackedWidget;
class QTabBar;
class QToolButton;

namespace platform {

class CommandBars;
class CommandControl;
class QuickAccessBar;
class RibbonTab;

// The ribbon: the quick-access bar on top, then the File button beside the tab captions, then the
// groups of the current tab. The File button opens the backstage view. A tab wider than the window
// scrolls sideways; its controls never shrink below their size.
class RibbonBar : public QWidget {
    Q_OBJECT

  public:
    RibbonBar(CommandBars& bars, QWidget* parent);

    RibbonTab* addTab(const QString& caption);
    RibbonTab* tab(int index) const;
    int currentTab() const;
    void setCurrentTab(int index);

    QuickAccessBar* quickAccessBar() const { return quickAccess_; }
    QToolButton* fileButton() const { return fileButton_; }
    void setFileCaption(const QString& caption);

    // The first control of any tab with the id, nested items included, or nullptr.
    CommandControl* findControl(int id) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void fitPages();

    CommandBars& bars_;
    QuickAccessBar* quickAccess_;
    QToolButton* fileButton_;
    QTabBar* tabBar_;
    QStackedWidget* pages_;
    QScrollArea* scroller_;
    QList<RibbonTab*> tabs_;
};

}  // namespace platform
