#pragma once

#include <string>

namespace tools {

// The value rounded to `digits` significant digits (1 to 15), written as the program writes numbers
// (engine::NumberText): 1.41421356E-06 with 5 digits reads "1.4142E-06", 1.5707963 reads "1.5708".
std::string SignificantText(double value, int digits);

}  // namespace tools
