#pragma once

#include <QString>

namespace mainwindow {

// The row tag after one of the row menu's option commands (the derivative, integral, asymptote,
// show-points, plotted and the two derivative-sign commands) was switched to on. The derivative,
// integral, asymptote and derivative-sign options exclude one another: switching one clears the
// other three; show-points and plotted are kept. A field the old tag lacks takes its default;
// fields after the sixth are dropped.
QString RebuildRowTag(int commandId, const QString& tag, bool on);

}  // namespace mainwindow
