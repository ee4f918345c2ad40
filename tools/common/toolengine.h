#pragma once

#include <memory>
#include <string_view>

#include "engine/mathfunctions.h"
#include "engine/scriptengine.h"

namespace tools {

// The script engine of a tool that evaluates formulas: the programs' math library published as "Math"
// with its members global (domain errors set the tool's evaluation-error flag), and the constants pi and e.
class ToolEngine {
  public:
    ToolEngine();
    ToolEngine(const ToolEngine&) = delete;
    ToolEngine& operator=(const ToolEngine&) = delete;

    engine::ScriptEngine& Engine() { return engine_; }
    bool& EvalErrorFlag() { return evalErrorFlag_; }

    // The value of an expression as a finite number; false on a script error, a value that is no
    // number, or an infinite or undefined result. The evaluation-error flag is left to the caller.
    bool EvaluateNumber(std::string_view expression, double& out);

  private:
    bool evalErrorFlag_ = false;
    engine::ScriptEngine engine_;
};

// Whether every name the text reads as a value is one the engine defines: pi, e, and x where
// `withX`. The engine reads any other name as an empty variable, which counts as 0, so that a typing
// slip would give a result. Names of calls are left to the evaluation, which fails on unknown ones.
bool NamesAreDefined(std::string_view text, bool withX);

}  // namespace tools
