/*
 * Evaluates a compiled expression's fused instruction list on plain doubles. ExecuteNumeric
 * chooses the value stack and hands it to RunNumeric: a 64-slot local array, or a heap vector for
 * a deeper program. RunNumeric dispatches each instruction, keeping the topmost value in the local
 * `top`. Member calls, error reporting and result typing sit in separate non-inlined functions.
 * After each instruction whose case breaks out of the switch, a nonzero error number or a
 * non-finite top stops the run. kEnd stores the result and, when asked, its type.
 */
#include "engine/numericmachine.h"

#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/builtins.h"
#include "engine/operations.h"
#include "engine/rounding.h"

namespace engine {

namespace {

// Programs whose StackDepth is at most this many slots run on a local array; deeper ones get a
// heap vector sized to StackDepth.
constexpr int kInlineStack = 64;

// Basic's And on two numbers: both rounded to 32-bit integers.
int NumericAnd(double a, double b, double& out) {
    std::int32_t left = 0;
    std::int32_t right = 0;
    // ToLong failing on either operand gives kOverflow and leaves `out` unwritten. Example: 6 And
    // 3 is 2, and with Basic's true, -1 And 5 is 5.
    if (!ToLong(a, left) || !ToLong(b, right)) return kOverflow;
    out = static_cast<double>(left & right);
    return 0;
}

// A member call of the numeric code, kept out of the machine's loop. Returns 0 or the error's number.
[[gnu::noinline]] int CallMemberNumeric(const CompiledExpression& program, const Instruction& in,
                                        SymbolTable& symbols, const double* args, Value::Type& type,
                                        double& result, ScriptError* error) {
    // An earlier call may have reset the engine and with it the objects.
    if (symbols.generation != program.Generation()) return kTypeMismatch;
    // The object is indexed by the instruction's object number only after the generation check has
    // passed.
    ScriptObject& object = *symbols.objects[in.object].object;
    ScriptError memberError;
    // The arguments arrive as a span of in.count doubles starting at `args`; on success `error` is
    // left as it was.
    if (object.CallNumeric(in.index, std::span<const double>(args, in.count), type, result, memberError))
        return 0;
    // A failure that reports no error number is treated as a type mismatch, without details.
    if (memberError.number == 0) return kTypeMismatch;
    const int failure = memberError.number;
    // The member's details are moved into `error` before returning; ReportFailure then finds the
    // same number there and keeps them.
    if (error != nullptr) *error = std::move(memberError);
    return failure;
}

// Fills `error` with the generic error for `failure` unless it already holds that number, which
// preserves details a member call stored; does nothing without an `error`.
[[gnu::noinline]] void ReportFailure(int failure, ScriptError* error) {
    if (error != nullptr && error->number != failure) *error = ScriptError::Of(failure);
}

// The type of the numeric code's result.
[[gnu::noinline]] Value::Type ResultType(const CompiledExpression& program, const Value* variables,
                                         Value::Type memberType) {
    // kVariable takes the current kind of the variable named by the last instruction of the
    // unfused Code(). kMember reports Empty only when the last member call returned Empty, and
    // Number otherwise.
    switch (program.Result()) {
        case ResultKind::kBoolean:
            return Value::Type::Boolean;
        case ResultKind::kEmpty:
            return Value::Type::Empty;
        case ResultKind::kVariable:
            return variables[program.Code().back().index].Kind();
        case ResultKind::kMember:
            return memberType == Value::Type::Empty ? Value::Type::Empty : Value::Type::Number;
        default:
            return Value::Type::Number;
    }
}

// The numeric machine keeps the top value in a local, the accumulator, and the values below it on the
// stack; an instruction with a fused operand takes that operand without going through memory.
[[gnu::always_inline]] inline int RunNumeric(const CompiledExpression& program, SymbolTable& symbols,
                                             double* stack, double& result, Value::Type* type,
                                             ScriptError* error) {
    // The first push writes the initial 0.0 of `top` into stack[0], so the stack holds one slot
    // more than the values logically below the top.
    double* below = stack;  // one past the values below the top
    double top = 0.0;
    // Cached pointer into the symbol values; it is re-read after each member call.
    const Value* variables = symbols.Values().data();
    // Type of the last member call's result, read at kEnd when the program's result kind is
    // kMember.
    Value::Type memberType = Value::Type::Number;
    int failure = 0;
    // Spills the current top onto the stack and makes `value` the new top; the stack grows by one
    // slot.
    const auto push = [&](double value) {
        *below++ = top;
        top = value;
    };
    const auto operand = [&](const Instruction* in) {
        // The fused operand is either the instruction's constant or the raw double of the indexed
        // variable.
        return in->operand == Operand::kConstant ? in->constant : variables[in->operandIndex].Raw();
    };
    // A unary operation or call first pushes its fused operand.
    const auto takeOperand = [&](const Instruction* in) {
        if (in->operand != Operand::kNone) push(operand(in));
    };
    // Zero divided by zero gives kOverflow and any other zero divisor gives kDivisionByZero,
    // matching operations::Divide; `top` is then left unchanged.
    const auto divide = [&](double divisor) -> int {
        if (divisor == 0.0) [[unlikely]]
            return top == 0.0 ? kOverflow : kDivisionByZero;
        top /= divisor;
        return 0;
    };
    // The right side of a binary operation: its fused operand, or the top, the left side becoming the top.
    const auto right = [&](const Instruction* in) {
        // Example for an unfused a-b: the stack holds a and `top` holds b. right returns b and
        // pops a into `top`, which the caller then combines with b.
        if (in->operand != Operand::kNone) return operand(in);
        const double value = top;
        top = *--below;
        return value;
    };
    // The loop has no bound and leaves only through kEnd or a failure, so the fused code must end
    // with kEnd.
    for (const Instruction* in = program.FastCode().data();; ++in) {
        switch (in->op) {
            // Cases ending in continue (loads, negation, comparisons, the one-argument functions
            // and direct calls) skip the finiteness and failure check after the switch. Cases
            // ending in break go through it.
            case Op::kNumber:
            case Op::kBoolean:
                push(in->number);
                continue;
            case Op::kEmpty:
                // Empty reads as 0.
                push(0.0);
                continue;
            case Op::kVariable:
                push(variables[in->index].Raw());
                continue;
            case Op::kNegate:
                takeOperand(in);
                top = -top;
                continue;
            case Op::kSquare:
                takeOperand(in);
                top *= top;
                break;
            case Op::kCube:
                takeOperand(in);
                top *= top * top;
                break;
            case Op::kSquareTimes:
                takeOperand(in);
                // Squares, cubes and their scaled forms use only multiplications; for example,
                // kSquareTimes on 3 with number 2 gives 3*3*2 = 18.
                top = top * top * in->number;
                break;
            case Op::kCubeTimes:
                takeOperand(in);
                top = top * top * top * in->number;
                break;
            case Op::kEnd:
                result = top;
                // The type is computed only when the caller asks for it.
                if (type != nullptr) *type = ResultType(program, variables, memberType);
                return 0;
            // The K and V forms apply a fused constant or variable straight to the top, without
            // touching the stack.
            case Op::kAddK:
                top += in->constant;
                break;
            case Op::kAddV:
                top += variables[in->operandIndex].Raw();
                break;
            case Op::kSubtractK:
                top -= in->constant;
                break;
            case Op::kSubtractV:
                top -= variables[in->operandIndex].Raw();
                break;
            case Op::kMultiplyK:
                top *= in->constant;
                break;
            case Op::kMultiplyV:
                top *= variables[in->operandIndex].Raw();
                break;
            case Op::kDivideK:
                failure = divide(in->constant);
                break;
            case Op::kDivideV:
                failure = divide(variables[in->operandIndex].Raw());
                break;
            case Op::kConstantSubtractV:
                // Computes constant minus variable: the constant becomes a new top above the
                // previous one, so K=10 and V=3 leave 7 on top.
                push(in->constant);
                top -= variables[in->operandIndex].Raw();
                break;
            case Op::kConstantDivideV:
                // Computes constant divided by variable in the same way, with divide's rules for a
                // zero divisor.
                push(in->constant);
                failure = divide(variables[in->operandIndex].Raw());
                break;
            case Op::kAdd:
                top += right(in);
                break;
            case Op::kSubtract:
                top -= right(in);
                break;
            case Op::kMultiply:
                top *= right(in);
                break;
            case Op::kDivide: {
                const double divisor = right(in);
                failure = divide(divisor);
                break;
            }
            case Op::kIntDivide: {
                const double divisor = right(in);
                double quotient = 0.0;
                failure = operations::IntDivide(top, divisor, quotient);
                top = quotient;
                break;
            }
            case Op::kPower: {
                const double exponent = right(in);
                double power = 0.0;
                // Power fails with kInvalidProcedureCall for a negative base with a fractional
                // exponent, and for zero to a negative power.
                failure = operations::Power(top, exponent, power);
                top = power;
                break;
            }
            case Op::kEqual: {
                const double b = right(in);
                // Comparisons yield Basic's truth values, -1 for true and 0 for false; a NaN
                // operand makes each comparison false except <>.
                top = top == b ? -1.0 : 0.0;
                continue;
            }
            case Op::kNotEqual: {
                const double b = right(in);
                top = top != b ? -1.0 : 0.0;
                continue;
            }
            case Op::kLess: {
                const double b = right(in);
                top = top < b ? -1.0 : 0.0;
                continue;
            }
            case Op::kLessEqual: {
                const double b = right(in);
                top = top <= b ? -1.0 : 0.0;
                continue;
            }
            case Op::kGreater: {
                const double b = right(in);
                top = top > b ? -1.0 : 0.0;
                continue;
            }
            case Op::kGreaterEqual: {
                const double b = right(in);
                top = top >= b ? -1.0 : 0.0;
                continue;
            }
            case Op::kAnd: {
                const double b = right(in);
                double both = 0.0;
                // Both sides are rounded to 32-bit integers, so And of two comparison results (-1
                // or 0) works as a logical and.
                failure = NumericAnd(top, b, both);
                top = both;
                break;
            }
            case Op::kSin:
                takeOperand(in);
                top = std::sin(top);
                continue;
            case Op::kCos:
                takeOperand(in);
                top = std::cos(top);
                continue;
            case Op::kAtn:
                takeOperand(in);
                top = std::atan(top);
                continue;
            case Op::kAbs:
                takeOperand(in);
                top = std::fabs(top);
                continue;
            case Op::kSgn:
                takeOperand(in);
                // A NaN top gives 0.
                top = top > 0.0 ? 1.0 : (top < 0.0 ? -1.0 : 0.0);
                continue;
            case Op::kInt:
                takeOperand(in);
                // Int rounds down and Fix rounds toward zero: Int(-2.5) is -3, while Fix(-2.5) is
                // -2.
                top = std::floor(top);
                continue;
            case Op::kFix:
                takeOperand(in);
                top = std::trunc(top);
                continue;
            case Op::kDirect: {
                takeOperand(in);
                const CompiledExpression::Direct& direct =
                    program.Directs()[static_cast<std::size_t>(in->index)];
                // The instruction's index selects the function and its bound object from the
                // program's Directs table; the single argument is the top.
                top = direct.function(*direct.object, top);
                continue;
            }
            case Op::kBuiltin: {
                // The arguments go to the stack, so that they lie side by side.
                takeOperand(in);
                *below++ = top;
                // The top is spilled so that all in.count arguments, the last included, lie side
                // by side; below then drops back to the first argument. Example with arguments a
                // and b: the stack ends a, b and below points at a. Afterwards the result is the
                // top and the value that was under a is again just below it.
                below -= in->count;
                double value = 0.0;
                failure =
                    CallBuiltin(static_cast<Builtin>(in->index), below, in->count, symbols.random, value);
                top = value;
                break;
            }
            case Op::kMember: {
                takeOperand(in);
                *below++ = top;
                below -= in->count;
                double value = 0.0;
                // Uses the same argument layout as kBuiltin; the call also sets memberType for
                // ResultType.
                failure = CallMemberNumeric(program, *in, symbols, below, memberType, value, error);
                top = value;
                variables = symbols.Values().data();  // the call may have run statements on this engine
                break;
            }
            case Op::kFail:
                // Raises the error number stored in the instruction's index when this instruction
                // is reached.
                failure = in->index;
                break;
            case Op::kString:
            case Op::kConcat:
                failure = kTypeMismatch;  // never in a numeric program
                break;
        }
        // Any infinite or undefined result is an overflow.
        if (failure == 0 && !std::isfinite(top)) [[unlikely]]
            failure = kOverflow;
        // Any nonzero failure ends the run at once; `result` and `type` are then left unwritten.
        if (failure != 0) [[unlikely]] {
            ReportFailure(failure, error);
            return failure;
        }
    }
}

[[gnu::noinline]] int RunOnHeap(const CompiledExpression& program, SymbolTable& symbols, double& result,
                                Value::Type* type, ScriptError* error) {
    // The heap stack has exactly StackDepth slots, the same count the inline path compares against
    // kInlineStack.
    std::vector<double> stack(static_cast<std::size_t>(program.StackDepth()));
    return RunNumeric(program, symbols, stack.data(), result, type, error);
}

}  // namespace

int ExecuteNumeric(const CompiledExpression& program, SymbolTable& symbols, double& result, Value::Type* type,
                   ScriptError* error) {
    // Deeper programs take the heap path, which is kept in its own non-inlined function so that
    // this path's frame holds only the fixed array.
    if (program.StackDepth() > kInlineStack) [[unlikely]]
        return RunOnHeap(program, symbols, result, type, error);
    double stack[kInlineStack];  // NOLINT: left uninitialised on purpose, every slot is written first
    return RunNumeric(program, symbols, stack, result, type, error);
}

}  // namespace engine
