#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace core {

// A restricted domain is typed as EXPR;COND (y=x^2;0<x<5) and kept in the editor markup as a
// declare clause with domain parts domain(VAR,LOW,HIGH,KIND):
//   KIND 0  LOW<VAR<HIGH      KIND 1  LOW<=VAR<=HIGH
//   KIND 2  LOW<VAR<=HIGH     KIND 3  LOW<=VAR<HIGH

// How often part occurs in text (from the left, without overlap) as decimal text; "0" for an
// empty part.
std::string CountOccurrences(std::string_view text, std::string_view part);

// A domain part, optionally in brackets and blanks, as its comparison chain; a text without
// "domain" unchanged; the empty text for a KIND other than 0 to 3. Nothing when the part has
// fewer than four fields or its KIND is no number.
std::optional<std::string> DomainToInequality(std::string_view text);

// An ascending chain such as 0<=x<5 as a domain part; a single comparison unchanged; any other
// text as the empty text.
std::string InequalityToDomain(std::string_view text);

// Typed EXPR;COND... text as editor markup: Greek names become the editor's symbol names and
// the conditions a declare clause. View commands, point lists and texts without ";" keep their
// text; a condition without a comparison gives the empty text.
std::string InequalityToDeclare(std::string_view text);

}  // namespace core
