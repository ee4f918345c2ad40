#pragma once

#include <string>
#include <string_view>

namespace slopewise {

// The order n of the n-th derivative box: the number the text starts with, cut to its whole part
// (an empty or other text counts 0).
int OrderOf(std::string_view text);

// The text the box takes when the user leaves it or presses Enter (while typing, what is typed stands):
// the whole number of the text, 2 for anything below 2 or no number, 20 for anything above 20.
std::string OrderTextOnLeaving(std::string_view text);

}  // namespace slopewise
