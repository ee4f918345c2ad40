#pragma once

#include "platform/commandbars/scrollcode.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QMainWindow;

namespace platform {

class BackstageView;
class CommandControl;
class ContextMenu;
class QuickAccessBar;
class RibbonBar;
class StatusBar;
class StatusPane;

// The command bars of one window: the ribbon with its File button and backstage view, the
// quick-access bar, the status bar and the context menus. Every command of every bar reaches one
// execute handler with the clicked control; its checked state, colour or position is already the
// new one. No exception leaves a handler: the bars catch it and pass its description to the
// error handler.
class CommandBars : public QObject {
    Q_OBJECT

  public:
    using ExecuteHandler = std::function<void(CommandControl&)>;
    using PageShownHandler = std::function<void(CommandControl& tab)>;
    using PaneClickHandler = std::function<void(StatusPane&)>;
    using SliderPaneHandler = std::function<void(StatusPane&, ScrollCode code, int pos)>;
    using ErrorHandler = std::function<void(const QString& description)>;

    // Puts the ribbon (with the quick-access bar) at the top of the window, the status bar at its
    // foot, and the backstage view over the whole window, hidden until the File button opens it.
    // The bars are a child of the window; deleting them earlier takes their widgets with them.
    explicit CommandBars(QMainWindow* window);
    ~CommandBars() override;

    QMainWindow* window() const { return window_; }
    RibbonBar* ribbonBar() const;
    QuickAccessBar* quickAccessBar() const;
    BackstageView* backstage() const;
    StatusBar* statusBar() const;

    // Context menus by index in the order they were added (0 is the first).
    ContextMenu* addContextMenu();
    ContextMenu* contextMenu(int index) const;
    int contextMenuCount() const { return static_cast<int>(contextMenus_.size()); }

    // The first control with the id, searched through the ribbon, the quick-access bar, the
    // backstage view and the context menus, nested items included; nullptr when there is none.
    CommandControl* findControl(int id) const;

    void setExecuteHandler(ExecuteHandler handler) { execute_ = std::move(handler); }
    void setPageShownHandler(PageShownHandler handler) { pageShown_ = std::move(handler); }
    void setPaneClickHandler(PaneClickHandler handler) { paneClick_ = std::move(handler); }
    void setSliderPaneHandler(SliderPaneHandler handler) { sliderPane_ = std::move(handler); }
    void setErrorHandler(ErrorHandler handler) { error_ = std::move(handler); }

    // The bars call these; a window may call them too (they are guarded like a click).
    void execute(CommandControl& control);
    void notifyPageShown(CommandControl& tab);
    void notifyPaneClick(StatusPane& pane);
    void notifySliderPane(StatusPane& pane, ScrollCode code, int pos);

    // Runs work and hands any exception it throws to the error handler.
    void runGuarded(const std::function<void()>& work);

  signals:
    // The bars changed their size (the ribbon or the status bar was laid out anew).
    void layoutChanged();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QMainWindow* window_;
    QPointer<RibbonBar> ribbon_;
    QPointer<BackstageView> backstage_;
    QPointer<StatusBar> statusBar_;
    QList<ContextMenu*> contextMenus_;
    ExecuteHandler execute_;
    PageShownHandler pageShown_;
    PaneClickHandler paneClick_;
    SliderPaneHandler sliderPane_;
    ErrorHandler error_;
};

}  // namespace platform
