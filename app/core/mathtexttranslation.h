#pragma once

#include <string>
#include <string_view>

namespace core {

// Turns the formula editor's markup into plain expression text: symbol names become the words
// of the keyword tables, declare clauses become EXPR;COND with one comparison chain per domain
// part, and square brackets become fix(...), except the outer brackets of a point list and
// every bracket of a view command. In bare-expression mode theta becomes x and the prefixes
// "y=", "r=" and "x=" are removed, which leaves an expression in x. Never fails: a malformed
// clause gives a partial text.
std::string TranslateMathText(std::string_view markup, bool bareExpression);

}  // namespace core
