#pragma once

#include <cstdint>
#include <optional>

class QSettings;

namespace mainwindow {

// The graph settings of the group "Settings". A value that is absent takes its default; one that is
// no number of the graph's type is left out, and the graph keeps its own.
struct WindowSettings {
    std::optional<std::int32_t> backColor;  // OLE colour
    std::optional<std::int32_t> axisColor;
    std::optional<std::int16_t> thickness;
    std::optional<std::int16_t> quality;  // only 1 to 100: the graph derives its sampling step from it
};

inline constexpr std::int32_t kDefaultBackColor = 0xFFFFFF;
inline constexpr std::int32_t kDefaultAxisColor = 0xFF0000;
inline constexpr std::int16_t kDefaultThickness = 2;
inline constexpr std::int16_t kDefaultQuality = 90;

WindowSettings ReadWindowSettings(QSettings& settings);

}  // namespace mainwindow
