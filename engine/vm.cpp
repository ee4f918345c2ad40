/*
 * Executes compiled expression code on a stack of trivial Slots, where texts live in the caller's
 * texts vector and a slot holds only their index. Execute walks the instructions once: pushes,
 * unary and binary operators rewrite the slots in place, and a failing step stops the run with a
 * VBScript error number made into a ScriptError. Operations on numbers and Booleans take a direct
 * path, while a text operand or a concatenation goes through TextBinary for VBScript's
 * conversions. Builtin and member calls pop their arguments and leave their result in the first
 * argument's slot.
 */
#include "engine/vm.h"

#include <array>
#include <cmath>
#include <span>

#include "engine/builtins.h"
#include "engine/compiler.h"
#include "engine/numbertext.h"
#include "engine/operations.h"

namespace engine {

namespace {

using Type = Value::Type;

// Programs whose StackDepth fits in this many slots run on the C++ stack; deeper ones get a heap
// vector.
constexpr int kInlineStack = 64;

bool IsText(const Slot& slot) {
    return slot.type == Type::String;
}

Slot NumberSlot(double number) {
    return {number, 0, Type::Number};
}
Slot BooleanSlot(bool value) {
    return {value ? -1.0 : 0.0, 0, Type::Boolean};
}

// Each pushed text is appended to texts and the slot records its index, so texts only grows during
// a run and earlier indexes stay valid.
Slot TextSlot(std::string text, std::vector<std::string>& texts) {
    texts.push_back(std::move(text));
    return {0.0, static_cast<std::uint32_t>(texts.size() - 1), Type::String};
}

Slot ValueSlot(const Value& value, std::vector<std::string>& texts) {
    if (value.IsString()) return TextSlot(value.Text(), texts);
    return {value.Raw(), 0, value.Kind()};
}

bool ToNumber(const Slot& slot, const std::vector<std::string>& texts, double& out) {
    if (!IsText(slot)) {
        out = slot.number;
        return true;
    }
    return ParseNumberText(texts[slot.text], out);
}

// Returns 0 with the result in out, or a VBScript error number; any op other than the six
// arithmetic ones is a type mismatch.
int NumericBinary(Op op, double a, double b, double& out) {
    switch (op) {
        case Op::kAdd:
            return operations::Checked(a + b, out);
        case Op::kSubtract:
            return operations::Checked(a - b, out);
        case Op::kMultiply:
            return operations::Checked(a * b, out);
        case Op::kDivide:
            return operations::Divide(a, b, out);
        case Op::kIntDivide:
            return operations::IntDivide(a, b, out);
        case Op::kPower:
            return operations::Power(a, b, out);
        default:
            return kTypeMismatch;
    }
}

// order is negative, zero or positive, as a string compare gives it; kGreaterEqual is the default
// case.
bool Compare(Op op, int order) {
    switch (op) {
        case Op::kEqual:
            return order == 0;
        case Op::kNotEqual:
            return order != 0;
        case Op::kLess:
            return order < 0;
        case Op::kLessEqual:
            return order <= 0;
        case Op::kGreater:
            return order > 0;
        default:
            return order >= 0;
    }
}

bool CompareNumbers(Op op, double a, double b) {
    return Compare(op, a < b ? -1 : (a > b ? 1 : 0));
}

// Both sides are converted to 32-bit integers through ToLong, failing as overflow, then combined
// bitwise: 6 And 3 gives 2, True And True gives -1 and stays Boolean, while True And 5 gives 5 as
// a Number.
int And(const Slot& a, const Slot& b, double x, double y, Slot& out) {
    std::int32_t left = 0;
    std::int32_t right = 0;
    if (!ToLong(x, left) || !ToLong(y, right)) return kOverflow;
    const double value = static_cast<double>(left & right);
    out = {value, 0, a.type == Type::Boolean && b.type == Type::Boolean ? Type::Boolean : Type::Number};
    return 0;
}

// A binary operation where at least one side is a text, or a concatenation: VBScript's conversions.
int TextBinary(Op op, const Slot& a, const Slot& b, std::vector<std::string>& texts, Slot& out) {
    // The text form of a side: a text slot's own string, anything else converted as CStr, so 2
    // becomes "2" and Empty becomes "".
    const auto text = [&](const Slot& s) { return IsText(s) ? texts[s.text] : SlotValue(s, texts).ToText(); };
    const auto joined = [&]() -> int {
        std::string left = text(a);
        std::string right = text(b);
        // The combined length is checked before joining, so an over-long result fails as out of
        // string space without being built.
        if (left.size() + right.size() > Compiler::kMaxTextLength) return kOutOfStringSpace;
        out = TextSlot(left + right, texts);
        return 0;
    };
    if (op == Op::kConcat) return joined();
    // + joins only when both sides are texts or Empty: "1" + "2" gives "12", but "1" + 2 falls
    // through to numbers and gives 3.
    if (op == Op::kAdd && (IsText(a) || a.type == Type::Empty) && (IsText(b) || b.type == Type::Empty)) {
        return joined();
    }
    if (op >= Op::kEqual && op <= Op::kGreaterEqual) {
        if (IsText(a) && IsText(b)) {
            const int order = texts[a.text].compare(texts[b.text]);
            out = BooleanSlot(Compare(op, order));
        } else if (a.type == Type::Empty || b.type == Type::Empty) {
            const int order = text(a).compare(text(b));
            out = BooleanSlot(Compare(op, order));
        } else {
            // A number is less than any text.
            out = BooleanSlot(Compare(op, IsText(a) ? 1 : -1));
        }
        return 0;
    }
    double x = 0.0;
    double y = 0.0;
    // The remaining ops need numbers; a text that ParseNumberText rejects, as in "abc" * 2, is a
    // type mismatch.
    if (!ToNumber(a, texts, x) || !ToNumber(b, texts, y)) return kTypeMismatch;
    if (op == Op::kAnd) return And(a, b, x, y, out);
    double number = 0.0;
    if (const int failure = NumericBinary(op, x, y, number)) return failure;
    out = NumberSlot(number);
    return 0;
}

int CallMember(const CompiledExpression& program, const Instruction& in, SymbolTable& symbols, Slot* args,
               std::vector<std::string>& texts, Slot& out, ScriptError& error) {
    // An earlier call may have reset the engine and with it the objects.
    if (symbols.generation != program.Generation()) return kTypeMismatch;
    ScriptObject& object = *symbols.objects[in.object].object;
    const std::span<Slot> slots(args, in.count);
    // When no argument is a text, the doubles go straight to CallNumeric without building Values;
    // a Boolean then passes as -1 or 0 and Empty as 0.
    bool numeric = true;
    for (const Slot& slot : slots)
        numeric = numeric && !IsText(slot);
    if (numeric) {
        std::array<double, Compiler::kMaxArguments> numbers{};
        for (std::size_t i = 0; i < slots.size(); ++i)
            numbers[i] = slots[i].number;
        Type type = Type::Number;
        double number = 0.0;
        if (!object.CallNumeric(in.index, std::span<const double>(numbers.data(), slots.size()), type, number,
                                error)) {
            // An object that fails without setting an error number yields a type mismatch;
            // otherwise its own number is returned, and Execute keeps the filled error.
            return error.number != 0 ? error.number : kTypeMismatch;
        }
        // The numeric call reports only Empty or Number here; any other type it sets becomes a
        // Number.
        out = {number, 0, type == Type::Empty ? Type::Empty : Type::Number};
        return 0;
    }
    std::vector<Value> values;
    for (const Slot& slot : slots)
        values.push_back(SlotValue(slot, texts));
    Value result;
    if (!object.CallMember(in.index, values, result, error))
        return error.number != 0 ? error.number : kTypeMismatch;
    out = ValueSlot(result, texts);
    return 0;
}

int CallBuiltinOn(const Instruction& in, SymbolTable& symbols, const Slot* args,
                  const std::vector<std::string>& texts, Slot& out) {
    double x = 0.0;
    // Only the first argument is converted; with no arguments x stays 0. The result is always a
    // Number.
    if (in.count > 0 && !ToNumber(args[0], texts, x)) return kTypeMismatch;
    double number = 0.0;
    if (const int failure =
            CallBuiltin(static_cast<Builtin>(in.index), &x, in.count, symbols.random, number)) {
        return failure;
    }
    out = NumberSlot(number);
    return 0;
}

}  // namespace

Value SlotValue(const Slot& slot, const std::vector<std::string>& texts) {
    switch (slot.type) {
        case Type::Empty:
            return {};
        case Type::Boolean:
            return Value::Boolean(slot.number != 0.0);
        case Type::Number:
            return Value::Number(slot.number);
        case Type::String:
            break;
    }
    return Value::String(texts[slot.text]);
}

bool Execute(const CompiledExpression& program, SymbolTable& symbols, Slot& result,
             std::vector<std::string>& texts, ScriptError& error) {
    Slot inlineStack[kInlineStack];  // NOLINT: left uninitialised on purpose, every slot is written first
    std::vector<Slot> heapStack;
    Slot* stack = inlineStack;
    // The heap stack is sized to StackDepth and pushes are not bounds-checked, so that depth must
    // cover the deepest point of the code.
    if (program.StackDepth() > kInlineStack) {
        heapStack.resize(static_cast<std::size_t>(program.StackDepth()));
        stack = heapStack.data();
    }
    Slot* top = stack;  // one past the top value
    int failure = 0;
    for (const Instruction& in : program.Code()) {
        switch (in.op) {
            case Op::kNumber:
                *top++ = NumberSlot(in.number);
                break;
            case Op::kBoolean:
                *top++ = {in.number, 0, Type::Boolean};
                break;
            case Op::kEmpty:
                *top++ = {0.0, 0, Type::Empty};
                break;
            case Op::kString:
                *top++ = TextSlot(program.Texts()[static_cast<std::size_t>(in.index)], texts);
                break;
            case Op::kVariable: {
                const Value& value = symbols.Values()[static_cast<std::size_t>(in.index)];
                // Variables are read at push time; a text variable is copied into texts like a
                // literal.
                if (value.IsString()) [[unlikely]] {
                    *top++ = TextSlot(value.Text(), texts);
                } else {
                    *top++ = {value.Raw(), 0, value.Kind()};
                }
                break;
            }
            case Op::kNegate: {
                Slot& a = top[-1];
                if (IsText(a)) [[unlikely]] {
                    double x = 0.0;
                    // -"5" gives -5; a text that is no number stops the run with a type mismatch
                    // before the slot is changed.
                    if (!ToNumber(a, texts, x)) {
                        failure = kTypeMismatch;
                        break;
                    }
                    a.number = x;
                }
                a = NumberSlot(-a.number);
                break;
            }
            case Op::kSquare: {
                Slot& a = top[-1];
                if (IsText(a)) [[unlikely]] {
                    // A text operand is squared through TextBinary as text ^ 2, so "3" gets the
                    // same conversion and checks as a power.
                    failure = TextBinary(Op::kPower, a, NumberSlot(2.0), texts, a);
                    break;
                }
                failure = operations::Checked(a.number * a.number, a.number);
                a.type = Type::Number;
                break;
            }
            case Op::kAdd:
            case Op::kSubtract:
            case Op::kMultiply:
            case Op::kDivide:
            case Op::kIntDivide:
            case Op::kPower:
            case Op::kEqual:
            case Op::kNotEqual:
            case Op::kLess:
            case Op::kLessEqual:
            case Op::kGreater:
            case Op::kGreaterEqual: {
                Slot& a = top[-2];
                const Slot& b = top[-1];
                // Popping b first leaves a as the result slot; b's slot, now above top, is still
                // read below, and nothing overwrites it before the operation.
                --top;
                if (IsText(a) || IsText(b)) [[unlikely]] {
                    failure = TextBinary(in.op, a, b, texts, a);
                } else if (in.op >= Op::kEqual && in.op <= Op::kGreaterEqual) {
                    a = BooleanSlot(CompareNumbers(in.op, a.number, b.number));
                } else {
                    failure = NumericBinary(in.op, a.number, b.number, a.number);
                    a.type = Type::Number;
                }
                break;
            }
            case Op::kConcat: {
                --top;
                // Concatenation always goes through TextBinary, whatever the operand types, so 1 &
                // 2 gives "12".
                failure = TextBinary(in.op, top[-1], top[0], texts, top[-1]);
                break;
            }
            case Op::kAnd: {
                Slot& a = top[-2];
                const Slot& b = top[-1];
                --top;
                failure = IsText(a) || IsText(b) ? TextBinary(in.op, a, b, texts, a)
                                                 : And(a, b, a.number, b.number, a);
                break;
            }
            case Op::kBuiltin: {
                // The arguments occupy the top in.count slots; the result overwrites the first of
                // them and top ends one past it, so a call with no arguments pushes one slot.
                top -= in.count;
                failure = CallBuiltinOn(in, symbols, top, texts, *top);
                ++top;
                break;
            }
            case Op::kMember: {
                top -= in.count;
                failure = CallMember(program, in, symbols, top, texts, *top, error);
                ++top;
                break;
            }
            case Op::kFail:
                failure = in.index;
                break;
            default:
                failure = kTypeMismatch;  // the instructions of fused numeric code only
                break;
        }
        if (failure != 0) [[unlikely]] {
            // An error already filled with the same number, as by a failing member call, is kept
            // with its details; otherwise one is made from the number.
            if (error.number != failure) error = ScriptError::Of(failure);
            return false;
        }
    }
    // The result is the last value left on the stack.
    result = top[-1];
    return true;
}

}  // namespace engine
