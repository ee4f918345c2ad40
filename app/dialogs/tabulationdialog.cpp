/*
 * Builds and runs the point evaluator window for one function row. From, To and Step boxes feed a
 * point count that is recomputed on every edit through core::TabulationCount. Evaluate checks that
 * count and the formula, then builds a TabulationRequest; Table skips both. Both close the window
 * through the PopupCloser first and then call the point-list callback only if the row still
 * exists. Cancel, Escape and the close box go through the same closer, and each activation reads
 * the formula from the row list again.
 */
#include "app/dialogs/tabulationdialog.h"

#include "app/core/mathtexttranslation.h"
#include "app/core/preparedformula.h"
#include "app/core/tabulation.h"
#include "app/core/windowevaluator.h"
#include "app/dialogs/functionrows.h"
#include "app/dialogs/placed.h"
#include "app/dialogs/popupcloser.h"
#include "app/dialogs/rowwindowtitle.h"
#include "engine/numbertext.h"
#include "platform/keys/enterkey.h"
#include "platform/mathedit/mathedit.h"
#include "platform/prompt/prompt.h"
#include "platform/twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace dialogs {

namespace {

// Buttons are not auto-default, so Enter does not press whichever button has the focus; RunOnEnter
// sends Enter to Evaluate instead.
QPushButton* Button(QWidget* parent, const char* name, const QString& text,
                    const platform::TwipsRect& place) {
    auto* button = Placed(new QPushButton(text, parent), name, place);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

TabulationDialog::TabulationDialog(int row, FunctionRows& rows, core::WindowEvaluator& evaluator,
                                   OpenPointList openPointList, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      row_(row),
      functionRows_(rows),
      evaluator_(evaluator),
      openPointList_(std::move(openPointList)),
      closer_(new PopupCloser(*this, PopupCloser::OnSwitchAway::Stay, PopupCloser::OnLeave::Stay)) {
    setObjectName(QStringLiteral("frmPointEvaluator"));
    setWindowTitle(RowWindowTitle(QStringLiteral("Point Evaluator"), row));
    QFont serif(QStringLiteral("Times New Roman"), 12);
    serif.setStyleHint(QFont::Serif);
    setFont(serif);

    mthEquation_ = Placed(new platform::MathEdit(this), "mthEquation", {150, 120, 4515, 450});
    // A first formula that ShowFormula at the end replaces with the row's own.
    mthEquation_->setText(QStringLiteral("y=sin(x)"));
    // These default boxes feed the first UpdateCount, run before the dialog is shown.
    txtFrom_ = Placed(new QLineEdit(QStringLiteral("-4"), this), "txtFrom", {180, 720, 1065, 405});
    Placed(new QLabel(QStringLiteral("To"), this), "lblTo", {1350, 780, 255, 285});
    txtTo_ = Placed(new QLineEdit(QStringLiteral("4"), this), "txtTo", {1770, 720, 1065, 405});
    Placed(new QLabel(QStringLiteral("Step:"), this), "Label1", {3060, 780, 465, 285});
    txtStep_ = Placed(new QLineEdit(QStringLiteral("0.5"), this), "txtStep", {3600, 720, 1065, 405});
    lblPointNmb_ = Placed(new QLabel(this), "lblPointNmb", {180, 1290, 2500, 285});
    // The count label gets a white background here; UpdateCount later changes only its text
    // colour.
    lblPointNmb_->setAutoFillBackground(true);
    QPalette white = lblPointNmb_->palette();
    white.setColor(QPalette::Window, Qt::white);
    lblPointNmb_->setPalette(white);
    btnEvaluate_ = Button(this, "btnEvaluate", QStringLiteral("&Evaluate"), {1770, 1830, 945, 405});
    btnCancel_ = Button(this, "btnCancel", QStringLiteral("&Cancel"), {2760, 1830, 945, 405});
    btnNew_ = Button(this, "btnNew", QStringLiteral("&Table"), {3750, 1830, 945, 405});
    // 4830 by 2400 twips; with the fixed-size hint the user cannot resize it.
    setFixedSize(platform::PixelsFromTwips(4830), platform::PixelsFromTwips(2400));

    // Any edit of From, To or Step recomputes the count at once, so the count label and
    // countRefused_ follow the boxes' text.
    for (QLineEdit* box : {txtFrom_, txtTo_, txtStep_})
        connect(box, &QLineEdit::textChanged, this, &TabulationDialog::UpdateCount);
    connect(btnEvaluate_, &QPushButton::clicked, this, &TabulationDialog::EvaluateClicked);
    // Enter anywhere in the dialog clicks Evaluate.
    platform::RunOnEnter(*this, {}, [this] { btnEvaluate_->click(); });
    connect(btnCancel_, &QPushButton::clicked, this, &TabulationDialog::reject);
    connect(btnNew_, &QPushButton::clicked, this, &TabulationDialog::TableClicked);
    UpdateCount();
    ShowFormula();
}

// A formula with a domain condition shows its expression part only.
void TabulationDialog::ShowFormula() {
    const QString text = functionRows_.RowText(row_);
    // The text is translated only to find the ';' that opens a domain condition; with one, the
    // translated part before it is shown, and without one the row's own text is shown.
    const std::string translated = core::TranslateMathText(text.toStdString(), false);
    const size_t condition = translated.find(';');
    mthEquation_->setText(
        condition == std::string::npos ? text : QString::fromStdString(translated.substr(0, condition)));
}

// From and To are formulas (one that fails counts as 0), Step the number its text starts with.
TabulationDialog::Range TabulationDialog::ReadRange() {
    const double from = evaluator_.EvaluateExpression(txtFrom_->text().toStdString());
    const double to = evaluator_.EvaluateExpression(txtTo_->text().toStdString());
    // "0.5abc" in the Step box gives a step of 0.5.
    return {from, to, engine::LeadingNumber(txtStep_->text().toStdString())};
}

// A count that cannot be computed leaves the text as it was and turns it red.
void TabulationDialog::UpdateCount() {
    const Range range = ReadRange();
    const std::optional<int> count = core::TabulationCount(range.from, range.to, range.step);
    if (count) lblPointNmb_->setText(QStringLiteral("Number of points: %1").arg(*count));
    // Refused when no count could be computed or TabulationCountValid rejects it; Evaluate tests
    // only this flag and never looks at the count again.
    countRefused_ = !count || !core::TabulationCountValid(*count);
    QPalette palette = lblPointNmb_->palette();
    // Only the text colour changes, so the white background set at construction stays.
    palette.setColor(QPalette::WindowText, countRefused_ ? QColor(255, 0, 0) : QColor(Qt::black));
    lblPointNmb_->setPalette(palette);
}

void TabulationDialog::EvaluateClicked() {
    // Read again for the message choice and for the request; whether the count is refused comes
    // from the last UpdateCount.
    const Range range = ReadRange();
    if (countRefused_) {
        // A refused count with a step of 0 gets the zero-step message; any other refusal is
        // reported as too many points.
        closer_->ShowOwnMessage(QStringLiteral("Point Evaluator - [Msg-0008]"),
                                range.step == 0 ? QStringLiteral("The step must not be 0.")
                                                : QStringLiteral("Number of point must be 50 or less."),
                                platform::PromptIcon::Warning);
        return;
    }
    // A name nothing gives a value to would be tabulated as 0.
    if (const std::string problem =
            core::PrepareRowFormula(mthEquation_->text().toStdString(), evaluator_.Parameters()).problem;
        !problem.empty()) {
        // A non-empty problem from checking the formula against the evaluator's parameters stops
        // the request and is quoted in the message.
        closer_->ShowOwnMessage(
            QStringLiteral("Point Evaluator"),
            QStringLiteral("The formula cannot be tabulated: %1.").arg(QString::fromStdString(problem)),
            platform::PromptIcon::Warning);
        return;
    }
    // The request is built from the boxes and the formula as they stand, before the window starts
    // closing.
    const core::TabulationRequest request = core::MakeTabulationRequest(
        row_, mthEquation_->text().toStdString(), range.from, range.to, range.step);
    closer_->Close();
    // The row list may have changed since the dialog opened: a row that went gets nothing.
    if (functionRows_.HasRow(row_)) openPointList_(request);
}

void TabulationDialog::TableClicked() {
    closer_->Close();
    // Here the row number itself is the parameter, where Evaluate passes a request.
    if (functionRows_.HasRow(row_)) openPointList_(row_);
}

void TabulationDialog::reject() {
    // Escape and Cancel reach the closer instead of QDialog's own reject, the same as the close
    // box.
    closer_->Close();
}

bool TabulationDialog::closing() const {
    return closer_->closing();
}

bool TabulationDialog::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) ShowFormula();
    return QDialog::event(event);
}

void TabulationDialog::closeEvent(QCloseEvent* event) {
    // The close event is ignored so the window is not hidden right away; the closer handles the
    // closing.
    event->ignore();
    closer_->Close();
}

}  // namespace dialogs
