/*
 * Owns the window's ribbon, backstage view, status bar and context menus, and is the point their
 * controls call back into. Commands and notifications run the handler the owner set through
 * runGuarded, so an exception from a handler goes to the error handler instead of the event loop.
 * findControl searches the ribbon, the quick access bar, the backstage view and each context menu,
 * in that order.
 */
#include "platform/commandbars/commandbars.h"

#include "platform/commandbars/backstageview.h"
#include "platform/commandbars/commandcontrol.h"
#include "platform/commandbars/contextmenu.h"
#include "platform/commandbars/quickaccessbar.h"
#include "platform/commandbars/ribbonbar.h"
#include "platform/commandbars/statusbar.h"

#include <QEvent>
#include <QMainWindow>

#include <exception>

namespace platform {

CommandBars::CommandBars(QMainWindow* window)
    : QObject(window),
      window_(window),
      ribbon_(new RibbonBar(*this, window)),
      backstage_(new BackstageView(*this, window)),
      statusBar_(new StatusBar(*this, window)) {
    // The window takes the ribbon as its menu widget and the status bar as its status bar; the
    // filters watch both for resizes.
    window->setMenuWidget(ribbon_);
    window->setStatusBar(statusBar_);
    ribbon_->installEventFilter(this);
    statusBar_->installEventFilter(this);
}

CommandBars::~CommandBars() {
    // The widgets call back into the bars: none may outlive them.
    qDeleteAll(contextMenus_);
    delete backstage_;
    delete statusBar_;
    delete ribbon_;
}

RibbonBar* CommandBars::ribbonBar() const {
    return ribbon_;
}

QuickAccessBar* CommandBars::quickAccessBar() const {
    return ribbon_->quickAccessBar();
}

BackstageView* CommandBars::backstage() const {
    return backstage_;
}

StatusBar* CommandBars::statusBar() const {
    return statusBar_;
}

ContextMenu* CommandBars::addContextMenu() {
    auto* menu = new ContextMenu(*this, this);
    contextMenus_.append(menu);
    return menu;
}

ContextMenu* CommandBars::contextMenu(int index) const {
    // An index out of range gives null.
    return index >= 0 && index < contextMenus_.size() ? contextMenus_[index] : nullptr;
}

CommandControl* CommandBars::findControl(int id) const {
    // The first match wins, so an id used in two places finds the ribbon's control.
    if (CommandControl* found = ribbon_->findControl(id)) return found;
    if (CommandControl* found = quickAccessBar()->findControl(id)) return found;
    if (CommandControl* found = backstage_->findControl(id)) return found;
    for (ContextMenu* menu : contextMenus_) {
        if (CommandControl* found = menu->findControl(id)) return found;
    }
    return nullptr;
}

void CommandBars::execute(CommandControl& control) {
    // A command chosen in the backstage view leaves it for the window.
    if (backstage_->isOpen()) backstage_->close();
    runGuarded([&] {
        // With no handler set, the command does nothing beyond closing the backstage view.
        if (execute_) execute_(control);
    });
}

void CommandBars::notifyPageShown(CommandControl& tab) {
    runGuarded([&] {
        if (pageShown_) pageShown_(tab);
    });
}

void CommandBars::notifyPaneClick(StatusPane& pane) {
    runGuarded([&] {
        if (paneClick_) paneClick_(pane);
    });
}

void CommandBars::notifySliderPane(StatusPane& pane, ScrollCode code, int pos) {
    runGuarded([&] {
        if (sliderPane_) sliderPane_(pane, code, pos);
    });
}

void CommandBars::runGuarded(const std::function<void()>& work) {
    QString description;
    try {
        work();
        return;
    } catch (const std::exception& error) {
        description = QString::fromUtf8(error.what());
    } catch (...) {
        description = QStringLiteral("Unknown error.");
    }
    // The error handler is the last stop before the event loop: what it throws goes no further.
    try {
        if (error_) error_(description);
    } catch (...) {
    }
}

bool CommandBars::eventFilter(QObject* watched, QEvent* event) {
    // Resizes of the ribbon or the status bar change the room left for the window's contents, so
    // layoutChanged is emitted; the event itself is not consumed.
    if (event->type() == QEvent::Resize && (watched == ribbon_ || watched == statusBar_))
        emit layoutChanged();
    return QObject::eventFilter(watched, event);
}

}  // namespace platform
