#include "tools/solvers/nestwork/compositeevaluator.h"

#include <cmath>
#include <memory>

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
        argument = engine::RoundTripNumber(argument);
        if (!std::isfinite(argument)) {
            error = engine::ScriptError::Of(engine::kOverflow);
            return false;
        }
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

}  // namespace

CompositeEvaluator::CompositeEvaluator() {
    tool_.Engine().AddObject("Functions", std::make_shared<UserFunctions>(tool_.Engine(), definitions_),
                             true);
}

std::string CompositeEvaluator::Evaluate(std::string_view expression, const Definitions& definitions) {
    for (std::size_t i = 0; i < definitions.size(); ++i)
        definitions_[i] = Normalized(definitions[i]);
    tool_.EvalErrorFlag() = false;
    double value = 0;
    if (!tool_.EvaluateNumber(Normalized(expression), value) || tool_.EvalErrorFlag()) return kFailText;
    return engine::RoundedText(value, kResultDecimals);
}

}  // namespace nestwork
