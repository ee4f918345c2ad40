/*
 * A small fixed-size dialog asking the position, counted from 1, to move a function row to. OK, or
 * Enter in the box, runs DecideMove on the typed text: a valid position moves the row through
 * RowMover and marks the document modified, an invalid one shows a warning and leaves the dialog
 * open, and a row that is gone closes without moving. Every way out, Cancel, Escape and the close
 * box included, closes through the PopupCloser.
 */
#include "app/dialogs/movetodialog.h"

#include "app/core/documentstate.h"
#include "app/dialogs/movetarget.h"
#include "app/dialogs/popupcloser.h"
#include "app/dialogs/rowmover.h"
#include "platform/keys/enterkey.h"
#include "platform/prompt/prompt.h"
#include "platform/twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace dialogs {

namespace {

// Names a widget and places it from a rectangle in twips.
template <typename Widget>
Widget* Place(Widget* widget, const char* name, const platform::TwipsRect& place) {
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(platform::PixelRect(place));
    return widget;
}

}  // namespace

MoveToDialog::MoveToDialog(int row, RowMover& rows, core::DocumentState& document, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      row_(row),
      rows_(rows),
      document_(document),
      closer_(new PopupCloser(*this)) {
    setObjectName(QStringLiteral("frmMoveTo"));
    setWindowTitle(QStringLiteral("Move Function To..."));
    // The range shown is the row count when the dialog opens.
    lblMoveTo_ = Place(new QLabel(QStringLiteral("Move Function To (1-%1):").arg(rows.RowCount()), this),
                       "lblMoveTo", {90, 180, 3060, 315});
    txtMoveTo_ = Place(new QLineEdit(QStringLiteral("1"), this), "txtMoveTo", {3330, 150, 3795, 405});
    btnOK_ = Place(new QPushButton(QStringLiteral("&OK"), this), "btnOK", {5520, 720, 585, 435});
    btnCancel_ = Place(new QPushButton(QStringLiteral("&Cancel"), this), "btnCancel", {6180, 720, 945, 435});
    // Enter in the box is OK, answered by the dialog itself: some window systems never pass the key on
    // to a default button, and with one it would run twice.
    btnOK_->setAutoDefault(false);
    btnCancel_->setAutoDefault(false);
    platform::RunOnEnter(*this, {txtMoveTo_}, [this] { OkClicked(); });
    setFixedSize(platform::PixelsFromTwips(7230), platform::PixelsFromTwips(1260));
    // The text starts selected, so whatever is typed replaces the "1".
    txtMoveTo_->selectAll();
    connect(btnOK_, &QPushButton::clicked, this, &MoveToDialog::OkClicked);
    // Cancel goes through reject, so it closes through the closer as Escape does.
    connect(btnCancel_, &QPushButton::clicked, this, &MoveToDialog::reject);
}

void MoveToDialog::reject() {
    closer_->Close();
}

void MoveToDialog::closeEvent(QCloseEvent* event) {
    // The close box is routed to the closer as well, instead of closing directly.
    event->ignore();
    closer_->Close();
}

void MoveToDialog::OkClicked() {
    // Once closing has begun, a further OK or Enter does nothing.
    if (closer_->closing()) return;
    const MoveDecision decision = DecideMove(txtMoveTo_->text().toStdString(), row_, rows_.RowCount());
    switch (decision.kind) {
        // For example, with 5 rows and row index 2, typing "3" names the row itself and lands
        // here; "2.5" rounds to 2 and moves the row to index 1.
        case MoveDecision::Invalid:
            closer_->ShowOwnMessage(QStringLiteral("Invalid Move to [Msg-0005]"),
                                    QStringLiteral("Invalid Function Number."),
                                    platform::PromptIcon::Warning);
            // The dialog stays open so that another position can be typed.
            return;
        case MoveDecision::NoSuchRow:
            // Nothing is moved, but the dialog still closes.
            break;
        case MoveDecision::Move: {
            // The move redraws, and other events run meanwhile: they may close this dialog.
            const QPointer<MoveToDialog> self(this);
            rows_.MoveFunctionTo(row_, decision.to);
            document_.SetFileModified(true);
            // When the dialog was deleted during the move, nothing may touch it any more.
            if (!self) return;
            break;
        }
    }
    closer_->Close();
}

}  // namespace dialogs
