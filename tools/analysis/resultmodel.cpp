/*
 * Serves the result rows to a list view as a flat Qt model: data answers each row's text, its icon
 * and one size hint shared by all rows, while Append and Clear wrap their changes to the row
 * vector in the begin and end calls that keep views in step. A row without an icon gets a
 * transparent square so its text lines up with rows that have one.
 */
#include "tools/analysis/resultmodel.h"

#include <QPixmap>

#include "tools/analysis/rowicons.h"

namespace analysis {

namespace {

QIcon BlankIcon() {
    // Built once, on the first call, and then shared by every row without an icon.
    static const QIcon blank = [] {
        QPixmap pixmap(kRowIconPixels, kRowIconPixels);
        pixmap.fill(Qt::transparent);
        return QIcon(pixmap);
    }();
    return blank;
}

}  // namespace

int ResultModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant ResultModel::data(const QModelIndex& index, int role) const {
    // A row out of range gets an empty variant instead of reaching At, which would throw.
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) return {};
    const Row& row = At(index.row());
    switch (role) {
        case Qt::DisplayRole:
            return QString::fromStdString(row.text);
        case Qt::DecorationRole:
            return row.icon == RowIcon::None ? BlankIcon() : RowIconImage(row.icon);
        case Qt::SizeHintRole:
            return rowSize_;
        default:
            return {};
    }
}

void ResultModel::Append(std::vector<Row> rows) {
    if (rows.empty()) return;
    const int first = rowCount();
    // The inserted range counts both ends: 3 rows appended to 5 are announced as rows 5 to 7.
    beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
    rows_.insert(rows_.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    endInsertRows();
}

void ResultModel::Clear() {
    beginResetModel();
    rows_.clear();
    rows_.shrink_to_fit();
    endResetModel();
}

void ResultModel::SetRowSize(QSize size) {
    if (size == rowSize_) return;
    rowSize_ = size;
    // The size hint is the same for every row, so a change touches all rows, and only their size
    // hint role.
    if (!rows_.empty()) emit dataChanged(index(0), index(rowCount() - 1), {Qt::SizeHintRole});
}

}  // namespace analysis
