#include "tools/analysis/resultrows.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "platform/twips.h"
#include "tools/analysis/rowicons.h"
#include "tools/analysis/twipplacement.h"
#include "tools/analysis/windowgeometry.h"

namespace analysis {

namespace {

constexpr int kIconPixels = 32;

}  // namespace

ResultRows::ResultRows(QWidget* parent) : QScrollArea(parent), content_(new QWidget) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    content_->setAutoFillBackground(false);
    summary_ = new QLabel(QStringLiteral("....."), content_);
    summary_->setAutoFillBackground(true);
    summary_->setStyleSheet(QStringLiteral("background-color: white;"));
    summary_->move(PixelRect(design::kSummary).topLeft());
    summary_->adjustSize();
    setWidget(content_);
    AddRow();
    Clear();
}

void ResultRows::Clear() {
    while (rows_.size() > 1) {
        delete rows_.back().icon;
        delete rows_.back().text;
        rows_.pop_back();
    }
    rows_.front().icon->hide();
    rows_.front().icon->setIcon(QIcon());
    rows_.front().text->hide();
    rows_.front().text->clear();
    SetContentHeight(design::kEmptyTableHeight);
}

void ResultRows::SetRow(int index, RowIcon icon, const std::string& text) {
    if (index < 0) return;
    while (RowCount() <= index)
        AddRow();
    const Row& row = rows_.at(static_cast<std::size_t>(index));
    row.icon->setIcon(RowIconImage(icon));
    row.text->setText(QString::fromStdString(text));
    row.text->setCursorPosition(0);
    row.icon->show();
    row.text->show();
    const double bottom = RowIconPlace(RowCount() - 1).Bottom();
    SetContentHeight(bottom);
}

void ResultRows::SetSummary(const std::string& text, const std::string& toolTip) {
    summary_->setText(QString::fromStdString(text));
    summary_->setToolTip(QString::fromStdString(toolTip));
    summary_->adjustSize();
    content_->setMinimumWidth(summary_->geometry().right() + 1);
}

void ResultRows::AddRow() {
    const int index = RowCount();
    Row row;
    row.icon = new QToolButton(content_);
    row.icon->setAutoRaise(true);
    row.icon->setIconSize({kIconPixels, kIconPixels});
    row.icon->setFocusPolicy(Qt::NoFocus);
    row.icon->setGeometry(PixelRect(RowIconPlace(index)));
    row.text = new QLineEdit(content_);
    row.text->setReadOnly(true);
    row.text->setFrame(false);
    row.text->setGeometry(PixelRect(RowTextPlace(index)));
    if (index > 0) {
        row.text->setFont(rows_.front().text->font());
    }
    rows_.push_back(row);
}

void ResultRows::SetContentHeight(double twips) {
    const int width = PixelRect(design::kTable).width();
    content_->resize(std::max(width, content_->minimumWidth()), platform::PixelsFromTwips(twips));
}

}  // namespace analysis
