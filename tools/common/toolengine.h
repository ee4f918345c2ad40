#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/formulareader.h"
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

// The first name of a normalised formula that nothing gives a value to or computes: every name
// read as a value must be pi, e, or x where `withX`, every call one of the programs' functions or
// of `calls` (a tool's own). The engine would read any other name as an empty variable, worth 0,
// so that a typing slip would give a result.
std::optional<engine::UnreadName> UnreadNameOf(std::string_view text, bool withX,
                                               std::span<const std::string_view> calls = {});

// Whether no name of the text is unread (above).
bool NamesAreDefined(std::string_view text, bool withX);

// The refusal of a formula, with the name that could not be read where there is one:
// "The formula could not be read: unknown name \"a\"."
std::string UnreadableText(std::string_view refusal, const std::optional<engine::UnreadName>& unread);

}  // namespace tools
