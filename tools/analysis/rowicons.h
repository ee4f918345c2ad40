#pragma once

#include <QIcon>
#include <QString>

#include "tools/analysis/resultlist.h"

namespace analysis {

// The icon file of a result row (resources/icons), empty for a row without an icon.
QString RowIconName(RowIcon icon);
QIcon RowIconImage(RowIcon icon);

}  // namespace analysis
