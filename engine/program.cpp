/*
 * Renders a compiled expression's instructions as text, one line per instruction, from either the
 * fused or the unfused list. Each line starts with the operation's name from OpName. Any fused
 * operand follows after "<", then the instruction's own fields: numbers through NumberText,
 * variables by name, strings in quotes, and builtin and member calls with their argument counts.
 */
#include "engine/program.h"

#include "engine/numbertext.h"

namespace engine {

namespace {

// Gives the lower-case name of each operation; a value outside the enum prints "?".
const char* OpName(Op op) {
    switch (op) {
        case Op::kNumber:
            return "number";
        case Op::kBoolean:
            return "boolean";
        case Op::kEmpty:
            return "empty";
        case Op::kString:
            return "string";
        case Op::kVariable:
            return "variable";
        case Op::kNegate:
            return "negate";
        case Op::kAdd:
            return "add";
        case Op::kSubtract:
            return "subtract";
        case Op::kMultiply:
            return "multiply";
        case Op::kDivide:
            return "divide";
        case Op::kIntDivide:
            return "intdivide";
        case Op::kPower:
            return "power";
        case Op::kSquare:
            return "square";
        case Op::kConcat:
            return "concat";
        case Op::kEqual:
            return "equal";
        case Op::kNotEqual:
            return "notequal";
        case Op::kLess:
            return "less";
        case Op::kLessEqual:
            return "lessequal";
        case Op::kGreater:
            return "greater";
        case Op::kGreaterEqual:
            return "greaterequal";
        case Op::kAnd:
            return "and";
        case Op::kBuiltin:
            return "builtin";
        case Op::kMember:
            return "member";
        case Op::kFail:
            return "fail";
        case Op::kCube:
            return "cube";
        case Op::kSin:
            return "sin";
        case Op::kCos:
            return "cos";
        case Op::kAtn:
            return "atn";
        case Op::kAbs:
            return "abs";
        case Op::kSgn:
            return "sgn";
        case Op::kInt:
            return "int";
        case Op::kFix:
            return "fix";
        case Op::kDirect:
            return "direct";
        case Op::kAddK:
            return "addk";
        case Op::kAddV:
            return "addv";
        case Op::kSubtractK:
            return "subtractk";
        case Op::kSubtractV:
            return "subtractv";
        case Op::kMultiplyK:
            return "multiplyk";
        case Op::kMultiplyV:
            return "multiplyv";
        case Op::kDivideK:
            return "dividek";
        case Op::kDivideV:
            return "dividev";
        case Op::kConstantSubtractV:
            return "constantsubtractv";
        case Op::kConstantDivideV:
            return "constantdividev";
        case Op::kSquareTimes:
            return "squaretimes";
        case Op::kCubeTimes:
            return "cubetimes";
        case Op::kEnd:
            return "end";
    }
    return "?";
}

}  // namespace

std::string CompiledExpression::Dump(bool fused) const {
    // A variable without a recorded name prints as its index number.
    const auto variable = [this](std::int32_t index) {
        const auto name = variableNames_.find(index);
        return name != variableNames_.end() ? name->second : std::to_string(index);
    };
    std::string out;
    for (const Instruction& in : fused ? fastCode_ : code_) {
        out += OpName(in.op);
        // These two operations carry a constant in the instruction itself, printed right after the
        // name.
        if (in.op == Op::kConstantSubtractV || in.op == Op::kConstantDivideV)
            out += " " + NumberText(in.constant);
        // A fused operand follows "<", as its constant or as its variable's name.
        if (in.operand == Operand::kConstant) out += " <" + NumberText(in.constant);
        if (in.operand == Operand::kVariable) out += " <" + variable(in.operandIndex);
        switch (in.op) {
            case Op::kNumber:
            case Op::kBoolean:
                out += " " + NumberText(in.number);
                break;
            case Op::kString:
                // The string is taken from texts_ at the instruction's index and printed between
                // quotes.
                out += " \"" + texts_[static_cast<std::size_t>(in.index)] + "\"";
                break;
            case Op::kVariable:
                out += " " + variable(in.index);
                break;
            case Op::kSquareTimes:
            case Op::kCubeTimes:
                out += " " + NumberText(in.number);
                break;
            case Op::kBuiltin:
                // Calls print index/argument count, as in "builtin 3/2"; member calls put the
                // object number first, as in "member 1.4/2".
                out += " " + std::to_string(in.index) + "/" + std::to_string(in.count);
                break;
            case Op::kMember:
                out += " " + std::to_string(in.object) + "." + std::to_string(in.index) + "/" +
                       std::to_string(in.count);
                break;
            case Op::kFail:
                out += " " + std::to_string(in.index);
                break;
            default:
                break;
        }
        out += "\n";
    }
    return out;
}

}  // namespace engine
