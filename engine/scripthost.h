#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/mathfunctions.h"
#include "engine/scriptengine.h"

namespace engine {

// What RunThis returns when its formula failed with the value 0.
inline constexpr double kScriptErrorSentinel = 987654321.020507;

// One numbered script slot: a formula compiled once with the parameters X, Y and T, run natively as the
// generated functions RunThis and RunThis1. Holders (the root finder) keep it alive for a whole scan even
// when the slot is loaded again meanwhile.
class ScriptSlot {
  public:
    // Publishes the library with the given members.
    explicit ScriptSlot(std::string_view eq,
                        MathFunctions::MemberSet members = MathFunctions::MemberSet::Library,
                        std::vector<MathFunctions::ExtraMember> extra = {});

    // The formula's value; kScriptErrorSentinel when it failed and its value was 0. Remembers the failure
    // until the next run. False from `Loaded` (a text that does not compile): 0 with `error` filled.
    double RunThis(double X, double Y, double T, ScriptError* error = nullptr);
    // The formula's value, 0 when it failed.
    double RunThis1(double X, double Y, double T, ScriptError* error = nullptr);

    bool Loaded() const { return program_ != nullptr; }
    // The formula text the slot was loaded with.
    const std::string& Tag() const { return tag_; }
    // Whether the last RunThis failed.
    bool LastScriptError() const { return lastScriptError_; }
    ScriptEngine& Engine() { return engine_; }

  private:
    bool Run(double X, double Y, double T, double& value, ScriptError* error);

    std::string tag_;
    ScriptEngine engine_;
    int x_ = 0;  // the indexes of X, Y and T in engine_
    int y_ = 0;
    int t_ = 0;
    std::shared_ptr<const CompiledExpression> program_;
    bool lastScriptError_ = false;
};

// The script host: the engine SC for formulas evaluated at a variable value, five numbered slots, the
// evaluation-error flag and the solver's MathFunctions. Each graph widget, tool and 3D view owns one (or
// is handed one), with its own copy of the library.
class SCForm {
  public:
    static constexpr int kSlotCount = 5;

    // Sets SC up: "Math" with the given members global, pi and e. Every slot publishes the same members.
    explicit SCForm(MathFunctions::MemberSet members = MathFunctions::MemberSet::Library,
                    std::vector<MathFunctions::ExtraMember> extra = {});

    ScriptEngine& SC() { return sc_; }
    // Loads formula eq into slot index (0 to 4); nullptr for another index.
    std::shared_ptr<ScriptSlot> Init(std::string_view eq, std::uint8_t index);
    std::shared_ptr<ScriptSlot> Slot(std::uint8_t index) const;

    // Runs slot's RunThis (mode 0) or RunThis1 and, when that gives 0, RunThis; the failure value becomes
    // 0 with SolverMath().Error set. A slot that is empty, out of range or failed to compile: 0 and `error`.
    double RunScript(double X, double Y, double T, std::uint8_t slot, int mode = 0,
                     ScriptError* error = nullptr);

    // A formula at one value of one variable: clears the flag, assigns the value (through its text) on SC
    // and evaluates. A failure gives 0 with the flag set; the variable keeps its value.
    double EvaluateAt(std::string_view formula, std::string_view variable, double value);
    // A formula without variables; 0 for an unusable text.
    double EvaluateConstant(std::string_view text);

    bool& EvalErrorFlag() { return evalErrorFlag_; }
    MathFunctions& SolverMath() { return solverMath_; }

  private:
    MathFunctions::MemberSet members_;
    std::vector<MathFunctions::ExtraMember> extra_;
    bool evalErrorFlag_ = false;
    ScriptEngine sc_;
    std::array<std::shared_ptr<ScriptSlot>, kSlotCount> slots_;
    MathFunctions solverMath_;
    std::string lastVariable_;
    int lastVariableIndex_ = -1;
    // The formula EvaluateAt had last, compiled: a curve evaluates one formula many times in a row.
    std::string lastFormula_;
    std::shared_ptr<const CompiledExpression> lastProgram_;
    bool evaluating_ = false;
};

}  // namespace engine
