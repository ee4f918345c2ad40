#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QStackedWidget;
class QVBoxLayout;

namespace platform {

class CommandBars;
class CommandControl;

// The view that the File button opens over the whole window: a column of commands and page tabs
// on the left, the page of the current tab on the right. Opening it shows the default tab;
// every time a tab's page is shown the bars' page-shown handler runs. Choosing a command closes
// the view and runs the command.
class BackstageView : public QWidget {
    Q_OBJECT

  public:
    BackstageView(CommandBars& bars, QWidget* window);

    CommandControl* addCommand(int id, const QString& caption, const QString& iconName = {});
    // The view takes ownership of page.
    CommandControl* addTab(int id, const QString& caption, QWidget* page, const QString& iconName = {});
    void setDefaultTab(int id);
    CommandControl* defaultTab() const { return defaultTab_; }

    void open();
    void close();
    bool isOpen() const { return !isHidden(); }

    // Shows the tab's page (opening the view when it is closed).
    void showTab(int id);
    CommandControl* currentTab() const { return currentTab_; }
    QWidget* page(int id) const;

    const QList<CommandControl*>& controls() const { return controls_; }
    CommandControl* findControl(int id) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void select(CommandControl* tab);
    void reveal();
    void fitWindow();

    CommandBars& bars_;
    QVBoxLayout* column_;
    QStackedWidget* pages_;
    QList<CommandControl*> controls_;
    QList<QWidget*> tabPages_;  // parallel to the tabs among controls_
    QList<CommandControl*> tabs_;
    CommandControl* defaultTab_ = nullptr;
    CommandControl* currentTab_ = nullptr;
};

}  // namespace platform
