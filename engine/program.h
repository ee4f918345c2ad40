#pragma once

#include <cstdint>
#include <map>

#include <string>
#include <vector>
#include "engine/scriptobject.h"

namespace engine {

class SymbolTable;

// One instruction of a compiled expression, for a stack machine.
enum class Op : std::uint8_t {
    kNumber,    // push `number`
    kBoolean,   // push the Boolean `number` (-1 or 0)
    kEmpty,     // push Empty
    kString,    // push the program's text `index`
    kVariable,  // push variable `index`
    kNegate,
    kAdd,
    kSubtract,
    kMultiply,
    kDivide,
    kIntDivide,
    kPower,
    kSquare,  // the top to the power 2
    kConcat,
    kEqual,
    kNotEqual,
    kLess,
    kLessEqual,
    kGreater,
    kGreaterEqual,
    kAnd,
    kBuiltin,  // built-in `index` on the top `count` values
    kMember,   // member `index` of published object `object` on the top `count` values
    kFail,     // raise run-time error `index`
    // Numeric programs only:
    kCube,         // the top to the power 3
    kSquareTimes,  // the top to the power 2, times `number`
    kCubeTimes,    // the top to the power 3, times `number`
    kSin,          // built-ins that cannot fail, on the top
    kCos,
    kAtn,
    kAbs,
    kSgn,
    kInt,
    kFix,
    kDirect,  // direct function `index` of the program on the top
    // + - * / with the right side the constant `constant` (K) or the variable `operandIndex` (V)
    kAddK,
    kAddV,
    kSubtractK,
    kSubtractV,
    kMultiplyK,
    kMultiplyV,
    kDivideK,
    kDivideV,
    kConstantSubtractV,  // push `constant` - the variable `operandIndex`
    kConstantDivideV,    // push `constant` / the variable `operandIndex`
    kEnd,                // closes the fused code
};

// Where an instruction of a numeric program finds the value it first pushes, if any: the fused form
// of a constant or variable followed by the operation that takes it.
enum class Operand : std::uint8_t { kNone, kConstant, kVariable };

struct Instruction {
    Op op = Op::kNumber;
    std::uint8_t count = 0;
    Operand operand = Operand::kNone;
    std::uint8_t object = 0;
    std::int32_t index = 0;
    double number = 0.0;
    // The value pushed first: the constant `constant` or the variable `operandIndex`.
    double constant = 0.0;
    std::int32_t operandIndex = 0;
};

// What the top of the stack holds after an instruction, as far as the compiler can tell.
enum class ResultKind : std::uint8_t { kNumber, kBoolean, kEmpty, kVariable, kMember, kText };

// A formula compiled for one engine: its instructions, texts and the stack depth they need. It stays
// valid while the engine keeps the objects it was compiled against; the engine compiles the text again
// after Reset or AddObject.
class CompiledExpression {
  public:
    const std::string& Text() const { return text_; }
    const std::vector<Instruction>& Code() const { return code_; }
    // The same program for plain doubles, with pushes fused into the operations that take them; empty
    // unless Numeric().
    const std::vector<Instruction>& FastCode() const { return fastCode_; }
    const std::vector<std::string>& Texts() const { return texts_; }
    int StackDepth() const { return stackDepth_; }
    // True when the program computes with numbers only, as long as its variables hold no text: it can
    // then run on plain doubles.
    bool Numeric() const { return numeric_; }
    ResultKind Result() const { return result_; }
    // Whether running the numeric code can call back into the engine (a member call).
    bool CallsMembers() const { return callsMembers_; }
    // A member called directly by the numeric code.
    struct Direct {
        ScriptObject* object;
        ScriptObject::DirectFunction function;
    };
    const std::vector<Direct>& Directs() const { return directs_; }
    // The variables the program reads, each once.
    const std::vector<std::int32_t>& Variables() const { return variables_; }
    // The instructions one per line, for tests and debugging; `fused` shows the numeric code, where "<"
    // marks the constant or variable an instruction takes along.
    std::string Dump(bool fused = false) const;

  private:
    friend class Compiler;

    std::string text_;
    std::vector<Instruction> code_;
    std::vector<Instruction> fastCode_;
    std::vector<Direct> directs_;
    std::vector<std::string> texts_;
    std::map<std::int32_t, std::string> variableNames_;  // for Dump
    int stackDepth_ = 0;
    bool numeric_ = true;
    bool callsMembers_ = false;
    ResultKind result_ = ResultKind::kNumber;
    std::vector<std::int32_t> variables_;
    const SymbolTable* owner_ = nullptr;
    std::uint64_t generation_ = 0;

  public:
    // The generation of its engine's symbols that the program was bound in.
    std::uint64_t Generation() const { return generation_; }
    bool BelongsTo(const SymbolTable* owner, std::uint64_t generation) const {
        return owner_ == owner && generation_ == generation;
    }
};

}  // namespace engine
