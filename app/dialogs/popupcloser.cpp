#include "app/dialogs/popupcloser.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace dialogs {

PopupCloser::PopupCloser(QWidget& popup, OnSwitchAway switchAway)
    : QObject(&popup), popup_(popup), switchAway_(switchAway) {
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &PopupCloser::onActiveWindowChanged);
}

void PopupCloser::Close() {
    if (closing_) return;
    closing_ = true;
    popup_.hide();
    emit closed();
    popup_.deleteLater();
}

bool PopupCloser::ClosesOn(const QWindow* own, const QWindow* active, OnSwitchAway switchAway) {
    if (!active) return switchAway == OnSwitchAway::Close;
    for (const QWindow* window = active; window; window = window->transientParent()) {
        if (window == own) return false;
    }
    return true;
}

void PopupCloser::onActiveWindowChanged(QWindow* active) {
    // Before the popup is shown it has no window yet, and nothing to close.
    if (!popup_.isVisible()) return;
    const bool elsewhere = ClosesOn(popup_.windowHandle(), active, OnSwitchAway::Close);
    // Only a popup that was active can lose the activation: the window that opened it may become
    // active again after the popup was shown (a menu closing hands the focus back to its window),
    // and that must not close it.
    if (!elsewhere) activated_ = true;
    if (activated_ && ClosesOn(popup_.windowHandle(), active, switchAway_)) Close();
}

}  // namespace dialogs
