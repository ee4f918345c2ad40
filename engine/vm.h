#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/program.h"
#include "engine/scripterror.h"
#include "engine/symboltable.h"
#include "engine/value.h"

namespace engine {

// One value on the machine's stack: a number (Booleans -1/0, Empty 0) or the index of a text.
// Trivial, so that the machine's stack needs no initialising.
struct Slot {
    double number;
    std::uint32_t text;
    Value::Type type;
};

// Runs a compiled program against the engine's symbols. On success `result` holds the value, a text
// being `texts[result.text]`; on a run-time error returns false with `error` filled. No C++ exception is
// thrown or caught here.
bool Execute(const CompiledExpression& program, SymbolTable& symbols, Slot& result,
             std::vector<std::string>& texts, ScriptError& error);

// The value a result slot stands for.
Value SlotValue(const Slot& slot, const std::vector<std::string>& texts);

}  // namespace engine
