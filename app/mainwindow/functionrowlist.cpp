#include "app/mainwindow/functionrowlist.h"

#include "app/core/functionrowtag.h"
#include "app/core/rowcolors.h"
#include "app/mainwindow/focushold.h"
#include "app/mainwindow/functionrow.h"
#include "platform/colorpicker/colorpicker.h"
#include "platform/mathedit/mathedit.h"
#include "platform/prompt/prompt.h"
#include "platform/richtext/richtextbox.h"
#include "platform/twips.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>

namespace mainwindow {

using namespace rowgeometry;

namespace {

// What removing, moving and loading carry from one position to another is a project's row; the
// caption and the base colour stay with the position.
core::ProjectRow ReadContent(const FunctionRow& row) {
    return {row.colorPicker()->color(), row.editor()->text(), row.tag(), row.noteShown(), row.noteRtf()};
}

// A program write: the editor's guard and blocked signals keep the change handlers quiet.
void WriteContent(FunctionRow& row, const core::ProjectRow& content) {
    row.writeFormula(content.markup);
    {
        const QSignalBlocker quiet(row.colorPicker());
        row.colorPicker()->setColor(content.color);
    }
    row.setTag(content.options);
    row.writeNote(content.noteRtf, content.noteShown);
}

}  // namespace

FunctionRowList::FunctionRowList(QWidget* parent)
    : QGroupBox(parent), picFunction_(new QWidget(this)), scroll_(new QScrollBar(Qt::Vertical, this)) {
    setObjectName(QStringLiteral("grpFunctions"));
    picFunction_->setObjectName(QStringLiteral("picFunction"));
    scroll_->setObjectName(QStringLiteral("scrlFunctions"));
    scroll_->setMinimum(0);
    connect(scroll_, &QScrollBar::valueChanged, this, [this](int value) {
        picFunction_->move(picFunction_->x(), platform::PixelsFromTwips(ListTopForScroll(value)));
        followSight();
    });
    rows_.push_back(createRow(0));
    Refresh_mth_Height(false);
}

FunctionRow* FunctionRowList::row(int index) const {
    if (index < 0 || index >= count()) return nullptr;
    return rows_[static_cast<size_t>(index)];
}

FunctionRow* FunctionRowList::createRow(int index) {
    auto* row = new FunctionRow(index, picFunction_);
    connect(row, &FunctionRow::selected, this, &FunctionRowList::setActiveFunctionIndex);
    connect(row->editor(), &platform::MathEdit::textChanged, this, [this, row] { onFormulaChanged(row); });
    connect(row, &FunctionRow::noteEdited, this, [this, index] { emit noteEdited(index); });
    // A note grows (or shrinks) with its text: the rows below move once its height changes. The size
    // changes in the middle of the note's own edits (a whole note is emptied before it is filled),
    // so the rows are laid out once control is back in the event loop, never from inside the edit.
    connect(row, &FunctionRow::noteResized, this, &FunctionRowList::fitNotesLater);
    connect(row->colorPicker(), &platform::ColorPicker::colorChanged, this,
            [this, index] { emit rowColorChanged(index); });
    connect(row->colorPicker(), &platform::ColorPicker::colorChosen, this,
            [this, index] { emit rowColorChosen(index); });
    WatchUserEntry(row->editor(), [this, index] { emit editorEntered(index); });
    connect(row, &FunctionRow::noteContextClicked, this,
            [this, index](const QPoint& pos) { emit noteMenuRequested(index, pos); });
    connect(row->moreButton(), &QToolButton::clicked, this, [this, index] {
        setActiveFunctionIndex(index);
        emit rowMenuRequested(index);
    });
    row->show();
    return row;
}

void ShowRowLimitNotice(QWidget* parent) {
    platform::prompt().message(parent, QStringLiteral("Max Function - [Info-0004]"),
                               QStringLiteral("The maximum number of functions is 110."),
                               platform::PromptIcon::Warning, platform::PromptButtons::Ok);
}

void FunctionRowList::AddFunction(bool noteVisible) {
    if (count() >= kMaxRows) {
        ShowRowLimitNotice(window());
        return;
    }
    FunctionRow* row = appendRow();
    row->writeFormula(QString());
    if (noteVisible) row->note()->show();
    Refresh_mth_Height(true);
}

// A new last row in the next colour after the one above it.
FunctionRow* FunctionRowList::appendRow() {
    FunctionRow* previous = rows_.back();
    FunctionRow* row = createRow(count());
    const auto color = static_cast<qint32>(
        core::GetNextColor(static_cast<engine::OleColor>(previous->colorPicker()->baseColor())));
    row->colorPicker()->setColor(color);
    row->colorPicker()->setBaseColor(color);
    rows_.push_back(row);
    return row;
}

std::vector<core::ProjectRow> FunctionRowList::Rows() const {
    std::vector<core::ProjectRow> contents;
    contents.reserve(rows_.size());
    for (const FunctionRow* row : rows_)
        contents.push_back(ReadContent(*row));
    return contents;
}

void FunctionRowList::SetRows(const std::vector<core::ProjectRow>& contents) {
    const auto wanted = static_cast<int>(std::clamp<std::size_t>(contents.size(), 1, kMaxRows));
    while (count() > wanted)
        dropLastRow();
    while (count() < wanted)
        appendRow();
    for (int i = 0; i < wanted && i < static_cast<int>(contents.size()); ++i)
        WriteContent(*rows_[static_cast<size_t>(i)], contents[static_cast<size_t>(i)]);
    activeFunctionIndex_ = 0;
    {
        const QSignalBlocker quiet(scroll_);
        scroll_->setValue(0);
    }
    Refresh_mth_Height(false);
}

FunctionRowList::Removal FunctionRowList::RemoveFunction(int index) {
    if (index < 0) return Removal::None;
    const int last = count() - 1;
    if (last == 0) {
        WriteContent(*rows_[0], core::ProjectRow{});
        Refresh_mth_Height(false);
        return Removal::Cleared;
    }
    const std::vector<core::ProjectRow> snapshot = Rows();
    dropLastRow();
    for (int i = last - 1; i >= index; --i)
        WriteContent(*rows_[static_cast<size_t>(i)], snapshot[static_cast<size_t>(i) + 1]);
    Refresh_mth_Height(false);
    return Removal::Removed;
}

// The row leaves the list first; its widgets go once control is back in the event loop, so a
// handler of the row itself may still be running.
void FunctionRowList::dropLastRow() {
    FunctionRow* row = rows_.back();
    rows_.pop_back();
    row->editor()->setTag(QString::fromLatin1(kProgramChangeTag));
    for (QObject* sender : std::initializer_list<QObject*>{row, row->editor(), row->moreButton()})
        disconnect(sender, nullptr, this, nullptr);
    row->hide();
    row->deleteLater();
}

bool FunctionRowList::MoveFunctionTo(int from, int to) {
    FunctionRow* source = row(from);
    FunctionRow* target = row(to);
    if (!source || !target) return false;
    const core::ProjectRow fromContent = ReadContent(*source);
    const core::ProjectRow toContent = ReadContent(*target);
    WriteContent(*source, toContent);
    WriteContent(*target, fromContent);
    Refresh_mth_Height(false);
    return true;
}

void FunctionRowList::onFormulaChanged(FunctionRow* row) {
    if (row->editor()->tag() == QLatin1String(kProgramChangeTag)) return;
    Refresh_mth_Height(false);
    emit formulaEdited(row->index());
}

// Only the rows in sight are measured: a formula is typeset when its row first comes into view, and
// a row never seen counts as the lowest a row can be. Measuring may move rows into sight or out of
// it, so the layout is made again until every row in sight is measured.
void FunctionRowList::Refresh_mth_Height(bool scrollToEnd) {
    const double groupHeight = platform::TwipsFromPixels(height());
    std::vector<char> measure(rows_.size());
    std::vector<RowLayoutInput> inputs(rows_.size());
    ListLayout list;
    for (bool more = true; more;) {
        for (size_t i = 0; i < rows_.size(); ++i)
            inputs[i] = rows_[i]->layoutInput(measure[i] != 0);
        list = LayOutRows(inputs, activeFunctionIndex_, groupHeight, scroll_->value(), scrollToEnd);
        more = false;
        for (size_t i = 0; i < rows_.size(); ++i) {
            if (measure[i] || rows_[i]->measured() || !RowInSight(list.rows[i], list.listTop, groupHeight))
                continue;
            measure[i] = 1;
            more = true;
        }
    }
    for (size_t i = 0; i < rows_.size(); ++i) {
        rows_[i]->apply(list.rows[i]);
        if (!RowInSight(list.rows[i], list.listTop, groupHeight)) rows_[i]->leaveSight();
    }

    picFunction_->setGeometry(platform::PixelsFromTwips(kListLeft), platform::PixelsFromTwips(list.listTop),
                              platform::PixelsFromTwips(kListWidth),
                              platform::PixelsFromTwips(list.listHeight));
    const QSignalBlocker quiet(scroll_);  // the list top is placed below, from the same value
    scroll_->setMaximum(std::max(0, static_cast<int>(list.scrollMaximum)));
    scroll_->setSingleStep(static_cast<int>(list.smallStep));
    scroll_->setPageStep(static_cast<int>(list.largeStep));
    scroll_->setValue(list.scrollValue);
    scroll_->setVisible(list.scrollVisible);
}

// Scrolled: a row that comes into sight unmeasured is measured (the rows are laid out again), and
// the rows out of sight let go of their typesetting. A list scrolled to its end stays at its end
// while the rows measured there grow.
void FunctionRowList::followSight() {
    const double groupHeight = platform::TwipsFromPixels(height());
    const double listTop = platform::TwipsFromPixels(picFunction_->y());
    bool unmeasured = false;
    for (FunctionRow* row : rows_) {
        RowLayout frame;
        frame.frameTop = platform::TwipsFromPixels(row->y());
        frame.frameHeight = platform::TwipsFromPixels(row->height());
        if (!RowInSight(frame, listTop, groupHeight)) {
            row->leaveSight();
        } else if (!row->measured()) {
            unmeasured = true;
        }
    }
    if (unmeasured) Refresh_mth_Height(scroll_->value() == scroll_->maximum());
}

void FunctionRowList::fitNotesLater() {
    if (noteFitPending_) return;
    noteFitPending_ = true;
    QMetaObject::invokeMethod(this, &FunctionRowList::fitNotes, Qt::QueuedConnection);
}

void FunctionRowList::fitNotes() {
    noteFitPending_ = false;
    const bool outgrown =
        std::any_of(rows_.begin(), rows_.end(), [](const FunctionRow* row) { return row->noteOutgrown(); });
    if (outgrown) Refresh_mth_Height(false);
}

void FunctionRowList::setActiveFunctionIndex(int index) {
    activeFunctionIndex_ = index;
    Refresh_ActivateLines();
}

void FunctionRowList::Refresh_ActivateLines() {
    for (size_t i = 0; i < rows_.size(); ++i)
        rows_[i]->setHighlighted(static_cast<int>(i) == activeFunctionIndex_);
}

void FunctionRowList::wheelEvent(QWheelEvent* event) {
    if (!scroll_->isVisible()) {
        QGroupBox::wheelEvent(event);
        return;
    }
    QCoreApplication::sendEvent(scroll_, event);
}

void FunctionRowList::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    scroll_->setGeometry(platform::PixelsFromTwips(kScrollLeft), platform::PixelsFromTwips(kScrollTop),
                         platform::PixelsFromTwips(kScrollWidth),
                         std::max(0, height() - platform::PixelsFromTwips(kScrollTop)));
    Refresh_mth_Height(false);
}

}  // namespace mainwindow
