#include "app/mainwindow/windowsettings.h"

#include "app/core/booleantext.h"
#include "app/mainwindow/sliderstep.h"

#include <QSettings>

#include <cmath>
#include <limits>

namespace mainwindow {

namespace {

template <typename Int>
std::optional<Int> ReadWhole(QSettings& settings, const char* key, Int fallback) {
    const QVariant stored = settings.value(QStringLiteral("Settings/") + QLatin1String(key));
    if (!stored.isValid()) return fallback;
    const auto number = core::ReadNumberText(stored.toString());
    if (!number) return std::nullopt;
    const double rounded = std::nearbyint(*number);  // halves to the even neighbour
    if (rounded < std::numeric_limits<Int>::min() || rounded > std::numeric_limits<Int>::max())
        return std::nullopt;
    return static_cast<Int>(rounded);
}

}  // namespace

WindowSettings ReadWindowSettings(QSettings& settings) {
    WindowSettings result;
    result.backColor = ReadWhole<std::int32_t>(settings, "Backcolor", kDefaultBackColor);
    result.axisColor = ReadWhole<std::int32_t>(settings, "Axiscolor", kDefaultAxisColor);
    result.thickness = ReadWhole<std::int16_t>(settings, "Thickness", kDefaultThickness);
    result.quality = ReadWhole<std::int16_t>(settings, "Quality", kDefaultQuality);
    // A quality outside its slider's range is not applied: the graph keeps its own. A thickness past
    // the slider's end is applied as stored; one of 0 or less would hide every curve.
    if (result.quality &&
        (*result.quality < kQualitySlider.minimum || *result.quality > kQualitySlider.maximum))
        result.quality.reset();
    if (result.thickness && *result.thickness < kThicknessSlider.minimum) result.thickness.reset();
    return result;
}

}  // namespace mainwindow
