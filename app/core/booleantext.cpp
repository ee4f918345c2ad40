/*
 * Reads stored text as numbers and Booleans. The Boolean reader tries the words True and False
 * before it tries the number reader.
 */
#include "app/core/booleantext.h"

#include <cmath>

namespace core {

std::optional<double> ReadNumberText(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);  // QString::toDouble reads the C locale
    // Text such as "inf" or "nan" may parse but is refused, so callers only get finite numbers.
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<bool> ReadBooleanText(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
    if (trimmed.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    if (const auto number = ReadNumberText(trimmed)) return *number != 0.0;
    return std::nullopt;
}

}  // namespace core
