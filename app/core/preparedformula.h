#pragma once

#include "engine/formulareader.h"
#include "plot/plotenums.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

class ParameterValues;

// A function row's formula as every part of the main program reads it: what was typed, what the
// graph draws, its kind, its domain condition and its names, or why it cannot be drawn.
struct PreparedFormula {
    std::string typed;       // the editor markup as typed
    std::string translated;  // plain text: markup translated, theta kept, parameters not yet put in
    // The text the graph draws: translated with the parameters' values in brackets. Empty until the
    // values are put in, and for a formula that cannot be read.
    std::string canonical;
    // y=, x=, r= or an equation of x and y; nothing for a row that is no curve (a parameter, a point
    // list, a view command, a text without variables).
    std::optional<zSolvedFor> kind;
    std::string condition;           // the domain condition after the first ";", empty without one
    std::vector<std::string> names;  // the names it reads, in lower case, each once, in order
    // The first name nothing gives a value to or computes, and what the user is told of it.
    std::optional<engine::UnreadName> unread;
    std::string problem;

    bool Reads() const { return !unread.has_value(); }
};

// Reads a row's markup: translates it once and finds its kind and condition. Parameter rows are
// read here too, before any value is known.
PreparedFormula ReadRowFormula(std::string_view markup);

// Puts the parameters' values into a formula read by ReadRowFormula, as the graph draws it, and
// checks its names: a parameter without a value, one defined through a parameter, and any other
// name that is neither x, y, r, theta, pi, e nor a function the program computes is refused.
void PutParameters(PreparedFormula& formula, const ParameterValues& parameters);

// Both steps: the formula of a row with the parameters of the rows given.
PreparedFormula PrepareRowFormula(std::string_view markup, const ParameterValues& parameters);

}  // namespace core
