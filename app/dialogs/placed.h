#pragma once

#include "platform/twips.h"

#include <QString>

namespace dialogs {

// Names a widget of a dialog and places it at its design position in twips.
template <typename Widget>
Widget* Placed(Widget* widget, const char* name, const platform::TwipsRect& place) {
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(platform::PixelRect(place));
    return widget;
}

}  // namespace dialogs
