#pragma once

#include "platform/prompt/prompt.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QString>

class QWidget;
class QWindow;

namespace dialogs {

// Closes a popup, without applying anything, as soon as the user leaves it for another window of this
// program (once it has been active), unless the popup is one that stays open meanwhile. The popup's
// own message boxes (windows whose transient parents lead to it) do not count, nor does the window
// the activation passes to as such a box goes: the popup takes the activation back and stays. A
// switch to another application counts only where the popup asks for it.
class PopupCloser : public QObject {
    Q_OBJECT

  public:
    enum class OnSwitchAway { Stay, Close };
    // Whether leaving the popup for another window of this program closes it. A popup that stays
    // still closes through Close() alone, and is still kept across its own message boxes.
    enum class OnLeave { Close, Stay };

    // The popup owns the closer.
    explicit PopupCloser(QWidget& popup, OnSwitchAway switchAway = OnSwitchAway::Stay,
                         OnLeave leave = OnLeave::Close);

    // Hides the popup and deletes it once control returns to the event loop. Only the first call
    // acts, so a close inside a close handler does nothing more. While one of the popup's own
    // message boxes is up, the deletion waits until the box has gone.
    void Close();
    bool closing() const { return closing_; }

    // Shows one of the popup's own message boxes. The box runs events, and whatever closes the
    // popup meanwhile (the window system, a broken rule about its own boxes) only hides it: the
    // box and the code after it never meet a deleted popup. Whether the popup still stands.
    bool ShowOwnMessage(const QString& title, const QString& text, platform::PromptIcon icon);

    // Whether a change of the active window to active closes the popup whose window is own.
    // No active window means the user switched to another application.
    static bool ClosesOn(const QWindow* own, const QWindow* active, OnSwitchAway switchAway);

  signals:
    // Emitted once, as the popup hides.
    void closed();

  private:
    void onActiveWindowChanged(QWindow* active);

    QWidget& popup_;
    OnSwitchAway switchAway_;
    bool closing_ = false;
    int boxesUp_ = 0;                // the popup's own message boxes now up
    bool deleteAfterBoxes_ = false;  // closed while one of them was up
    bool activated_ = false;         // the popup, or one of its own boxes, has been the active window
    bool boxActive_ = false;         // one of its own boxes was the last active window of the program
    // Until then the activation may still be handed to another window because a box just went, even
    // though the popup was given it back first.
    QDeadlineTimer handOver_;
};

}  // namespace dialogs
