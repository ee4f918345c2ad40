#pragma once

#include <string>

namespace analysis {

// A number in a row text or a range box: rounded to 3 decimals (halves to even), at most 15 significant
// digits, never "-0".
std::string RowNumber(double value);

}  // namespace analysis
