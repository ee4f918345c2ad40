#pragma once

#include "plot/plot.h"

#include <QLabel>
#include <QProgressBar>

// The widget's progress bar and coordinate label, found by their object names.
inline QProgressBar* ProgressBarOf(const Plot& plot) {
    return plot.findChild<QProgressBar*>(QStringLiteral("PB"));
}
inline QLabel* CoordinateLabelOf(const Plot& plot) {
    return plot.findChild<QLabel*>(QStringLiteral("lblXY"));
}
