#pragma once

#include <string>
#include <string_view>

namespace engine {

// The text of a number in formula and script text: the shortest form with up to 15 significant digits,
// "." as decimal point, an E exponent for very large or small values (1E+20, 1E-05); -0 reads "0".
std::string NumberText(double value);

// The value rounded to `decimals` decimals as RoundToDecimals does (halves to the even neighbour), in
// NumberText's form: 2.00049 with 3 decimals reads "2", -0.00001 with 4 reads "0", 1E+300 stays.
std::string RoundedText(double value, int decimals);

// The value in fixed notation with at most `decimals` decimals (0 to 15), trailing zeros dropped, never in
// exponent form: -5E-06 with 6 decimals reads "-0.000005"; -0 reads "0". Non-finite values: NumberText's.
std::string DecimalText(double value, int decimals);

// The value that NumberText's text reads back as: the number rounded to 15 significant digits; infinite
// when that text is out of a double's range (the largest doubles).
double RoundTripNumber(double value);

// The number at the start of a text, like Basic's Val: leading blanks skipped, blanks inside ignored,
// digits with "." and an E exponent; 0 when the text starts with no number or it is out of range.
double LeadingNumber(std::string_view text);

}  // namespace engine
