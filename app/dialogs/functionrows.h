#pragma once

#include <QString>

namespace dialogs {

// The main window's function rows as the point list editor, the tabulation dialog and the insert
// dialog read and write them. The window implements it; tests record.
class FunctionRows {
  public:
    virtual ~FunctionRows() = default;

    virtual int RowCount() const = 0;
    // The row's editor markup; the empty text for an index that names no row.
    virtual QString RowText(int row) const = 0;
    // Writes a row's formula as an edit of the user: the project is marked modified and the graph
    // redrawn. Reports its own failures.
    virtual void SetRowText(int row, const QString& markup) = 0;

    bool HasRow(int row) const { return row >= 0 && row < RowCount(); }
};

}  // namespace dialogs
