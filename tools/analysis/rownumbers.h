#pragma once

#include <string>
#include <vector>

namespace analysis {

inline constexpr int kRowDecimals = 3;
// The places of the scans' roots: more decimals tell nothing more.
inline constexpr int kMostRowDecimals = 6;

// A number in a row text or a range box: rounded to `decimals` decimals (halves to even), at most 15
// significant digits, never "-0".
std::string RowNumber(double value, int decimals = kRowDecimals);

// The decimals of the row numbers on the x range [xMin, xMax]: 3, and one more for each tenfold that the
// range is narrower than 0.1, up to kMostRowDecimals, so that its places do not print as its ends.
int RangeDecimals(double xMin, double xMax);

// The fewest decimals from `decimals` on, up to kMostRowDecimals, that write x apart from each of
// `others` that is not x itself: two places in a list never print alike.
int DecimalsApart(double x, const std::vector<double>& others, int decimals);

}  // namespace analysis
