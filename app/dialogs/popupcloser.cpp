#include "app/dialogs/popupcloser.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace dialogs {

namespace {

// How long after one of its boxes went the popup takes back an activation handed elsewhere.
constexpr int kHandOverMs = 500;

}  // namespace

PopupCloser::PopupCloser(QWidget& popup, OnSwitchAway switchAway, OnLeave leave)
    : QObject(&popup), popup_(popup), switchAway_(switchAway) {
    if (leave == OnLeave::Stay) return;
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &PopupCloser::onActiveWindowChanged);
}

void PopupCloser::Close() {
    if (closing_) return;
    closing_ = true;
    popup_.hide();
    emit closed();
    if (boxesUp_ > 0) {
        deleteAfterBoxes_ = true;
        return;
    }
    popup_.deleteLater();
}

bool PopupCloser::ShowOwnMessage(const QString& title, const QString& text, platform::PromptIcon icon) {
    // The closer is the popup's: while the deletion waits for the box, both stand; the popup's
    // parent going meanwhile takes them away, which the pointer sees.
    const QPointer<PopupCloser> self(this);
    ++boxesUp_;
    platform::showMessage(&popup_, title, text, icon);
    if (!self) return false;
    if (--boxesUp_ == 0 && deleteAfterBoxes_) popup_.deleteLater();
    return !closing_;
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
    const QWindow* own = popup_.windowHandle();
    if (active && !ClosesOn(own, active, OnSwitchAway::Stay)) {
        // Only a popup that was active can lose the activation: the window that opened it may become
        // active again after the popup was shown (a menu closing hands the focus back to its window),
        // and that must not close it.
        activated_ = true;
        const bool box = active != own;
        if (boxActive_ && !box) handOver_.setRemainingTime(kHandOverMs);
        boxActive_ = box;
        return;
    }
    if (boxActive_ || !handOver_.hasExpired()) {
        // One of the popup's own boxes went (a moment ago), and the window system gave the activation
        // to another window (some never give it to a tool window): the user did not leave, so the popup takes
        // it back. No active window in between is the hand-over itself.
        if (!active) return;
        boxActive_ = false;
        handOver_ = QDeadlineTimer();
        popup_.raise();
        popup_.activateWindow();
        return;
    }
    if (activated_ && ClosesOn(own, active, switchAway_)) Close();
}

}  // namespace dialogs
