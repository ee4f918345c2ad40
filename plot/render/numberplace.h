#pragma once

namespace plot {

// The decimals that tell apart numbers `spacing` apart: one past the spacing's first digit (2.5: 1,
// 0.125: 2, 1.25E-301: 302, 250: -1); 0 for a spacing that is not a finite number above 0.
int DecimalsApart(double spacing);

// `value` rounded to `decimals` decimals, halves to the even neighbour, however many decimals: up to 22
// as engine::RoundToDecimals rounds, beyond them to the same place by the value's significant digits
// (1.1253E-300 to 302 decimals is 1.13E-300). A value too large to have such decimals, or not finite,
// comes back unchanged.
double RoundToPlace(double value, int decimals);

}  // namespace plot
