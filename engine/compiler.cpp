/*
 * Compiles an expression text into stack code for a CompiledExpression by recursive descent, then
 * annotates the code and, where it can, rewrites it for a faster numeric path. Compile drives the
 * work: Advance loads the first token, Expression must consume the whole text, and the first error
 * recorded by Fail ends with no program. The parse levels, from Conjunction (loosest) down to
 * Primary, emit instructions through Emit, which tracks the running stack depth and its maximum.
 * Analyse then replays the code over a stack of result kinds to find the result type and the
 * variables used, and to decide whether the program stays numeric. Only a numeric program goes
 * through Fuse, which writes fastCode_ by merging pushed constants and variables, and common
 * patterns, into single instructions.
 */
#include "engine/compiler.h"

#include <algorithm>
#include <vector>

#include "engine/builtins.h"
#include "engine/textcase.h"

namespace engine {

namespace {

// Name handles true, false and empty before calling this, so in practice only "and" is rejected
// here.
bool IsKeyword(std::string_view name) {
    return EqualsIgnoreCase(name, "and") || EqualsIgnoreCase(name, "true") ||
           EqualsIgnoreCase(name, "false") || EqualsIgnoreCase(name, "empty");
}

// The numeric code's own instruction for a built-in that cannot fail.
Op Specialised(Builtin builtin) {
    // Tan, exp, log, sqr and rnd are not mapped and stay general built-in calls.
    switch (builtin) {
        case Builtin::kSin:
            return Op::kSin;
        case Builtin::kCos:
            return Op::kCos;
        case Builtin::kAtn:
            return Op::kAtn;
        case Builtin::kAbs:
            return Op::kAbs;
        case Builtin::kSgn:
            return Op::kSgn;
        case Builtin::kInt:
            return Op::kInt;
        case Builtin::kFix:
            return Op::kFix;
        default:
            return Op::kBuiltin;
    }
}

// The arithmetic instruction that takes its right side from a fused constant or variable directly.
Op WithOperand(Op op, Operand operand) {
    // Only the four arithmetic operations have K and V forms. Any other op keeps its code, while
    // its operand field still records what Fuse merged into it.
    if (operand == Operand::kNone) return op;
    const bool constant = operand == Operand::kConstant;
    switch (op) {
        case Op::kAdd:
            return constant ? Op::kAddK : Op::kAddV;
        case Op::kSubtract:
            return constant ? Op::kSubtractK : Op::kSubtractV;
        case Op::kMultiply:
            return constant ? Op::kMultiplyK : Op::kMultiplyV;
        case Op::kDivide:
            return constant ? Op::kDivideK : Op::kDivideV;
        default:
            return op;
    }
}

// Leaves the nesting level entered by Compiler::Enter when the parse of that level ends.
class NestingGuard {
  public:
    // Constructed right after a successful Enter, so every way out of that level, early false
    // returns included, lowers the count again.
    explicit NestingGuard(int& nesting) : nesting_(nesting) {}
    ~NestingGuard() { --nesting_; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;

  private:
    int& nesting_;
};

}  // namespace

// The program is stamped with its text, the symbol table it was compiled against, and that table's
// generation at this moment.
Compiler::Compiler(std::string_view text, SymbolTable& symbols)
    : lexer_(text), symbols_(symbols), program_(std::make_shared<CompiledExpression>()) {
    program_->text_ = std::string(text);
    program_->owner_ = &symbols;
    program_->generation_ = symbols.generation;
}

std::shared_ptr<const CompiledExpression> Compiler::Compile(std::string_view text, SymbolTable& symbols,
                                                            ScriptError& error) {
    // Over-long texts are refused before parsing, with the same error as nesting that is too deep.
    if (text.size() > kMaxTextLength) {
        error = ScriptError::Of(kOutOfStackSpace);
        return nullptr;
    }
    Compiler compiler(text, symbols);
    compiler.Advance();
    // Input left over after a complete expression, as in "1 2", is a syntax error.
    if (compiler.Expression() && compiler.token_.kind != TokenKind::kEnd) {
        compiler.Fail(kSyntaxError);
    }
    if (compiler.error_ != 0) {
        error = ScriptError::Of(compiler.error_);
        return nullptr;
    }
    compiler.Analyse();
    // A program that is not numeric gets no fastCode_ and keeps only code_.
    if (compiler.program_->numeric_) compiler.Fuse();
    return compiler.program_;
}

// Only the first error is kept. Returning false lets callers write return Fail(...).
bool Compiler::Fail(int number) {
    if (error_ == 0) error_ = number;
    return false;
}

bool Compiler::Enter() {
    // The count rises even when the limit is exceeded. The compile then fails as a whole.
    if (++nesting_ > kMaxNesting) return Fail(kOutOfStackSpace);
    return true;
}

// stackEffect is +1 for a push, -1 for a binary operation and 1 - count for a call with count
// arguments. Count and object are stored in 8 bits.
void Compiler::Emit(Op op, int stackEffect, double number, std::int32_t index, int count, int object) {
    program_->code_.push_back({op, static_cast<std::uint8_t>(count), Operand::kNone,
                               static_cast<std::uint8_t>(object), index, number, 0.0, 0});
    depth_ += stackEffect;
    // stackDepth_ keeps the highest depth reached. "1+2*3" reaches 3 before the multiply brings it
    // back to 2.
    if (depth_ > program_->stackDepth_) program_->stackDepth_ = depth_;
}

// The kinds vector mirrors the run-time stack. pop removes count entries and returns the deepest
// one removed, which is the top entry when count is 1.
void Compiler::Analyse() {
    std::vector<ResultKind> kinds;
    const auto pop = [&kinds](int count) {
        ResultKind last = ResultKind::kNumber;
        for (int i = 0; i < count; ++i) {
            last = kinds.back();
            kinds.pop_back();
        }
        return last;
    };
    CompiledExpression& program = *program_;
    for (const Instruction& in : program.code_) {
        switch (in.op) {
            case Op::kNumber:
                kinds.push_back(ResultKind::kNumber);
                break;
            case Op::kBoolean:
                kinds.push_back(ResultKind::kBoolean);
                break;
            case Op::kEmpty:
                kinds.push_back(ResultKind::kEmpty);
                break;
            case Op::kString:
                kinds.push_back(ResultKind::kText);
                break;
            case Op::kVariable:
                kinds.push_back(ResultKind::kVariable);
                // variables_ lists each variable index once, in order of first use.
                if (std::find(program.variables_.begin(), program.variables_.end(), in.index) ==
                    program.variables_.end()) {
                    program.variables_.push_back(in.index);
                }
                break;
            default:  // kNegate and kSquare; the others are made by Fuse later
                kinds.back() = ResultKind::kNumber;
                break;
            case Op::kAdd:
            case Op::kSubtract:
            case Op::kMultiply:
            case Op::kDivide:
            case Op::kIntDivide:
            case Op::kPower:
                pop(2);
                kinds.push_back(ResultKind::kNumber);
                break;
            case Op::kConcat:
                pop(2);
                kinds.push_back(ResultKind::kText);
                break;
            case Op::kEqual:
            case Op::kNotEqual:
            case Op::kLess:
            case Op::kLessEqual:
            case Op::kGreater:
            case Op::kGreaterEqual:
                pop(2);
                kinds.push_back(ResultKind::kBoolean);
                break;
            case Op::kAnd: {
                // Whether And gives a Boolean depends on both sides' types, which must be known here.
                const ResultKind right = pop(1);
                const ResultKind left = pop(1);
                const auto known = [](ResultKind kind) {
                    return kind != ResultKind::kVariable && kind != ResultKind::kMember;
                };
                // A variable or a member result has no type known before run time, so the program
                // is not numeric.
                program.numeric_ = program.numeric_ && known(left) && known(right);
                const bool boolean = left == ResultKind::kBoolean && right == ResultKind::kBoolean;
                kinds.push_back(boolean ? ResultKind::kBoolean : ResultKind::kNumber);
                break;
            }
            case Op::kBuiltin:
            case Op::kFail:
                pop(in.count);
                kinds.push_back(ResultKind::kNumber);
                break;
            case Op::kMember:
                pop(in.count);
                kinds.push_back(ResultKind::kMember);
                break;
        }
        // Any text value on the stack, from a literal or from "&", makes the whole program
        // non-numeric.
        if (kinds.back() == ResultKind::kText) program.numeric_ = false;
    }
    // A successful parse leaves exactly one value, whose kind is the program's result.
    program.result_ = kinds.back();
}

// Walks code_ once and treats fast as an output stack, merging each instruction with what was just
// appended. lastIs looks only at entries that carry no merged operand yet.
void Compiler::Fuse() {
    std::vector<Instruction>& fast = program_->fastCode_;
    const auto lastIs = [&fast](Op op) {
        return !fast.empty() && fast.back().op == op && fast.back().operand == Operand::kNone;
    };
    for (Instruction in : program_->code_) {
        const bool push =
            in.op == Op::kNumber || in.op == Op::kVariable || in.op == Op::kBoolean || in.op == Op::kEmpty;
        if (push) {
            fast.push_back(in);
            continue;
        }
        // x^3 becomes x followed by Cube; the pushed 3 is dropped.
        if (in.op == Op::kPower && lastIs(Op::kNumber) && fast.back().number == 3.0) {
            fast.pop_back();
            in.op = Op::kCube;
        }
        // For a built-in, index holds the Builtin value, so single-argument sin, cos, atn, abs,
        // sgn, int and fix get their own ops.
        if (in.op == Op::kBuiltin && in.count == 1) in.op = Specialised(static_cast<Builtin>(in.index));
        if (in.op == Op::kMember && in.count == 1) {
            // A one-argument member call whose object supplies a direct function becomes kDirect.
            // Its index then points into directs_ instead of at the member.
            ScriptObject* object = symbols_.objects[in.object].object.get();
            if (const ScriptObject::DirectFunction function = object->DirectMember(in.index)) {
                in.op = Op::kDirect;
                in.index = static_cast<std::int32_t>(program_->directs_.size());
                program_->directs_.push_back({object, function});
            }
        }
        // callsMembers_ is set by every member call left unconverted, whatever its argument count.
        if (in.op == Op::kMember) program_->callsMembers_ = true;
        // A constant or variable pushed just before goes into the operation that takes it (`lastIs` sees
        // only instructions without a fused operand).
        if (lastIs(Op::kNumber) || lastIs(Op::kVariable)) {
            // For example, code x 1 Add becomes x AddK(1): the pushed constant is removed and
            // carried by the add.
            in.operand = fast.back().op == Op::kNumber ? Operand::kConstant : Operand::kVariable;
            in.constant = fast.back().number;
            in.operandIndex = fast.back().index;
            fast.pop_back();
        }
        // (-a)*c is a*(-c) and (-a)/c is a/(-c), exactly.
        if ((in.op == Op::kMultiply || in.op == Op::kDivide) && in.operand == Operand::kConstant &&
            lastIs(Op::kNegate)) {
            fast.pop_back();
            in.constant = -in.constant;
        }
        in.op = WithOperand(in.op, in.operand);
        // c/v and c-v: the constant pushed before the variable goes in too.
        if ((in.op == Op::kDivideV || in.op == Op::kSubtractV) && lastIs(Op::kNumber)) {
            in.op = in.op == Op::kDivideV ? Op::kConstantDivideV : Op::kConstantSubtractV;
            in.constant = fast.back().number;
            fast.pop_back();
        }
        // c*x^2 and c*x^3 (the constant already moved right): one instruction.
        if (in.op == Op::kMultiplyK && !fast.empty() &&
            (fast.back().op == Op::kSquare || fast.back().op == Op::kCube)) {
            fast.back().op = fast.back().op == Op::kSquare ? Op::kSquareTimes : Op::kCubeTimes;
            fast.back().number = in.constant;
            continue;
        }
        fast.push_back(in);
    }
    // fastCode_ always ends with kEnd.
    fast.push_back({Op::kEnd, 0, Operand::kNone, 0, 0, 0.0, 0.0, 0});
}

bool Compiler::Expression() {
    return Conjunction();
}

bool Compiler::Conjunction() {
    if (!Comparison()) return false;
    // "and" arrives as a name token and is recognised in any letter case.
    while (token_.kind == TokenKind::kName && EqualsIgnoreCase(token_.text, "and")) {
        Advance();
        if (!Comparison()) return false;
        Emit(Op::kAnd, -1);
    }
    return true;
}

// Comparisons chain to the left: a<b<c is (a<b)<c.
bool Compiler::Comparison() {
    if (!Concatenation()) return false;
    for (;;) {
        Op op = Op::kEqual;
        switch (token_.kind) {
            case TokenKind::kEqual:
                op = Op::kEqual;
                break;
            case TokenKind::kNotEqual:
                op = Op::kNotEqual;
                break;
            case TokenKind::kLess:
                op = Op::kLess;
                break;
            case TokenKind::kLessEqual:
                op = Op::kLessEqual;
                break;
            case TokenKind::kGreater:
                op = Op::kGreater;
                break;
            case TokenKind::kGreaterEqual:
                op = Op::kGreaterEqual;
                break;
            default:
                return true;
        }
        Advance();
        if (!Concatenation()) return false;
        Emit(op, -1);
    }
}

bool Compiler::Concatenation() {
    if (!Additive()) return false;
    while (token_.kind == TokenKind::kAmpersand) {
        Advance();
        if (!Additive()) return false;
        Emit(Op::kConcat, -1);
    }
    return true;
}

bool Compiler::Additive() {
    // leftStart is fixed for the whole chain, so only the first operation can have a
    // one-instruction left side. "1+x+2" compiles to x 1 Add 2 Add.
    const std::size_t leftStart = program_->code_.size();
    if (!IntegerDivision()) return false;
    while (token_.kind == TokenKind::kPlus || token_.kind == TokenKind::kMinus) {
        const Op op = token_.kind == TokenKind::kPlus ? Op::kAdd : Op::kSubtract;
        Advance();
        const std::size_t rightStart = program_->code_.size();
        if (!IntegerDivision()) return false;
        EmitBinary(op, leftStart, rightStart);
    }
    return true;
}

bool Compiler::IntegerDivision() {
    if (!Multiplicative()) return false;
    // Integer division binds tighter than + and - and looser than * and /. It is never reordered.
    while (token_.kind == TokenKind::kBackslash) {
        Advance();
        if (!Multiplicative()) return false;
        Emit(Op::kIntDivide, -1);
    }
    return true;
}

bool Compiler::Multiplicative() {
    const std::size_t leftStart = program_->code_.size();
    if (!Unary()) return false;
    while (token_.kind == TokenKind::kStar || token_.kind == TokenKind::kSlash) {
        const Op op = token_.kind == TokenKind::kStar ? Op::kMultiply : Op::kDivide;
        Advance();
        const std::size_t rightStart = program_->code_.size();
        if (!Unary()) return false;
        EmitBinary(op, leftStart, rightStart);
    }
    return true;
}

void Compiler::EmitBinary(Op op, std::size_t leftStart, std::size_t rightStart) {
    // A constant on the left of "+" or "*" moves to the right, where the numeric code takes it along
    // with the operation: c*e is e*c exactly, and a constant has no effects to keep in order.
    auto& code = program_->code_;
    // rightStart == leftStart + 1 means the left side is a single instruction. "2*x" becomes x 2
    // Multiply, which Fuse turns into MultiplyK(2).
    if ((op == Op::kAdd || op == Op::kMultiply) && rightStart == leftStart + 1 &&
        code[leftStart].op == Op::kNumber) {
        const Instruction constant = code[leftStart];
        code.erase(code.begin() + static_cast<std::ptrdiff_t>(leftStart));
        code.push_back(constant);
    }
    Emit(op, -1);
}

void Compiler::EmitNegate(std::size_t operandStart) {
    auto& code = program_->code_;
    // A sign on a lone constant is folded into it: "-3" becomes the number -3. Any longer operand
    // gets a Negate instruction.
    if (code.size() == operandStart + 1 && code.back().op == Op::kNumber) {
        code.back().number = -code.back().number;
        return;
    }
    Emit(Op::kNegate, 0);
}

bool Compiler::Unary() {
    if (token_.kind != TokenKind::kMinus && token_.kind != TokenKind::kPlus) return Power();
    // A sign applies to everything up to the next operator looser than "^": -2^2 is -(2^2).
    if (!Enter()) return false;
    const NestingGuard guard(nesting_);
    const bool negate = token_.kind == TokenKind::kMinus;
    Advance();
    const std::size_t operandStart = program_->code_.size();
    // Repeated signs recurse, and each one counts toward the nesting limit.
    if (!Unary()) return false;
    // For -2^2, Power has already emitted 2 Square, which is two instructions, so a Negate follows
    // and the result is -4.
    if (negate) EmitNegate(operandStart);
    return true;
}

bool Compiler::Power() {
    if (!Primary()) return false;
    while (token_.kind == TokenKind::kCaret) {
        Advance();
        // The exponent may carry signs, which take only the next operand: a^-b^c is (a^(-b))^c.
        bool negate = false;
        while (token_.kind == TokenKind::kMinus || token_.kind == TokenKind::kPlus) {
            negate = negate != (token_.kind == TokenKind::kMinus);
            Advance();
        }
        const std::size_t exponentStart = program_->code_.size();
        if (!Primary()) return false;
        if (negate) EmitNegate(exponentStart);
        auto& code = program_->code_;
        // The pushed 2 becomes Square. That op only replaces the top value, so the depth added by
        // pushing 2 is taken back. "x^2" becomes x Square.
        if (code.size() == exponentStart + 1 && code.back().op == Op::kNumber && code.back().number == 2.0) {
            code.back().op = Op::kSquare;
            --depth_;
            continue;
        }
        Emit(Op::kPower, -1);
    }
    return true;
}

bool Compiler::Primary() {
    // The token is copied because Advance overwrites token_.
    const Token token = token_;
    switch (token.kind) {
        case TokenKind::kNumber:
            Advance();
            Emit(Op::kNumber, 1, token.number);
            return true;
        case TokenKind::kBadNumber:
            Advance();
            // A number that cannot be read is not a compile error. It emits kFail carrying
            // kOverflow, which stands in for one value on the stack.
            Emit(Op::kFail, 1, 0.0, kOverflow);
            return true;
        case TokenKind::kString:
            Advance();
            // The literal's text goes into texts_, and the instruction refers to it by index.
            program_->texts_.push_back(StringLiteral(token.text));
            Emit(Op::kString, 1, 0.0, static_cast<std::int32_t>(program_->texts_.size() - 1));
            return true;
        case TokenKind::kName:
            Advance();
            return Name(token.text);
        case TokenKind::kOpen: {
            // Each parenthesis level counts toward the nesting limit.
            if (!Enter()) return false;
            const NestingGuard guard(nesting_);
            Advance();
            if (!Expression()) return false;
            if (token_.kind != TokenKind::kClose) return Fail(kExpectedRightParen);
            Advance();
            return true;
        }
        default:
            return Fail(kSyntaxError);
    }
}

// Expects token_ to be "(". "f()" gives count 0, and each argument's value stays on the stack for
// the call.
bool Compiler::Arguments(int& count) {
    count = 0;
    if (!Enter()) return false;
    const NestingGuard guard(nesting_);
    Advance();  // the "("
    if (token_.kind == TokenKind::kClose) {
        Advance();
        return true;
    }
    for (;;) {
        if (!Expression()) return false;
        ++count;
        if (token_.kind == TokenKind::kComma) {
            Advance();
            continue;
        }
        if (token_.kind != TokenKind::kClose) return Fail(kExpectedRightParen);
        Advance();
        return true;
    }
}

bool Compiler::Name(std::string_view name) {
    // Names resolve in this order: literals, keywords, members of objects published with global
    // members, built-ins, failed calls, and finally variables.
    if (EqualsIgnoreCase(name, "true") || EqualsIgnoreCase(name, "false")) {
        // True is pushed as -1 and False as 0.
        Emit(Op::kBoolean, 1, EqualsIgnoreCase(name, "true") ? -1.0 : 0.0);
        return true;
    }
    if (EqualsIgnoreCase(name, "empty")) {
        Emit(Op::kEmpty, 1);
        return true;
    }
    if (IsKeyword(name)) return Fail(kSyntaxError);
    const bool call = token_.kind == TokenKind::kOpen;
    int count = 0;
    if (call && !Arguments(count)) return false;
    // The arguments are on the stack; a call that cannot succeed leaves them there and fails.
    const auto fail = [&](int number) {
        // Emits kFail in place of the call, consuming the arguments and leaving one value, and
        // returns true so the parse goes on.
        Emit(Op::kFail, 1 - count, 0.0, number, count);
        return true;
    };
    if (count > kMaxArguments) return fail(kWrongArgumentCount);
    // Only the first kMaxObjects published objects are searched, and the first one that knows the
    // name wins.
    for (std::size_t i = 0; i < symbols_.objects.size() && i < kMaxObjects; ++i) {
        const PublishedObject& published = symbols_.objects[i];
        if (!published.membersGlobal) continue;
        const int member = published.object->FindMember(name);
        if (member < 0) continue;
        // A matching member with a different arity fails here instead of falling through to a
        // built-in of the same name.
        if (published.object->MemberArity(member) != count) return fail(kWrongArgumentCount);
        Emit(Op::kMember, 1 - count, 0.0, member, count, static_cast<int>(i));
        return true;
    }
    Builtin builtin{};
    if (FindBuiltin(name, builtin)) {
        // sin() and sin(1,2) fail; rnd() does not.
        if (!BuiltinTakes(builtin, count)) return fail(kWrongArgumentCount);
        Emit(Op::kBuiltin, 1 - count, 0.0, static_cast<std::int32_t>(builtin), count);
        return true;
    }
    // An unknown name used with parentheses, such as foo(1), becomes a type-mismatch failure
    // rather than a variable.
    if (call) return fail(kTypeMismatch);
    const int index = symbols_.VariableIndex(name);
    program_->variableNames_.emplace(index, std::string(name));
    Emit(Op::kVariable, 1, 0.0, index);
    return true;
}

}  // namespace engine
