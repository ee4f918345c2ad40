/*
 * Publishes the math object as Math with its members global, then sets pi and e, which
 * DefineConstants alone can reset later.
 */
#include "engine/formulaengine.h"

#include <utility>

#include "engine/constants.h"

namespace engine {

void SetUpFormulaEngine(ScriptEngine& engine, std::shared_ptr<MathFunctions> math) {
    engine.AddObject("Math", std::move(math), true);
    DefineConstants(engine);
}

void DefineConstants(ScriptEngine& engine) {
    engine.SetNumber("pi", kPi);
    engine.SetNumber("e", kE);
}

}  // namespace engine
