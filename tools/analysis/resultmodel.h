#pragma once

#include <QAbstractListModel>
#include <QSize>

#include <string>
#include <vector>

#include "tools/analysis/resultlist.h"

namespace analysis {

// The rows' icons are this many pixels square; a row without an icon keeps the room of one.
inline constexpr int kRowIconPixels = 32;

// The result rows as a list model: an icon and a text each, and one size for every row. A row costs its
// text and no widget, so a long list takes memory in proportion to its rows.
class ResultModel : public QAbstractListModel {
    Q_OBJECT

  public:
    struct Row {
        RowIcon icon = RowIcon::None;
        std::string text;
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Adds the rows below the others, in one insertion.
    void Append(std::vector<Row> rows);
    void Clear();
    // The size every row takes (the view lays out uniform rows).
    void SetRowSize(QSize size);
    QSize RowSize() const { return rowSize_; }
    const Row& At(int row) const { return rows_.at(static_cast<std::size_t>(row)); }

  private:
    std::vector<Row> rows_;
    QSize rowSize_;
};

}  // namespace analysis
