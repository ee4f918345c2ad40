/*
 * Edits one formula field of the main window in two boxes kept in step: a typeset editor
 * (mthStandard_) and a linear text box (txtLinear_). The constructor lays out the controls in
 * twips, builds the bar from the InsertCommands table and wires the handlers, then Load fills both
 * boxes from the InsertTarget by kind_ and index_. A change passes from one box to the other only
 * while that box has the focus: OnStandardChanged translates the editor's markup into linear text
 * and also resizes the editor, the button strip and the GrowAnimation's target, while
 * OnLinearChanged converts the linear text to markup or marks the box red. Insert checks the
 * formula by kind, writes it through the target, moves the focus and closes through the
 * PopupCloser; a refusal shows a message instead, and refusing_ keeps a repeated Enter from
 * refusing twice.
 */
#include "app/dialogs/insertdialog.h"

#include "app/core/drawableinputs.h"
#include "app/core/insertrules.h"
#include "app/core/mathtexttranslation.h"
#include "app/core/parametervalues.h"
#include "app/core/preparedformula.h"
#include "app/dialogs/growth.h"
#include "app/dialogs/inserttarget.h"
#include "app/dialogs/invalidbox.h"
#include "app/dialogs/keptonscreen.h"
#include "app/dialogs/placed.h"
#include "app/dialogs/popupcloser.h"
#include "app/dialogs/screenplacement.h"
#include "platform/commandbars/commandicons.h"
#include "platform/keys/enterkey.h"
#include "platform/mathedit/formulalength.h"
#include "platform/mathedit/mathedit.h"
#include "platform/prompt/prompt.h"
#include "platform/twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace dialogs {

namespace {

// All layout values here are in twips and are turned into pixels only when a geometry is set.
constexpr double kBarHeight = 800;  // the controls start below the command bar
constexpr double kEditorLeft = 120;
constexpr double kEditorTop = 1410;
constexpr TwipsSize kEditorMinimum{6895, 2445};
constexpr double kStripHeight = 795;
constexpr TwipsSize kWindowMinimum{6790, 5165};
constexpr GrowthSteps kGrowth{{kWindowMinimum}, 230, 180};

// The same codes the constructor's kind argument takes; kFocusOnClose and Load's switch are
// indexed by them.
enum Kind { kRow = 0, kInequality = 1, kParametric = 2, kSurface = 3 };

QString Translated(const QString& markup) {
    return QString::fromStdString(core::TranslateMathText(markup.toStdString(), false));
}

// Relation 0 for index 0 and relation 1 for any other index, so a negative or large index still
// names one of the two relations.
int Relation(int index) {
    return index == 0 ? 0 : 1;
}

// The 3D fields the target reads and writes are 1 to 5; any other index loads and writes nothing.
bool IsSurfaceField(int index) {
    return index >= 1 && index <= 5;
}

// Only these actions are checkable, and at most one of them is checked at a time (see
// ViewCommand).
bool InViewGroup(InsertAction action) {
    return action == InsertAction::ShowHide || action == InsertAction::Background ||
           action == InsertAction::FullScreen;
}

}  // namespace

