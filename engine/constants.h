#pragma once

#include <string_view>

namespace engine {

// pi and e as the programs know them: to 15 significant digits, the precision of every number text, so
// that a constant printed and read back keeps its value.
inline constexpr double kPi = 3.14159265358979;
inline constexpr double kE = 2.71828182845905;

// Their texts, as formulas spell them out.
inline constexpr std::string_view kPiText = "3.14159265358979";
inline constexpr std::string_view kEText = "2.71828182845905";

}  // namespace engine
