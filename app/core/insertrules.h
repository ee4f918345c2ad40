#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace core {

// Text rules of the formula insert dialog, which shows a formula both as editor markup and as
// linear text and writes it back into the field it came from.

// Linear text as editor markup: implicit products inserted (not into a view command, whose words
// they would break), Greek names and domain conditions turned into the editor's forms. Nothing
// when a non-empty text converts to nothing (a formula cut short while it is typed, such as "y=x;").
std::optional<std::string> LinearToMarkup(std::string_view linear);

// The text after the first "=", or all of it without one.
std::string RightOfEquals(std::string_view text);

// Makes every "sqr" a "sqrt", leaving those that are one already.
std::string RenameRoots(std::string text);

// The row of a view command: "command==>[" word "]".
std::string ViewCommandRow(std::string_view word);

}  // namespace core
