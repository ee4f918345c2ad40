#pragma once

#include <string>

namespace solvers {

// The value rounded to `decimals` places (halves to the even digit).
double RoundedTo(double value, int decimals);

// The text a tool shows for a result: the value rounded to `decimals` places, with at most 15
// significant digits and never "-0".
std::string DecimalText(double value, int decimals);

}  // namespace solvers