// closer_ is made first because the closed signal and every path that closes use it.
InsertDialog::InsertDialog(int kind, int index, InsertTarget& target, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      kind_(kind),
      index_(index),
      target_(target),
      closer_(new PopupCloser(*this)) {
    setObjectName(QStringLiteral("frmInsert"));
    setWindowTitle(QStringLiteral("Insert your equation/point"));
    setWindowIcon(platform::CommandIcons::icon(QStringLiteral("plotted")));
    BuildBar();

    // Everything below the bar sits in one frame, which resizeEvent stretches to the window.
    grpAllControls_ = Placed(new QFrame(this), "grpAllControls", {0, kBarHeight, 7005, 4755});
    lblLinear_ = Placed(new QLabel(QStringLiteral("Linear Equation Style:"), grpAllControls_), "lblLinear",
                        {120, 0, 2445, 315});
    txtLinear_ = Placed(new QLineEdit(grpAllControls_), "txtLinear", {120, 330, 6795, 675});
    txtLinear_->setFrame(false);
    // Room for one character more than a formula may hold: a longer text pasted shows as refused
    // instead of cut silently to fit.
    txtLinear_->setMaxLength(platform::kMaxFormulaLength + 1);
    txtLinear_->setFont(QFont(QStringLiteral("Liberation Serif"), 14));
    lblStandard_ = Placed(new QLabel(QStringLiteral("Standard Equation Style:"), grpAllControls_),
                          "lblStandard", {120, 1080, 2760, 315});
    scrStandard_ = Placed(new QScrollArea(grpAllControls_), "scrStandard",
                          {kEditorLeft, kEditorTop, kEditorMinimum.width, kEditorMinimum.height});
    scrStandard_->setFrameShape(QFrame::NoFrame);
    scrStandard_->setFocusPolicy(Qt::NoFocus);
    // The editor is created without a parent; setWidget below reparents it into the scroll area,
    // after it has been given its design size.
    mthStandard_ = new platform::MathEdit;
    mthStandard_->setObjectName(QStringLiteral("mthStandard"));
    mthStandard_->resize(platform::PixelsFromTwips(kEditorMinimum.width),
                         platform::PixelsFromTwips(kEditorMinimum.height));
    scrStandard_->setWidget(mthStandard_);
    // The strip starts where the editor's minimum height ends, at 1410 + 2445 = 3855 twips, and
    // OnStandardChanged moves it down as the view grows.
    grpControls_ = Placed(new QFrame(grpAllControls_), "grpControls",
                          {120, kEditorTop + kEditorMinimum.height, 6795, kStripHeight});
    btnInsert_ =
        Placed(new QPushButton(QStringLiteral("Insert"), grpControls_), "btnInsert", {4320, 270, 1185, 435});
    btnCancel_ =
        Placed(new QPushButton(QStringLiteral("Cancel"), grpControls_), "btnCancel", {5550, 270, 1185, 435});
    btnInsert_->setAutoDefault(false);
    btnCancel_->setAutoDefault(false);
    // Enter in either box inserts, as the button does; no button is the dialog's default, which
    // would take Shift with the keypad's Enter too.
    platform::RunOnEnter(*this, {mthStandard_, txtLinear_}, [this] { Insert(); });

    connect(btnInsert_, &QPushButton::clicked, this, &InsertDialog::Insert);
    connect(btnCancel_, &QPushButton::clicked, this, &InsertDialog::Close);
    // These connections exist before Load runs, so Load's writes already update the derivative
    // command and the layout.
    connect(mthStandard_, &platform::MathEdit::textChanged, this, &InsertDialog::OnStandardChanged);
    connect(txtLinear_, &QLineEdit::textChanged, this, &InsertDialog::OnLinearChanged);
    // The closing hands the focus back to a control of the field's panel that opens nothing.
    connect(closer_, &PopupCloser::closed, this, [this] {
        static constexpr InsertFocus kFocusOnClose[] = {InsertFocus::AddButton,
                                                        InsertFocus::FirstInequalityOperator,
                                                        InsertFocus::ThetaMin, InsertFocus::SurfaceZoom};
        // A kind outside 0 to 3 would index past kFocusOnClose, so for one the focus is left
        // alone.
        if (kind_ >= kRow && kind_ <= kSurface) target_.Focus(kFocusOnClose[kind_]);
    });

    // growth_ must exist before Load, because a write to the editor reaches OnStandardChanged,
    // which retargets it.
    growth_ = new GrowAnimation(*this, kGrowth);
    connect(growth_, &GrowAnimation::resized, this, &InsertDialog::KeepOnScreen);
    Load();
    // Called once more so that the editor, the strip and the window target are sized even when
    // Load wrote nothing.
    OnStandardChanged();
}

void InsertDialog::BuildBar() {
    bar_ = new QToolBar(this);
    bar_->setObjectName(QStringLiteral("CommandBars"));
    bar_->setFocusPolicy(Qt::NoFocus);
    bar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Tracks whether the previous command on the bar was in the view group, so that only the first
    // one of the group gets a separator.
    bool inViewGroup = false;
    for (const InsertCommand& command : InsertCommands()) {
        auto* action = new QAction(platform::CommandIcons::icon(QLatin1String(command.icon)),
                                   QString::fromUtf8(command.caption), this);
        action->setCheckable(InViewGroup(command.action));
        // Commands are looked up by id from here on; Load, UpdateDerivativeCommand and ViewCommand
        // use at(), which throws for an id the table lacks.
        commands_[command.id] = action;
        connect(action, &QAction::triggered, this, [this, &command, action] { OnCommand(command, *action); });
        // A menu item's owner must come earlier in the table: commands_.at throws for an id not
        // added yet.
        if (command.menuOf != 0) {
            QAction* owner = commands_.at(command.menuOf);
            // The menu is created with its first item.
            if (!owner->menu()) owner->setMenu(new QMenu(this));
            owner->menu()->addAction(action);
            // Menu items get no separator and leave inViewGroup as it was.
            continue;
        }
        // The separators open the derivative, the view group and the Insert button.
        const bool opensViewGroup = InViewGroup(command.action) && !inViewGroup;
        inViewGroup = InViewGroup(command.action);
        if (command.id == kDerivativeCommand || opensViewGroup || command.id == kInsertCommand)
            bar_->addSeparator();
        bar_->addAction(action);
    }
    // Buttons exist only for actions added to the bar; menu items give a null widget and are
    // skipped.
    for (const auto& [id, action] : commands_) {
        auto* button = qobject_cast<QToolButton*>(bar_->widgetForAction(action));
        if (!button) continue;
        // The sync rules follow the box with the focus: the bar never takes it.
        button->setFocusPolicy(Qt::NoFocus);
        // Clicking the button runs its own command, and its arrow opens the menu.
        if (action->menu()) button->setPopupMode(QToolButton::MenuButtonPopup);
        if (id == kInsertCommand) button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
}

QAction* InsertDialog::command(int id) const {
    // find rather than at, so that an unknown id gives nullptr instead of throwing.
    const auto found = commands_.find(id);
    return found == commands_.end() ? nullptr : found->second;
}

bool InsertDialog::closing() const {
    return closer_->closing();
}

bool InsertDialog::linearRefused() const {
    // The refusal lives only in the box's palette, which MarkInvalid sets.
    return IsMarkedInvalid(*txtLinear_);
}

// Neither box has the focus yet, so writing them only updates the commands and the layout.
void InsertDialog::Load() {
    switch (kind_) {
        case kRow:
            // A row that no longer exists leaves both boxes empty.
            if (!target_.HasRow(index_)) break;
            SetLinear(Translated(target_.RowText(index_)));
            SetStandard(target_.RowText(index_));
            break;
        case kInequality: {
            // For an operator of "<" both boxes start with "y<"; only the text after the head is
            // translated for the linear box.
            const QString head = QStringLiteral("y") + target_.InequalityOperator(Relation(index_));
            const QString text = target_.InequalityText(Relation(index_));
            SetLinear(head + Translated(text));
            SetStandard(head + text);
            break;
        }
        case kParametric: {
            // Index 1 is the x formula; any other index loads y.
            const bool x = index_ == 1;
            const QString head = x ? QStringLiteral("x=") : QStringLiteral("y=");
            const QString text = target_.ParametricText(x);
            SetLinear(head + Translated(text));
            SetStandard(head + text);
            break;
        }
        case kSurface:
            // Only the editor is loaded from the field; the linear box is translated from the
            // editor, so a non-surface index leaves both empty.
            if (IsSurfaceField(index_)) SetStandard(target_.SurfaceText(index_));
            SetLinear(Translated(mthStandard_->text()));
            break;
        default:
            break;
    }
    // Inequalities, parametric formulas and 3D fields take no derivative and no point list, so
    // those commands are hidden.
    if (kind_ >= kInequality && kind_ <= kSurface) {
        for (int id : {kDerivativeCommand, kCartesianPoints, kPolarPoints})
            commands_.at(id)->setVisible(false);
    }
    // Typing into the linear box goes on at the end of the loaded text.
    txtLinear_->setCursorPosition(static_cast<int>(txtLinear_->text().size()));
}

void InsertDialog::SetLinear(const QString& text) {
    txtLinear_->setText(text);
}

void InsertDialog::SetStandard(const QString& markup) {
    mthStandard_->setText(markup);
}

// A point list has no derivative, and neither has a declare clause (its "domain(" is no formula).
void InsertDialog::UpdateDerivativeCommand() {
    // A linear text starting with "[" is a point list.
    commands_.at(kDerivativeCommand)
        ->setEnabled(!txtLinear_->text().startsWith(QLatin1Char('[')) &&
                     !mthStandard_->text().contains(QLatin1String("declare(")));
}

// The editor keeps at least its design size; the strip of buttons follows its bottom edge and the
// window follows the editor, as far as the screen holds it: beyond that the editor scrolls.
void InsertDialog::OnStandardChanged() {
    // Runs on every editor change, including writes made while the linear box has the focus.
    UpdateDerivativeCommand();
    const QSize content = mthStandard_->sizeHint();
    // Both sizes stay at least the minimum, which std::clamp below needs: its upper bound must not
    // be less than its lower bound.
    const double width = std::max<double>(kEditorMinimum.width, platform::TwipsFromPixels(content.width()));
    const double height =
        std::max<double>(kEditorMinimum.height, platform::TwipsFromPixels(content.height()));
    mthStandard_->resize(platform::PixelsFromTwips(width), platform::PixelsFromTwips(height));
    const TwipsSize largest = LargestSize();
    // The view is as wide as the formula up to the screen's room, less the left margin and the 200
    // twips the window target adds on the right; for instance a room of 20000 and a formula 30000
    // wide give 19680, and the view scrolls.
    const double viewWidth =
        std::clamp<double>(largest.width - kEditorLeft - 200, kEditorMinimum.width, width);
    const double bar = platform::TwipsFromPixels(scrStandard_->horizontalScrollBar()->sizeHint().height());
    // The 1300 twips are the same margin the window target adds below the strip, so the whole
    // window fits the largest size; when the view scrolls sideways its scroll bar's height comes
    // off the room as well.
    const double roomHeight =
        largest.height - kEditorTop - kStripHeight - 1300 - (viewWidth < width ? bar : 0);
    double viewHeight = std::clamp<double>(roomHeight, kEditorMinimum.height, height);
    // The scroll bar is added back so that it does not cover the formula's bottom.
    if (viewWidth < width) viewHeight += bar;
    scrStandard_->setGeometry(platform::PixelRect({kEditorLeft, kEditorTop, viewWidth, viewHeight}));
    // Typing goes on at the end of a long formula: keep that end in view.
    if (mthStandard_->cursorPosition() == mthStandard_->text().size())
        scrStandard_->horizontalScrollBar()->setValue(scrStandard_->horizontalScrollBar()->maximum());
    // QRect::bottom is the last row of pixels, so + 1 puts the strip just below the view.
    grpControls_->move(grpControls_->x(), scrStandard_->geometry().bottom() + 1);
    const double stripBottom = kEditorTop + viewHeight + kStripHeight;
    // The window aims to enclose the view, the strip and the margins, never less than its minimum
    // size.
    growth_->Retarget({std::max(static_cast<int>(kEditorLeft + viewWidth + 200), kWindowMinimum.width),
                       std::max(static_cast<int>(stripBottom + 1300), kWindowMinimum.height)});
    // Passing a null event re-lays out the controls for the current size without running QDialog's
    // own handler.
    if (isVisible()) resizeEvent(nullptr);
    // Only a change made in the editor is translated, so a write coming from the linear box is not
    // sent back to it.
    if (mthStandard_->hasFocus()) SetLinear(Translated(mthStandard_->text()));
}

TwipsSize InsertDialog::LargestSize() const {
    // The screen the window is on, else the parent's, else the primary one.
    const QScreen* screen = isVisible() ? this->screen() : nullptr;
    if (!screen && parentWidget()) screen = parentWidget()->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    // With no screen at all the limit is so large that it never binds.
    if (!screen) return {1 << 20, 1 << 20};
    // What FramedSize adds to an empty client size is the frame, and it is taken off the free
    // area.
    const QSize frame = FramedSize(*this, QSize(0, 0));
    const QSize room = screen->availableGeometry().size() - frame;
    return {static_cast<int>(platform::TwipsFromPixels(room.width())),
            static_cast<int>(platform::TwipsFromPixels(room.height()))};
}

void InsertDialog::KeepOnScreen() {
    if (!isVisible()) return;
    // The screen is chosen by the centre of the frame, so a window spanning two screens is kept on
    // the one holding most of it.
    const QRect available = AvailableAt(*this, frameGeometry().center());
    const QPoint kept = KeptOnScreen(frameGeometry(), available);
    // Moves only when KeptOnScreen changed the position.
    if (kept != frameGeometry().topLeft()) move(kept);
}

// A text that converts to nothing, to markup the editor cannot typeset or to a formula longer than
// any field takes, is refused: the box turns red and the editor keeps its formula.
void InsertDialog::OnLinearChanged() {
    // Runs for every change of the linear box, whoever made it.
    UpdateDerivativeCommand();
    // Writes made by the editor side or by Load do not convert back.
    if (!txtLinear_->hasFocus()) return;
    // Every edit clears the red first, so the box turns red again only if the new text fails too.
    MarkInvalid(*txtLinear_, false);
    const auto markup = core::LinearToMarkup(txtLinear_->text().toStdString());
    const QString converted = markup ? QString::fromStdString(*markup) : QString();
    // Three refusals: no markup at all, markup longer than a field takes, or markup the editor
    // cannot lay out.
    if (!markup || converted.size() > platform::kMaxFormulaLength ||
        !platform::MathEdit::LaysOut(converted)) {
        MarkInvalid(*txtLinear_, true);
        return;
    }
    SetStandard(converted);
}

void InsertDialog::Execute(int id) {
    // QAction::trigger toggles a checkable action before emitting triggered, so OnCommand sees the
    // same checked state a click gives; an unknown id does nothing.
    if (QAction* action = command(id)) action->trigger();
}

void InsertDialog::OnCommand(const InsertCommand& command, QAction& action) {
    switch (command.action) {
        case InsertAction::Template:
            // A template replaces the editor's text, and the linear box follows it only if the
            // editor has the focus.
            SetStandard(QString::fromUtf8(command.text));
            break;
        case InsertAction::Insert:
            Insert();
            break;
        case InsertAction::Derivative:
            Derivative();
            break;
        case InsertAction::ShowHide:
        case InsertAction::Background:
        case InsertAction::FullScreen:
            // The action's check state has already been toggled by the time triggered reaches this
            // slot.
            ViewCommand(command, action.isChecked());
            break;
    }
}

// The derivative of the formula, or of its right side after the first "=".
void InsertDialog::Derivative() {
    const QString t = mthStandard_->text();
    // Only the first "=" splits: for "y=x^2" the target gets "x^2" and the editor becomes "y="
    // followed by the renamed derivative.
    const qsizetype equals = t.indexOf(QLatin1Char('='));
    const std::optional<QString> d = target_.GetDerivative(equals < 0 ? t : t.mid(equals + 1));
    // An empty result counts as a failure, just as no result does.
    if (!d || d->isEmpty()) {
        if (closer_->ShowOwnMessage(QStringLiteral("[Derivative Error - [Err-0008]"),
                                    QStringLiteral("Could Not Derivative!"), platform::PromptIcon::Warning))
            SetLinear(mthStandard_->text());
        return;
    }
    // The derivative passes through core::RenameRoots before it is shown.
    const QString renamed = QString::fromStdString(core::RenameRoots(d->toStdString()));
    if (equals < 0) {
        SetLinear(renamed);
        // Without an "=" both boxes get the same renamed text.
        SetStandard(renamed);
    } else {
        SetStandard(t.left(equals + 1) + renamed);
        // The linear box takes the editor's full text, left side included.
        SetLinear(mthStandard_->text());
    }
}

// The executed command keeps its new state and the rest of the group is unchecked.
void InsertDialog::ViewCommand(const InsertCommand& command, bool checked) {
    for (const InsertCommand& other : InsertCommands()) {
        // Every view command is unchecked first, so unchecking the current one leaves none
        // checked.
        if (InViewGroup(other.action)) commands_.at(other.id)->setChecked(false);
    }
    commands_.at(command.id)->setChecked(checked);
    std::string row;
    switch (command.action) {
        case InsertAction::ShowHide:
            // The row is "show" or "hide" joined to the table's word for the switch.
            row = core::ViewCommandRow(std::string(checked ? "show" : "hide") + command.text);
            break;
        case InsertAction::Background:
            row = core::ViewCommandRow(checked ? "transparentbackground" : "opaquebackground");
            break;
        default:
            // Unchecking full screen leaves the row empty, so both boxes are cleared.
            if (checked) row = core::ViewCommandRow("enterfullscreen");
            break;
    }
    SetLinear(QString::fromStdString(row));
    // The editor copies the linear box, so both show the same row text.
    SetStandard(txtLinear_->text());
}

void InsertDialog::Insert() {
    // refusing_ stays set while the refusal message is up and until queued events have run, so the
    // same key press reaching this method again does nothing.
    if (closing() || refusing_) return;  // one Enter inserts or refuses once
    const QString t = mthStandard_->text();
    // Writing runs the window's change handling, which may close this dialog meanwhile.
    const QPointer<InsertDialog> self(this);
    switch (kind_) {
        case kRow: {
            // The row list may have changed since the dialog opened: a row that went gets nothing.
            if (!target_.HasRow(index_)) break;
            // The formula is checked against the values the other rows give, with both the markup
            // and the linear text.
            const std::string problem = core::RowFormulaProblem(
                t.toStdString(), txtLinear_->text().toStdString(), OtherRowsParameters());
            // A refused formula is not written and the dialog stays open.
            if (!problem.empty()) return Refuse(CannotDraw(QString::fromStdString(problem)));
            target_.SetRowText(index_, t);
            target_.Focus(InsertFocus::AddButton);
            break;
        }
        case kInequality: {
            // The formula is read together with the operator the field holds now; the operator
            // read from it is what gets written.
            const std::optional<core::DrawableInequality> inequality =
                core::ReadDrawableInequality(t, target_.InequalityOperator(Relation(index_)));
            if (!inequality) return Refuse(core::InequalityRefusal(txtLinear_->text()));
            target_.WriteInequality(Relation(index_), inequality->op, inequality->right);
            target_.Focus(InsertFocus::InequalityLineColor);
            break;
        }
        case kParametric:
            // The part after "=" is what is checked and what is written.
            if (const std::string problem =
                    core::ParametricFormulaProblem(core::RightOfEquals(t.toStdString()),
                                                   core::RightOfEquals(txtLinear_->text().toStdString()));
                !problem.empty()) {
                return Refuse(CannotDraw(QString::fromStdString(problem)));
            }
            target_.WriteParametric(index_ == 1,
                                    QString::fromStdString(core::RightOfEquals(t.toStdString())));
            target_.Focus(InsertFocus::ThetaMin);
            break;
        case kSurface:
            // Any index other than 1 to 5 writes nothing but still closes.
            if (!IsSurfaceField(index_)) break;
            if (!core::SurfaceFormulaReads(index_, t))
                return Refuse(core::SurfaceRefusal(index_, txtLinear_->text()));
            target_.WriteSurface(index_, t);
            target_.Focus(InsertFocus::SurfaceZoom);
            break;
        default:
            break;
    }
    // A missing row or an unknown kind also ends here: the dialog closes without writing.
    if (self) Close();
}

// The values of the parameter rows other than the one written.
core::ParameterValues InsertDialog::OtherRowsParameters() const {
    core::ParameterValues parameters;
    // The edited row is left out, so its own old value does not count as given.
    for (int row = 0; row < target_.RowCount(); ++row) {
        if (row != index_)
            core::StoreParameter(core::ReadRowFormula(target_.RowText(row).toStdString()), parameters);
    }
    return parameters;
}

QString InsertDialog::CannotDraw(const QString& problem) const {
    // The linear text is quoted, since it is what the user typed.
    return QStringLiteral("\"%1\" cannot be drawn: %2.").arg(txtLinear_->text(), problem);
}

// A formula the field cannot draw is not written: the user reads what it takes and goes on
// editing what was typed.
void InsertDialog::Refuse(const QString& description) {
    // Set before the message is shown, so any Enter that reaches Insert while the message is up is
    // ignored.
    refusing_ = true;
    // The reset is queued, so events already waiting, such as the same Enter reaching another
    // handler, still find refusing_ set.
    if (closer_->ShowOwnMessage(QStringLiteral("Cannot Draw"), description, platform::PromptIcon::Warning))
        QMetaObject::invokeMethod(
            this, [this] { refusing_ = false; }, Qt::QueuedConnection);
}

void InsertDialog::Close() {
    // Every way of closing goes through the closer, which also runs the focus handoff connected in
    // the constructor.
    closer_->Close();
}

void InsertDialog::reject() {
    // Escape reaches here and closes through the closer like Cancel.
    Close();
}

bool InsertDialog::event(QEvent* event) {
    // Each time the window becomes active, the editor takes the focus, and with it the direction
    // in which the boxes are synchronized.
    if (event->type() == QEvent::WindowActivate) mthStandard_->setFocus(Qt::ActiveWindowFocusReason);
    return QDialog::event(event);
}

void InsertDialog::resizeEvent(QResizeEvent* event) {
    if (event) QDialog::resizeEvent(event);
    const double width = platform::TwipsFromPixels(this->width());
    // The bar spans the full width; the frame below it takes the rest of the window.
    bar_->setGeometry(platform::PixelRect({0, 0, width, kBarHeight}));
    grpAllControls_->setGeometry(
        platform::PixelRect({0, kBarHeight, width, platform::TwipsFromPixels(height())}));
    const double allWidth = width;
    const double stripLeft = platform::TwipsFromPixels(grpControls_->x());
    // The strip reaches to 60 twips from the right edge.
    grpControls_->resize(platform::PixelsFromTwips(allWidth - 60 - stripLeft), grpControls_->height());
    // The linear box is at least 6990 twips wide, minus its left offset: with the editor at its
    // minimum of 6895 it is 6990 − 120 = 6870.
    txtLinear_->resize(
        platform::PixelsFromTwips(std::max<double>(platform::TwipsFromPixels(scrStandard_->width()), 6990) -
                                  platform::TwipsFromPixels(txtLinear_->x())),
        txtLinear_->height());
    const double insertWidth = platform::TwipsFromPixels(btnInsert_->width());
    const double cancelWidth = platform::TwipsFromPixels(btnCancel_->width());
    // The buttons are right aligned: with a width of 7005 and both buttons 1185 wide, Cancel goes
    // to 7005 − 1185 − 240 = 5580 and Insert to 7005 − 1185 − 1185 − 360 = 4275.
    btnInsert_->move(platform::PixelsFromTwips(allWidth - insertWidth - cancelWidth - 360), btnInsert_->y());
    btnCancel_->move(platform::PixelsFromTwips(allWidth - cancelWidth - 240), btnCancel_->y());
}

void InsertDialog::closeEvent(QCloseEvent* event) {
    // The close box does not close the window directly; it goes through the closer like Cancel
    // does.
    event->ignore();
    Close();
}

}  // namespace dialogs
