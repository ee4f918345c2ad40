/*
 * Titles a row's window: caption "Plot" with row 0 gives "Plot - Row 1".
 */
#include "app/dialogs/rowwindowtitle.h"

namespace dialogs {

QString RowWindowTitle(const QString& caption, int row) {
    return QStringLiteral("%1 - Row %2").arg(caption).arg(row + 1);
}

}  // namespace dialogs
