#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace slopewise {

// The order n of the n-th derivative box: the number the text starts with, cut to its whole part
// (an empty or other text counts 0).
int OrderOf(std::string_view text);

// The text the order box takes after an edit: 20 for anything above 20, 2 for any other text whose
// number is not above 1; nullopt when the text stands (an empty box is left alone while typing).
std::optional<std::string> CorrectedOrderText(std::string_view text);

// The text the box takes when it loses the focus: corrected as above, then cut to its whole number.
std::string OrderTextOnLeaving(std::string_view text);

}  // namespace slopewise
