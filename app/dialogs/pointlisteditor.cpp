/*
 * Builds and runs the point table popup: a grid selector, two headed columns of line edits inside
 * a scroll area, and OK and Cancel. Rows only come and go at the end: AddNewPoint appends one and
 * DropLastRow takes the last, while RemovePoint moves texts up instead of moving widgets. Every
 * change of rows or text ends in Refresh_Controls or FitColumns, which recompute each row's
 * geometry, the content size and the window's growth target from the widest texts. Open loads the
 * table, OK writes it back through FunctionRows, and every way out goes through the PopupCloser,
 * which hides and later deletes the popup.
 */
#include "app/dialogs/pointlisteditor.h"

#include "app/core/pointlist.h"
#include "app/dialogs/functionrows.h"
#include "app/dialogs/growth.h"
#include "app/dialogs/placed.h"
#include "app/dialogs/popupcloser.h"
#include "app/dialogs/rowwindowtitle.h"
#include "platform/commandbars/commandicons.h"
#include "platform/keys/enterkey.h"
#include "platform/prompt/prompt.h"
#include "platform/twips.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>

namespace dialogs {

namespace {

const QString kCaption = QStringLiteral("Add Point(s)");
constexpr int kRowHeight = 375;
constexpr int kRowGap = 60;
constexpr int kButtonGap = 60;
// Height of the flat, disabled button that marks the end of the table; its bottom sets the height
// of the scrolled content.
constexpr int kFadeHeight = 405;
// The table's columns in twips: their design places and widths, and the room a text needs beside
// its box's margins.
constexpr double kFirstLeft = 270;
constexpr double kCellWidth = 1275;
constexpr double kCellPadding = 120;
constexpr double kSeparatorGap = 195;  // from the first column to the separator
constexpr double kSecondGap = 120;     // from the separator to the second column
constexpr double kRemoveGap = 45;
constexpr double kRemoveWidth = 345;
constexpr double kContentRightMargin = 330;  // room for the vertical scroll bar
// Its final size, 4000 by 5500 twips, is also the smallest target FitColumns retargets the growth
// to.
constexpr GrowthSteps kGrowth{{4000, 5500}, 100, 170};

// Row pitch is kRowHeight + kRowGap = 435 twips, so rows 0, 1 and 2 start at 60, 495 and 930.
double RowTop(int i) {
    return kRowGap + (kRowHeight + kRowGap) * i;
}

QFont SerifFont(double points, bool italic) {
    QFont font(QStringLiteral("Times New Roman"), -1, -1, italic);
    font.setPointSizeF(points);
    font.setStyleHint(QFont::Serif);
    return font;
}

// A plain line drawn as a frame, used for the column separators and the rule under the headings.
QFrame* Rule(QWidget* parent, const char* name, QFrame::Shape shape, const platform::TwipsRect& place) {
    auto* rule = Placed(new QFrame(parent), name, place);
    rule->setFrameShape(shape);
    rule->setFrameShadow(QFrame::Plain);
    return rule;
}

}  // namespace

// A tool window with only a title and a close box. The closer stays put when the user switches to
// another window or application, so only OK, Cancel, Enter and the close box end it.
PointListEditor::PointListEditor(FunctionRows& rows, core::WindowEvaluator& evaluator, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      functionRows_(rows),
      evaluator_(evaluator),
      closer_(new PopupCloser(*this, PopupCloser::OnSwitchAway::Stay, PopupCloser::OnLeave::Stay)) {
    setObjectName(QStringLiteral("frmAddPoint"));
    setWindowTitle(kCaption);
    setWindowIcon(platform::CommandIcons::icon(QStringLiteral("points")));

    cmbPointGrid_ = Placed(new QComboBox(this), "cmbPointGrid", {60, 60, 1665, 405});
    QFont gridFont(QStringLiteral("Cambria"), 12);
    gridFont.setItalic(true);
    cmbPointGrid_->setFont(gridFont);
    cmbPointGrid_->addItems({QStringLiteral("Cartesian"), QStringLiteral("Polar")});
    connect(cmbPointGrid_, &QComboBox::currentIndexChanged, this, &PointListEditor::ApplyGrid);

    picControls_ = Placed(new QFrame(this), "picControls", {60, 525, 3900, 3870});
    lblX_ = Placed(new QLabel(picControls_), "lblX", {810, 90, 225, 345});
    lblY_ = Placed(new QLabel(picControls_), "lblY", {2430, 60, 345, 345});
    line1_ = Rule(picControls_, "Line1", QFrame::HLine, {60, 450, 3600, 15});
    line2_ = Rule(picControls_, "Line2", QFrame::VLine, {1770, 60, 15, 450});
    rszPoints_ = Placed(new QScrollArea(picControls_), "rszPoints", {30, 510, 3855, 3315});
    rszPoints_->setFrameShape(QFrame::NoFrame);
    rszPoints_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Created without a parent; setWidget hands it to the scroll area.
    content_ = new QWidget;
    content_->setObjectName(QStringLiteral("rszPointsContent"));
    rszPoints_->setWidget(content_);
    linPoint_ = Rule(content_, "linPoint", QFrame::VLine, {1740, 0, 15, 3360});
    // Refresh_Controls moves this marker below the last row, and FitColumns sizes the content down
    // to its bottom.
    btnFade_ = Placed(new QPushButton(content_), "btnFade", {225, 510, 2985, kFadeHeight});
    btnFade_->setFlat(true);
    btnFade_->setEnabled(false);
    btnFade_->setFocusPolicy(Qt::NoFocus);

    btnOK_ = Placed(new QPushButton(QStringLiteral("&Ok"), this), "btnOK", {1650, 4590, 885, 405});
    btnCancel_ =
        Placed(new QPushButton(QStringLiteral("&Cancel"), this), "btnCancel", {2580, 4590, 885, 405});
    // Neither button becomes the default, so Enter is handled only by RunOnEnter, which clicks OK.
    btnOK_->setAutoDefault(false);
    btnCancel_->setAutoDefault(false);
    connect(btnOK_, &QPushButton::clicked, this, &PointListEditor::OkClicked);
    platform::RunOnEnter(*this, {}, [this] { btnOK_->click(); });
    connect(btnCancel_, &QPushButton::clicked, this, &PointListEditor::reject);

    // The first row exists before the headings are set. growth_ is still null here, so this first
    // FitColumns skips the retarget.
    AddNewPoint();
    ApplyGrid();
    growth_ = new GrowAnimation(*this, kGrowth);
}

PointListEditor::~PointListEditor() = default;

void PointListEditor::Open(const PointListParameter& parameter) {
    ClearRows();
    // Reset to Cartesian before filling; Fill switches to polar only when the list is polar.
    cmbPointGrid_->setCurrentIndex(0);
    // A tabulation fills the table from computed points and skips the row's own text and the size
    // check; Fill still caps the rows at kMaxPointListPoints.
    if (const auto* request = std::get_if<core::TabulationRequest>(&parameter)) {
        row_ = request->row;
        setWindowTitle(RowWindowTitle(kCaption, row_));
        Fill(core::Tabulate(*request, evaluator_));
        return;
    }
    row_ = std::get<int>(parameter);
    setWindowTitle(RowWindowTitle(kCaption, row_));
    const std::string text = functionRows_.RowText(row_).toStdString();
    // A row whose text is not a point list opens with a single empty row, and OK would still write
    // to that row.
    if (!core::IsPointList(text)) return;
    // Too many points: the notice runs through the closer, so a close during the box meets no
    // deleted popup, then the editor closes without touching the row.
    if (core::PointListCount(text) > core::kMaxPointListPoints) {
        closer_->ShowOwnMessage(QStringLiteral("Point List - [Msg-0009]"),
                                QStringLiteral("This list has more than %1 points, more than the point list "
                                               "editor holds. Edit it in its row.")
                                    .arg(core::kMaxPointListPoints),
                                platform::PromptIcon::Information);
        closer_->Close();
        return;
    }
    const core::PointList list = core::ReadPointList(text);
    Fill(list);
    // Pads with empty rows until the count core::PointListEditorRows gives for this many points.
    while (pointRows() < core::PointListEditorRows(static_cast<int>(list.points.size())))
        AddNewPoint();
}

// The points go into the rows from the first; rows are added as they are needed.
void PointListEditor::Fill(const core::PointList& list) {
    // When the index changes, currentIndexChanged runs ApplyGrid, which relabels the headings.
    cmbPointGrid_->setCurrentIndex(list.polar ? 1 : 0);
    for (size_t i = 0; i < list.points.size() && i < static_cast<size_t>(core::kMaxPointListPoints); ++i) {
        if (i >= rows_.size()) AddNewPoint();
        // setText emits textChanged, so FitColumns runs, but not textEdited, so filling never
        // triggers OnCellEdited's automatic new row.
        rows_[i].first->setText(QString::fromStdString(list.points[i].first));
        rows_[i].second->setText(QString::fromStdString(list.points[i].second));
    }
    Refresh_Controls();
}

// Relies on at least one row existing, which the constructor's AddNewPoint sees to.
void PointListEditor::ClearRows() {
    while (rows_.size() > 1)
        DropLastRow();
    rows_[0].first->clear();
    rows_[0].second->clear();
    Refresh_Controls();
}

void PointListEditor::AddNewPoint() {
    const int i = pointRows();
    const double top = RowTop(i);
    PointRow row;
    // The widgets start at their design columns; the Refresh_Controls call at the end moves them
    // to the fitted columns.
    row.index = Placed(new QLabel(QString::number(i + 1), content_), "lblIndex", {30, top, 225, kRowHeight});
    row.index->setFont(SerifFont(8.25, false));
    row.first = Placed(new QLineEdit(content_), "txtPoint_X", {270, top, 1275, kRowHeight});
    row.second = Placed(new QLineEdit(content_), "txtPoint_Y", {1860, top, 1275, kRowHeight});
    row.remove = Placed(new QToolButton(content_), "btnRemove", {3180, top, 345, kRowHeight});
    row.remove->setIcon(platform::CommandIcons::icon(QStringLiteral("remove")));
    row.remove->setToolTip(QStringLiteral("Remove This Point"));
    row.remove->setAutoRaise(true);
    row.remove->setFocusPolicy(Qt::NoFocus);
    // Chains the tab order on from the previous row's second cell, so Tab runs across and then
    // down.
    if (!rows_.empty()) QWidget::setTabOrder(rows_.back().second, row.first);
    QWidget::setTabOrder(row.first, row.second);
    for (QLineEdit* cell : {row.first, row.second}) {
        cell->setFrame(false);
        connect(cell, &QLineEdit::textEdited, this, [this, cell] { OnCellEdited(cell); });
        connect(cell, &QLineEdit::textChanged, this, &PointListEditor::FitColumns);
    }
    // The row is looked up by its button at click time; a button no longer in rows_ yields
    // pointRows() as the index, which RemovePoint ignores.
    connect(row.remove, &QToolButton::clicked, this, [this, remove = row.remove] {
        const auto at = std::find_if(rows_.begin(), rows_.end(),
                                     [remove](const PointRow& row) { return row.remove == remove; });
        RemovePoint(static_cast<int>(at - rows_.begin()));
    });
    // Children added to a widget that is already visible stay hidden until they are shown.
    for (QWidget* widget : {static_cast<QWidget*>(row.index), static_cast<QWidget*>(row.first),
                            static_cast<QWidget*>(row.second), static_cast<QWidget*>(row.remove)})
        widget->show();
    rows_.push_back(row);
    Refresh_Controls();
}

void PointListEditor::DropLastRow() {
    const PointRow row = rows_.back();
    rows_.pop_back();
    delete row.index;
    delete row.first;
    delete row.second;
    // The button may be the one whose click is being handled.
    row.remove->hide();
    row.remove->deleteLater();
}

// Example: rows A, B, C and j = 1. The texts are saved, the last row is dropped, then row 1 takes
// C, leaving A, C. With j on the last row the loop does nothing.
void PointListEditor::RemovePoint(int j) {
    if (j < 0 || j >= pointRows()) return;
    // The texts are copied first because DropLastRow destroys the last row's cells.
    std::vector<std::pair<QString, QString>> texts;
    for (const PointRow& row : rows_)
        texts.emplace_back(row.first->text(), row.second->text());
    if (rows_.size() > 1) {
        DropLastRow();
    } else {
        rows_[0].first->clear();
        rows_[0].second->clear();
    }
    // The only row has nothing below it to move up.
    for (size_t i = static_cast<size_t>(j); i < rows_.size() && i + 1 < texts.size(); ++i) {
        rows_[i].first->setText(texts[i + 1].first);
        rows_[i].second->setText(texts[i + 1].second);
    }
    Refresh_Controls();
}

// The end marker one gap below the last row, the content down to it and the view at its end.
void PointListEditor::Refresh_Controls() {
    // With one row: 375 + RowTop(0) + 60 = 495, just where a second row would start. It needs at
    // least one row; with none, RowTop(-1) would be negative.
    const double fadeTop = kRowHeight + RowTop(pointRows() - 1) + kRowGap;
    btnFade_->setGeometry(platform::PixelRect({225, fadeTop, 2985, kFadeHeight}));
    FitColumns();
    // Shows the end of the table, where a new row has just appeared.
    rszPoints_->verticalScrollBar()->setValue(rszPoints_->verticalScrollBar()->maximum());
}

// Runs on every textChanged as well, so the layout follows the user's typing.
void PointListEditor::FitColumns() {
    if (rows_.empty()) return;
    // The pointer to member picks the column. Each width is the larger of kCellWidth and the
    // widest text in twips plus kCellPadding.
    const auto columnWidth = [this](QLineEdit* PointRow::*cell) {
        double widest = kCellWidth;
        for (const PointRow& row : rows_) {
            const QLineEdit& box = *(row.*cell);
            const int text = box.fontMetrics().horizontalAdvance(box.text());
            widest = std::max(widest, platform::TwipsFromPixels(text) + kCellPadding);
        }
        return widest;
    };
    const double firstWidth = columnWidth(&PointRow::first);
    const double secondWidth = columnWidth(&PointRow::second);
    // At design widths: separator at 270 + 1275 + 195 = 1740, second column at 1860, remove
    // buttons at 3180, content 3855 wide and frames 3900 wide, the design places of those widgets.
    const double separator = kFirstLeft + firstWidth + kSeparatorGap;
    const double secondLeft = separator + kSecondGap;
    const double removeLeft = secondLeft + secondWidth + kRemoveGap;
    for (size_t i = 0; i < rows_.size(); ++i) {
        const double top = RowTop(static_cast<int>(i));
        rows_[i].first->setGeometry(platform::PixelRect({kFirstLeft, top, firstWidth, kRowHeight}));
        rows_[i].second->setGeometry(platform::PixelRect({secondLeft, top, secondWidth, kRowHeight}));
        rows_[i].remove->setGeometry(platform::PixelRect({removeLeft, top, kRemoveWidth, kRowHeight}));
    }
    const double contentWidth = removeLeft + kRemoveWidth + kContentRightMargin;
    // The content reaches 120 twips below the end marker, so the marker must already be placed;
    // Refresh_Controls moves it before calling here.
    const double contentHeight = platform::TwipsFromPixels(btnFade_->geometry().bottom() + 1) + 120;
    content_->resize(platform::PixelsFromTwips(contentWidth), platform::PixelsFromTwips(contentHeight));
    linPoint_->setGeometry(platform::PixelRect({separator, 0, 15, contentHeight}));
    rszPoints_->setGeometry(platform::PixelRect({30, 510, contentWidth, 3315}));
    const double framesWidth = 30 + contentWidth + 15;
    picControls_->resize(platform::PixelsFromTwips(framesWidth), picControls_->height());
    line1_->setGeometry(platform::PixelRect({60, 450, framesWidth - 300, 15}));
    line2_->setGeometry(platform::PixelRect({separator + 30, 60, 15, 450}));
    // Keeps the headings centred over their columns; 112 and 172 are about half the headings'
    // design widths.
    lblX_->move(platform::PixelsFromTwips(kFirstLeft + firstWidth / 2 - 112), lblX_->y());
    lblY_->move(platform::PixelsFromTwips(secondLeft + secondWidth / 2 - 172), lblY_->y());
    // At design widths this is 60 + 3900 + 40 = 4000, the design width, so the window grows only
    // when a column widens. growth_ is null while the constructor adds the first row.
    if (growth_) {
        growth_->Retarget(
            {std::max(kGrowth.final.width, static_cast<int>(60 + framesWidth + 40)), kGrowth.final.height});
    }
}

// Any selection but "Cartesian" is the polar grid; the cells keep their texts.
void PointListEditor::ApplyGrid() {
    const bool polar = cmbPointGrid_->currentIndex() != 0;
    lblX_->setText(polar ? QStringLiteral("r") : QStringLiteral("x"));
    lblX_->setFont(SerifFont(15.75, true));
    // x and r are always italic; y is italic too, but theta stays upright.
    lblY_->setText(polar ? QStringLiteral("\u03B8") : QStringLiteral("y"));
    lblY_->setFont(SerifFont(15.75, !polar));
}

// Typing into the last row adds an empty row once both of its cells hold text.
void PointListEditor::OnCellEdited(QLineEdit* cell) {
    const PointRow& last = rows_.back();
    // Edits in other rows never add a row, and no row is added past kMaxPointListPoints.
    if (cell != last.first && cell != last.second) return;
    if (pointRows() >= core::kMaxPointListPoints || last.first->text().isEmpty() ||
        last.second->text().isEmpty())
        return;
    AddNewPoint();
}

void PointListEditor::OkClicked() {
    // Every row is written, the trailing empty one included; how core::WritePointList treats empty
    // cells decides the text.
    core::PointList list;
    list.polar = cmbPointGrid_->currentIndex() != 0;
    for (const PointRow& row : rows_)
        list.points.push_back({row.first->text().toStdString(), row.second->text().toStdString()});
    const int target = row_;
    // The row list may have changed since the editor opened: a row that went gets nothing.
    const bool write = functionRows_.HasRow(target);
    // The target and the existence check are settled before Close, which hides the popup and emits
    // closed(); the write comes after the close.
    closer_->Close();
    if (write) functionRows_.SetRowText(target, QString::fromStdString(core::WritePointList(list)));
}

// Cancel and Escape go through the closer instead of QDialog's own reject, so the popup is hidden
// and then deleted.
void PointListEditor::reject() {
    closer_->Close();
}

bool PointListEditor::closing() const {
    return closer_->closing();
}

bool PointListEditor::event(QEvent* event) {
    // Each activation puts the caret in the first row's first cell.
    if (event->type() == QEvent::WindowActivate && !rows_.empty()) rows_[0].first->setFocus();
    return QDialog::event(event);
}

void PointListEditor::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Keeps Cancel at the bottom right and OK to its left, with one 60-twip gap from the edges and
    // between them, as the window grows.
    const int gap = platform::PixelsFromTwips(kButtonGap);
    const int top = height() - btnOK_->height() - gap;
    btnCancel_->move(width() - btnCancel_->width() - gap, top);
    btnOK_->move(btnCancel_->x() - btnOK_->width() - gap, top);
}

void PointListEditor::closeEvent(QCloseEvent* event) {
    // The close box is refused to Qt and handed to the closer, which hides and later deletes the
    // popup.
    event->ignore();
    closer_->Close();
}

}  // namespace dialogs
