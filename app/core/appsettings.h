#pragma once

#include <QSettings>

#include <memory>

namespace core {

// The per-user settings store of the main program: an INI file under the application name
// "Curvetta", with the groups "Options" and "Settings".
std::unique_ptr<QSettings> OpenAppSettings();

// Writes a number as the settings store keeps it: the shortest text that reads back the same.
QString NumberSettingText(double value);

}  // namespace core
