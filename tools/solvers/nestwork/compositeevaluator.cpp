/*
 * Evaluates expressions that call four user functions whose bodies are typed in x. Evaluate
 * normalizes the expression and stores the normalized bodies in definitions_, rejects any name
 * that nothing computes, then evaluates on the tool engine. The UserFunctions object is published
 * on that engine at construction and holds a reference to definitions_. For each call it runs the
 * matching body on the same engine, so nested calls work by recursive evaluation.
 */
#include "tools/solvers/nestwork/compositeevaluator.h"

#include <cmath>
#include <memory>

#include "engine/lexer.h"
#include "engine/normalize.h"
#include "engine/numbertext.h"
#include "engine/scriptobject.h"
#include "engine/textcase.h"

namespace nestwork {

namespace {

constexpr int kResultDecimals = 5;
constexpr std::array<char, 4> kNames = {'f', 'g', 'h', 'k'};

// The typed text as the engine reads it: implicit products written out (2x, 3f(x)), lower case.
std::string Normalized(std::string_view text) {
    return engine::NormalizeExpression(text, true, engine::ToolNormalizer());
}

// The user functions as members of a published object; each evaluates its body on the calling engine.
class UserFunctions : public engine::ScriptObject {
  public:
    UserFunctions(engine::ScriptEngine& engine, const Definitions& definitions)
        : engine_(engine), definitions_(definitions) {}

    int FindMember(std::string_view name) const override {
        // Only one-letter names match, in either case, and the index follows kNames, so F is
        // member 0.
        if (name.size() != 1) return -1;
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            if (engine::LowerAscii(name[0]) == kNames[i]) return static_cast<int>(i);
        }
        return -1;
    }
    int MemberArity(int) const override { return 1; }

    bool CallMember(int member, std::span<const engine::Value> args, engine::Value& result,
                    engine::ScriptError& error) override {
        double argument = 0;
        if (args.size() != 1 || !args[0].ToNumber(argument)) {
            error = engine::ScriptError::Of(engine::kTypeMismatch);
            return false;
        }
        // If the argument is infinite after the engine's round-trip rounding, the call fails as an
        // overflow instead of reaching the body.
        argument = engine::RoundTripNumber(argument);
        if (!std::isfinite(argument)) {
            error = engine::ScriptError::Of(engine::kOverflow);
            return false;
        }
        // x is saved before binding and restored before ok is examined, so a failing body also
        // leaves the caller's x in place, and in nested calls like f(g(2)) each call restores its
        // own.
        const engine::Value previous = engine_.GetVariable("x");
        engine_.SetNumber("x", argument);
        engine::Value value;
        const bool ok = engine_.Eval(definitions_[static_cast<std::size_t>(member)], value, &error);
        engine_.SetVariable("x", previous);
        if (!ok) return false;
        double number = 0;
        if (!value.ToNumber(number)) {
            error = engine::ScriptError::Of(engine::kTypeMismatch);
            return false;
        }
        result = engine::Value::Number(number);
        return true;
    }

  private:
    engine::ScriptEngine& engine_;
    const Definitions& definitions_;
};

constexpr std::array<std::string_view, 4> kCalls = {"f", "g", "h", "k"};

// The user functions the text calls, by their index.
std::array<bool, 4> CalledFunctions(std::string_view text) {
    // A name counts as a call only when the next token opens a bracket, so a bare f is not
    // counted. The walk keeps one token of lookahead until the end token.
    std::array<bool, 4> called{};
    engine::Lexer lexer(text);
    engine::Token token = lexer.Next();
    for (engine::Token next = lexer.Next(); token.kind != engine::TokenKind::kEnd; next = lexer.Next()) {
        if (token.kind == engine::TokenKind::kName && next.kind == engine::TokenKind::kOpen) {
            for (std::size_t i = 0; i < kCalls.size(); ++i)
                called[i] = called[i] || engine::EqualsIgnoreCase(token.text, kCalls[i]);
        }
        token = next;
    }
    return called;
}

}  // namespace

// The expression reads no x; the bodies it reaches, directly or through each other, read x. A body
// nothing calls may hold anything.
std::string CompositeEvaluator::UnreadNames(const std::string& expression) const {
    // The expression is checked with false and each reached body with true, since x is read only
    // inside bodies.
    if (const auto unread = tools::UnreadNameOf(expression, false, kCalls))
        return engine::UnreadNameMessage(*unread);
    // Follows calls until nothing new turns up: reached marks bodies that are called, read marks
    // those already checked, and passes repeat while a pass checks something new. For f(2) where f
    // calls g, pass one checks f, marks g and checks it at the next index; pass two finds nothing.
    std::array<bool, 4> reached = CalledFunctions(expression);
    std::array<bool, 4> read{};
    for (bool more = true; more;) {
        more = false;
        for (std::size_t i = 0; i < reached.size(); ++i) {
            if (!reached[i] || read[i]) continue;
            read[i] = more = true;
            if (const auto unread = tools::UnreadNameOf(definitions_[i], true, kCalls))
                return engine::UnreadNameMessage(*unread) + " in " + std::string(kCalls[i]);
            const std::array<bool, 4> calls = CalledFunctions(definitions_[i]);
            for (std::size_t j = 0; j < calls.size(); ++j)
                reached[j] = reached[j] || calls[j];
        }
    }
    return {};
}

CompositeEvaluator::CompositeEvaluator() {
    tool_.Engine().AddObject("Functions", std::make_shared<UserFunctions>(tool_.Engine(), definitions_),
                             true);
}

std::string CompositeEvaluator::Evaluate(std::string_view expression, const Definitions& definitions) {
    const std::string text = Normalized(expression);
    for (std::size_t i = 0; i < definitions.size(); ++i)
        definitions_[i] = Normalized(definitions[i]);
    if (const std::string unread = UnreadNames(text); !unread.empty())
        return std::string(kFailText) + " " + unread;
    // The math object was given this flag at construction. It is cleared before each evaluation so
    // that an error left from an earlier evaluation cannot fail this one.
    tool_.EvalErrorFlag() = false;
    double value = 0;
    if (!tool_.EvaluateNumber(text, value) || tool_.EvalErrorFlag()) return kFailText;
    return engine::RoundedText(value, kResultDecimals);
}

}  // namespace nestwork
