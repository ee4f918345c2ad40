#pragma once

#include "app/dialogs/functionrows.h"

#include <QStringList>

// Function rows for the dialogs' tests: texts in a list, every write recorded as "row:text". Base
// is the interface of the window that the dialog under test needs.
template <typename Base = dialogs::FunctionRows>
class RecordingRowsOf : public Base {
  public:
    QStringList texts{QString()};
    QStringList writes;

    int RowCount() const override { return static_cast<int>(texts.size()); }
    QString RowText(int row) const override { return this->HasRow(row) ? texts[row] : QString(); }
    void SetRowText(int row, const QString& markup) override {
        writes << QStringLiteral("%1:%2").arg(row).arg(markup);
        texts[row] = markup;
    }
};

using RecordingFunctionRows = RecordingRowsOf<>;
