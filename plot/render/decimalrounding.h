#pragma once

namespace plot {

// v rounded to the given number of decimals (0 to 22), halves to the even neighbour; values too
// large to have decimals come back unchanged.
double RoundToDecimals(double v, int decimals);

}  // namespace plot
