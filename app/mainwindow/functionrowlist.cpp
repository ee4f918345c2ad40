#include "app/mainwindow/functionrowlist.h"

#include "app/core/functionrowtag.h"
#include "app/core/rowcolors.h"
#include "app/mainwindow/functionrow.h"
#include "app/mainwindow/twips.h"
#include "platform/colorpicker/colorpicker.h"
#include "platform/mathedit/mathedit.h"
#include "platform/prompt/prompt.h"
#include "platform/richtext/richtextbox.h"

#include <QScrollBar>
#include <QToolButton>

namespace mainwindow {

using namespace rowgeometry;

namespace {

// What removing and moving carry from one position to another; the rest stays with the position.
struct RowContent {
    QString formula;
    qint32 color = 0;
    QString tag;
    QString note;
    bool noteShown = false;
};

RowContent ReadContent(const FunctionRow& row) {
    return {row.editor()->text(), row.colorPicker()->color(), row.tag(), row.note()->textRTF(),
            !row.note()->isHidden()};
}

// A program write: the editor's guard and blocked signals keep the change handlers quiet.
void WriteContent(FunctionRow& row, const RowContent& content) {
    row.writeFormula(content.formula);
    {
        const QSignalBlocker quiet(row.colorPicker());
        row.colorPicker()->setColor(content.color);
    }
    row.setTag(content.tag);
    {
        const QSignalBlocker quiet(row.note());
        row.note()->setTextRTF(content.note);
    }
    row.note()->setVisible(content.noteShown);
}

}  // namespace

FunctionRowList::FunctionRowList(QWidget* parent)
    : QGroupBox(parent), picFunction_(new QWidget(this)), scroll_(new QScrollBar(Qt::Vertical, this)) {
    setObjectName(QStringLiteral("grpFunctions"));
    picFunction_->setObjectName(QStringLiteral("picFunction"));
    scroll_->setObjectName(QStringLiteral("scrlFunctions"));
    scroll_->setMinimum(0);
    connect(scroll_, &QScrollBar::valueChanged, this, [this](int value) {
        picFunction_->move(picFunction_->x(), PixelsFromTwips(ListTopForScroll(value)));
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
    connect(row->note(), &QTextEdit::textChanged, this, [this, index] { emit noteEdited(index); });
    connect(row->note(), &platform::RichTextBox::contextClicked, this,
            [this, index](const QPoint& pos) { emit noteMenuRequested(index, pos); });
    connect(row->moreButton(), &QToolButton::clicked, this, [this, index] {
        setActiveFunctionIndex(index);
        emit rowMenuRequested(index);
    });
    row->show();
    return row;
}

void FunctionRowList::AddFunction(bool noteVisible) {
    const int index = count();
    if (index >= kMaxRows) {
        platform::prompt().message(window(), QStringLiteral("Max Function - [Info-0004]"),
                                   QStringLiteral("The maximum number of functions is 110."),
                                   platform::PromptIcon::Warning, platform::PromptButtons::Ok);
        return;
    }
    FunctionRow* previous = rows_.back();
    FunctionRow* row = createRow(index);
    const auto color = static_cast<qint32>(
        core::GetNextColor(static_cast<engine::OleColor>(previous->colorPicker()->baseColor())));
    row->colorPicker()->setColor(color);
    row->colorPicker()->setBaseColor(color);
    row->writeFormula(QString());
    row->note()->setVisible(noteVisible);
    rows_.push_back(row);
    Refresh_mth_Height(true);
}

FunctionRowList::Removal FunctionRowList::RemoveFunction(int index) {
    if (index < 0) return Removal::None;
    const int last = count() - 1;
    if (last == 0) {
        WriteContent(*rows_[0], {QString(), 255, QString::fromLatin1(core::kDefaultFunctionRowTag),
                                 QStringLiteral("Your note here."), false});
        Refresh_mth_Height(false);
        return Removal::Cleared;
    }
    std::vector<RowContent> snapshot;
    snapshot.reserve(rows_.size());
    for (const FunctionRow* row : rows_)
        snapshot.push_back(ReadContent(*row));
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
    for (QObject* sender :
         std::initializer_list<QObject*>{row, row->editor(), row->note(), row->moreButton()})
        disconnect(sender, nullptr, this, nullptr);
    row->hide();
    row->deleteLater();
}

bool FunctionRowList::MoveFunctionTo(int from, int to) {
    FunctionRow* source = row(from);
    FunctionRow* target = row(to);
    if (!source || !target) return false;
    const RowContent fromContent = ReadContent(*source);
    const RowContent toContent = ReadContent(*target);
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

void FunctionRowList::Refresh_mth_Height(bool scrollToEnd) {
    std::vector<RowLayoutInput> inputs;
    inputs.reserve(rows_.size());
    for (const FunctionRow* row : rows_)
        inputs.push_back(row->layoutInput());
    const ListLayout list =
        LayOutRows(inputs, activeFunctionIndex_, TwipsFromPixels(height()), scroll_->value(), scrollToEnd);
    for (size_t i = 0; i < rows_.size(); ++i)
        rows_[i]->apply(list.rows[i]);

    picFunction_->setGeometry(PixelsFromTwips(kListLeft), PixelsFromTwips(list.listTop),
                              PixelsFromTwips(kListWidth), PixelsFromTwips(list.listHeight));
    const QSignalBlocker quiet(scroll_);  // the list top is placed below, from the same value
    scroll_->setMaximum(std::max(0, static_cast<int>(list.scrollMaximum)));
    scroll_->setSingleStep(static_cast<int>(list.smallStep));
    scroll_->setPageStep(static_cast<int>(list.largeStep));
    scroll_->setValue(list.scrollValue);
    scroll_->setVisible(list.scrollVisible);
}

void FunctionRowList::setActiveFunctionIndex(int index) {
    activeFunctionIndex_ = index;
    Refresh_ActivateLines();
}

void FunctionRowList::Refresh_ActivateLines() {
    for (size_t i = 0; i < rows_.size(); ++i)
        rows_[i]->setHighlighted(static_cast<int>(i) == activeFunctionIndex_);
}

void FunctionRowList::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    scroll_->setGeometry(PixelsFromTwips(kScrollLeft), PixelsFromTwips(kScrollTop),
                         PixelsFromTwips(kScrollWidth), std::max(0, height() - PixelsFromTwips(kScrollTop)));
    Refresh_mth_Height(false);
}

}  // namespace mainwindow
