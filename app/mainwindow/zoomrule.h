#pragma once

#include <QString>

namespace mainwindow {

// The 3D zoom box accepts a plain number from 0.25 to 3.
inline constexpr double kMinZoom = 0.25;
inline constexpr double kMaxZoom = 3.0;

// Whether the whole text is a number within the zoom's range.
bool ZoomTextValid(const QString& text);

// What the text becomes when the focus leaves the box: its leading number, written plainly, when
// that lies within the range (whatever follows it), otherwise "1".
QString ZoomTextOnLeaving(const QString& text);

}  // namespace mainwindow
