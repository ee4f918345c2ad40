#pragma once

#include <QString>

#include <optional>

namespace core {

// Reads a stored Boolean: "True" or "False" in any letter case, or a number (0 is False, any
// other number True). Any other text is no Boolean.
std::optional<bool> ReadBooleanText(const QString& text);

// Reads a number written with "." whatever the locale.
std::optional<double> ReadNumberText(const QString& text);

}  // namespace core
