#pragma once

#include <optional>
#include <string_view>

#include "engine/formulareader.h"

#include "engine/scripthost.h"

namespace slopewise {

// What a typed formula is to the tool: a formula in x to derive, a text that does not read as a formula
// (empty, a slip of syntax, a decimal comma, a value name other than x, e and pi, a function the engine
// does not know), or a formula that has no value at any x (1/0, sqrt(-1-x^2)).
enum class FormulaVerdict { Reads, Unreadable, NoValue };

struct FormulaCheck {
    FormulaVerdict verdict = FormulaVerdict::Unreadable;
    // The name nothing computes or gives a value to, where one keeps the formula from reading.
    std::optional<engine::UnreadName> unread;
};

FormulaCheck CheckFormula(std::string_view formula, engine::SCForm& host);

}  // namespace slopewise
