#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "engine/lexer.h"
#include "engine/program.h"
#include "engine/scripterror.h"
#include "engine/symboltable.h"

namespace engine {

// Compiles one expression into a program for the stack machine, binding names against an engine's
// symbols: a call goes to a global member of a published object first, then to a built-in; any other
// name is a variable. Calls that cannot succeed (an unknown function, a wrong number of arguments) compile
// to a run-time error, as in VBScript; only the text's form and the caps fail the compile.
class Compiler {
  public:
    static constexpr int kMaxNesting = 200;
    static constexpr std::size_t kMaxTextLength = 1 << 20;
    static constexpr int kMaxArguments = 16;
    static constexpr std::size_t kMaxObjects = 256;

    static std::shared_ptr<const CompiledExpression> Compile(std::string_view text, SymbolTable& symbols,
                                                             ScriptError& error);

  private:
    Compiler(std::string_view text, SymbolTable& symbols);

    bool Expression();
    bool Conjunction();
    bool Comparison();
    bool Concatenation();
    bool Additive();
    bool IntegerDivision();
    bool Multiplicative();
    bool Unary();
    bool Power();
    bool Primary();
    bool Name(std::string_view name);
    bool Arguments(int& count);

    // Works out which programs can run on plain doubles, and the kind of their result.
    void Analyse();
    // Builds the numeric program's fused code.
    void Fuse();
    void Advance() { token_ = lexer_.Next(); }
    bool Fail(int number);
    bool Enter();
    // Emits a binary operation whose left operand starts at leftStart and right one at rightStart.
    void EmitBinary(Op op, std::size_t leftStart, std::size_t rightStart);
    // Emits a negation of the operand starting at operandStart (a constant is negated in place).
    void EmitNegate(std::size_t operandStart);
    void Emit(Op op, int stackEffect, double number = 0.0, std::int32_t index = 0, int count = 0,
              int object = 0);

    Lexer lexer_;
    Token token_;
    SymbolTable& symbols_;
    std::shared_ptr<CompiledExpression> program_;
    int depth_ = 0;
    int nesting_ = 0;
    int error_ = 0;
};

}  // namespace engine
