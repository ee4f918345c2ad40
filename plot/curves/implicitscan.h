#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace plot {

// An implicit equation lhs=rhs along one pixel column: lhs - (rhs) at a value of y, or nothing
// where it fails.
using ColumnFunction = std::function<std::optional<double>(double)>;

// No column is scanned in more rows than this, whatever the caller asks.
inline constexpr int kMaxColumnRows = 1 << 16;

// The rows of a picture `height` pixels high, within 1..kMaxColumnRows.
int ColumnRows(double height);

// The sign of a column function at a pixel row.
enum class RowSign : std::uint8_t { Negative, Zero, Positive, Failed };

// The column's sign from pixel row `first` (row 0 at yFrom) up to the next run's first row.
struct SignRun {
    int first = 0;
    RowSign sign = RowSign::Failed;
    bool operator==(const SignRun&) const = default;
};

// What a scan of one column finds: its roots, and its sign row by row as runs (a stretch the scan
// skips keeps the sign of its ends).
struct ColumnScan {
    std::vector<double> roots;
    std::vector<SignRun> signs;
};

ColumnScan ScanColumn(const ColumnFunction& f, double yFrom, double yTo, int rows);

// The values of y in [yFrom, yTo] where the column function changes sign or is 0, ascending, as a
// scan with one sample per pixel row (`rows` rows) finds them: each sign change is refined by
// bisection, and one that the values grow towards, a pole, is dropped. A first pass samples every
// few rows, and only the stretches where a root may hide (a change of sign, a failure, values that
// turn, the two ends) are scanned row by row.
std::vector<double> ColumnRoots(const ColumnFunction& f, double yFrom, double yTo, int rows);

}  // namespace plot
