#pragma once

#include <QString>

namespace dialogs {

// The title of a window that belongs to a function row: its caption, then the row's number as the
// list shows it (the first row is 1).
QString RowWindowTitle(const QString& caption, int row);

}  // namespace dialogs
