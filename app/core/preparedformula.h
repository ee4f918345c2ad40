#pragma once

#include "engine/formulareader.h"
#include "plot/plotenums.h"

#include <optional>
#include <span>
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
// checks its names: a parameter without a value, one left in another's value (a=b, b=a), and any other
// name that is neither x, y, r, theta, pi, e nor a function the program computes is refused.
void PutParameters(PreparedFormula& formula, const ParameterValues& parameters);

// Both steps: the formula of a row with the parameters of the rows given.
PreparedFormula PrepareRowFormula(std::string_view markup, const ParameterValues& parameters);

// A parameter row name=value stores its value; whether the formula is one.
bool StoreParameter(const PreparedFormula& formula, ParameterValues& parameters);

// Why a row's formula cannot be drawn, for the user ("unknown function \"max\""); empty when it
// reads or is no curve. `linear` is the formula as plain text (the insert dialog's linear box),
// whose calls are read before implicit products take a name such as max apart.
std::string RowFormulaProblem(std::string_view markup, std::string_view linear,
                              const ParameterValues& parameters);

// Why the parametric tab cannot draw a formula of t (markup, theta read as the drawing reads it;
// `linear` as above); empty when it reads.
std::string ParametricFormulaProblem(std::string_view markup, std::string_view linear);

// Why the inequality tab cannot draw the right side of a relation (markup, a formula in x); empty
// when it reads. Parameters count as unknown names there: the drawing gets no values for them.
std::string InequalityFormulaProblem(std::string_view markup);

// Why the 3D view cannot draw a formula of the given variables (as the 3D tab hands it over, its
// prefix and symbol names taken off); empty when it reads.
std::string SurfaceFormulaProblem(std::string_view text, std::span<const std::string_view> variables);

}  // namespace core
