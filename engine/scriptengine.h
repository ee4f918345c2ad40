#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scripterror.h"
#include "engine/scriptobject.h"
#include "engine/symboltable.h"
#include "engine/value.h"

namespace engine {

class CompiledExpression;
class CompileCache;

// The VBScript-subset interpreter. Names are case-insensitive; undeclared names are global variables that
// read as Empty until assigned and keep their value until Reset. Objects added with membersGlobal make
// their members callable by bare name, before the built-ins (sin cos tan atn exp log sqr abs sgn int fix
// rnd). Formulas are compiled once and kept in a bounded cache by their text. Past the caps on bracket
// nesting and text length (Compiler) and on re-entry (kMaxCallDepth) evaluation fails with "Out of stack
// space" instead of running out of stack.
class ScriptEngine {
  public:
    // Most re-entrant evaluations (a published object calling back into the same engine).
    static constexpr int kMaxCallDepth = 32;

    ScriptEngine();
    ~ScriptEngine();
    ScriptEngine(const ScriptEngine&) = delete;
    ScriptEngine& operator=(const ScriptEngine&) = delete;

    // Forgets every variable value and every added object.
    void Reset();
    void AddObject(std::string_view name, std::shared_ptr<ScriptObject> object, bool membersGlobal);

    // Runs exactly one statement "name = expression" ("=" inside the expression compares).
    bool ExecuteStatement(std::string_view statement, ScriptError* error = nullptr);
    // Evaluates exactly one expression.
    bool Eval(std::string_view expression, Value& out, ScriptError* error = nullptr);

    // Compiles an expression once (cached by its text); nullptr with `error` on a compile error.
    std::shared_ptr<const CompiledExpression> Compile(std::string_view expression,
                                                      ScriptError* error = nullptr);
    // Whether a compiled expression is bound to this engine as it stands (else Evaluate compiles it again).
    bool IsCurrent(const CompiledExpression& program) const;
    // Evaluates a compiled expression; false with `error` on a run-time error.
    bool Evaluate(const CompiledExpression& program, Value& out, ScriptError* error = nullptr);
    // Evaluates to a double (Empty 0, Booleans -1/0); false with `error` on a run-time error or a text value
    // that is no number.
    bool EvaluateNumber(const CompiledExpression& program, double& out, ScriptError* error = nullptr);

    void SetVariable(std::string_view name, const Value& value);
    void SetNumber(std::string_view name, double value);
    // The variable's value, Empty when it was never assigned.
    Value GetVariable(std::string_view name) const;
    // A variable's lasting index in this engine (kept across Reset), for assigning in a loop.
    int VariableIndex(std::string_view name);
    void SetNumberAt(int index, double value) { symbols_->AssignNumber(index, value); }

    // Seeds the generator behind rnd, so that a run repeats.
    void SeedRandom(std::uint32_t seed);

  private:
    bool IsBoundName(std::string_view name) const;
    bool Run(const CompiledExpression& program, Value* value, double* number, ScriptError* error);

    std::unique_ptr<SymbolTable> symbols_;
    std::unique_ptr<CompileCache> cache_;
    int depth_ = 0;
};

}  // namespace engine
