#pragma once

#include <QFont>
#include <QSize>
#include <QString>

namespace tools {

// The largest point size, at most `largest` and in half points, at which `caption` wrapped at its blanks
// fits in `box` whole; `smallest` when none does.
double FittingPointSize(const QFont& font, const QString& caption, QSize box, double largest,
                        double smallest);

}  // namespace tools
