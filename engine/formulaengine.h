#pragma once

#include <memory>

#include "engine/mathfunctions.h"
#include "engine/scriptengine.h"

namespace engine {

// The set-up every formula engine of the programs shares: `math` published as "Math" with its members
// global, and the constants pi and e.
void SetUpFormulaEngine(ScriptEngine& engine, std::shared_ptr<MathFunctions> math);

// Assigns pi and e their values, again where an evaluation may have changed them.
void DefineConstants(ScriptEngine& engine);

}  // namespace engine
