/*
 * Builds the result panel: a wrapped summary label on white above a list view backed by a
 * ResultModel. AddRow only queues rows in pending_. Flush measures the queued texts, widens the
 * shared row size to the widest text seen since the last Clear, and then hands the whole batch to
 * the model in one insertion. Clear empties both the queue and the model and sets the row width
 * back to the margins alone.
 */
#include "tools/analysis/resultrows.h"

#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/twipsrect.h"
#include "tools/analysis/windowgeometry.h"

namespace analysis {

namespace {

// The summary keeps its design indent; rows are spaced as the design's icon and gap.
int SummaryIndent() {
    return platform::PixelsFromTwips(design::kSummary.left);
}

// In twips, the design icon's 705 plus one 60 gap: 765 before conversion to pixels.
int RowHeight() {
    return platform::PixelsFromTwips(design::kRowIcon.height + design::kRowGap);
}

// Room beside the text: the icon, the gaps around it and the view's own margins.
constexpr int kRowMargins = kRowIconPixels + 24;

}  // namespace

ResultRows::ResultRows(QWidget* parent) : QWidget(parent), model_(new ResultModel(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(platform::PixelsFromTwips(design::kRowGap));

    summary_ = new QLabel(QStringLiteral("....."), this);
    summary_->setWordWrap(true);
    summary_->setIndent(SummaryIndent());
    summary_->setAutoFillBackground(true);
    summary_->setStyleSheet(QStringLiteral("background-color: white;"));
    layout->addWidget(summary_);

    list_ = new QListView(this);
    list_->setModel(model_);
    list_->setFrameShape(QFrame::NoFrame);
    // Uniform sizes let the view take one row's size for all, which matches the single size hint
    // the model gives.
    list_->setUniformItemSizes(true);
    list_->setIconSize({kRowIconPixels, kRowIconPixels});
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setFocusPolicy(Qt::NoFocus);
    // With no eliding, a text is always shown whole; a row wider than the view is reached by
    // scrolling sideways.
    list_->setTextElideMode(Qt::ElideNone);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    layout->addWidget(list_, 1);
    model_->SetRowSize({kRowMargins, RowHeight()});
}

void ResultRows::Clear() {
    pending_.clear();
    pending_.shrink_to_fit();
    model_->Clear();
    widestText_ = 0;
    // widestText_ is 0 again, so the row width shrinks to the margins; otherwise the last long
    // text would keep the rows wide.
    model_->SetRowSize({kRowMargins, RowHeight()});
}

void ResultRows::AddRow(RowIcon icon, const std::string& text) {
    pending_.push_back({icon, text});
}

void ResultRows::SetSummary(const std::string& text, const std::string& toolTip) {
    summary_->setText(QString::fromStdString(text));
    summary_->setToolTip(QString::fromStdString(toolTip));
}

void ResultRows::Flush() {
    if (pending_.empty()) return;
    const QFontMetrics metrics(list_->font());
    for (const ResultModel::Row& row : pending_)
        widestText_ = std::max(widestText_, metrics.horizontalAdvance(QString::fromStdString(row.text)));
    // The size is set before the rows are appended so they are laid out at a width that already
    // fits them; widestText_ only grows between Clears.
    model_->SetRowSize({widestText_ + kRowMargins, RowHeight()});
    model_->Append(std::move(pending_));
    // After the move the vector's contents are unspecified; clearing makes it a known empty queue
    // for the next batch.
    pending_.clear();
}

}  // namespace analysis
