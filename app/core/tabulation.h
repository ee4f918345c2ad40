#pragma once

#include "app/core/pointlist.h"

#include <optional>
#include <string>
#include <string_view>

namespace core {

class WindowEvaluator;

// What the tabulation dialog hands the point list editor: the row to fill, the formula as an
// expression of its free variable (theta read as x), how the formula is solved and the range.
struct TabulationRequest {
    enum class Kind : char { ForY = 'y', ForX = 'x', Polar = 'r', Untabulable = 'i' };

    int row = 0;
    std::string expression;
    Kind kind = Kind::Untabulable;
    double from = 0;
    double to = 0;
    double step = 0;
};

// The request as the editor's title shows it: row;expression;kind;from;to;step, numbers as number text.
std::string TabulationRequestText(const TabulationRequest& request);

// The number of points from from to to by step: (to - from) / step rounded half to even, plus one.
// Nothing when it cannot be computed (a step of 0, a value that is not finite, a count beyond 32 bits).
std::optional<int> TabulationCount(double from, double to, double step);

// Whether the editor can take that many points (1 to 50).
bool TabulationCountValid(int count);

// The request for a formula as the dialog shows it (editor markup): "y=" and "x=" formulas whose right
// side does not hold their own variable, and every "r=" formula, give their right side as an
// expression; anything else is not tabulable and keeps the whole formula. from and to are kept as
// their number text reads back.
TabulationRequest MakeTabulationRequest(int row, std::string_view formula, double from, double to,
                                        double step);

// The editor's rows for a request: one row per value from + k * step (k from 0 to the count less one,
// at most 50), the free value and the computed one in grid order. A value whose evaluation fails
// gets no row, except the first, which stays as an empty row. An untabulable request gives no rows.
PointList Tabulate(const TabulationRequest& request, WindowEvaluator& evaluator);

}  // namespace core
