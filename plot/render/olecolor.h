#pragma once

#include "engine/colors.h"

#include <QColor>

namespace plot {

// The model keeps colours as OLE colours (engine::OleColor); they become QColor only where they are
// drawn.
using engine::OleColorFromDouble;

// The colour's red, green and blue bytes with the given opacity (0 to 1, clamped).
QColor ToQColor(engine::OleColor color, double opacity = 1.0);
// The OLE colour of a QColor's red, green and blue.
engine::OleColor ToOleColor(const QColor& color);

}  // namespace plot
