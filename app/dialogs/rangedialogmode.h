#pragma once

#include <QString>

namespace dialogs {

// What the range dialog edits; its caption is the mode's text.
enum class RangeDialogMode { DefaultRange, PlotRange, SurfaceRange };

inline QString RangeDialogCaption(RangeDialogMode mode) {
    switch (mode) {
        case RangeDialogMode::DefaultRange:
            return QStringLiteral("Default Range");
        case RangeDialogMode::PlotRange:
            return QStringLiteral("Plot Range");
        case RangeDialogMode::SurfaceRange:
            return QStringLiteral("3D Range");
    }
    return {};
}

}  // namespace dialogs
