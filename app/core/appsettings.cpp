/*
 * Opens the per-user INI settings store and formats numbers for it.
 */
#include "app/core/appsettings.h"

#include <charconv>

namespace core {

std::unique_ptr<QSettings> OpenAppSettings() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Curvetta"),
                                       QStringLiteral("Curvetta"));
}

QString NumberSettingText(double value) {
    char buffer[32];
    // Without a precision, to_chars writes the shortest text that reads back exactly.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

}  // namespace core
