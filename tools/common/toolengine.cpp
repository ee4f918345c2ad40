/*
 * Sets up the tools' formula engine with math functions that report domain errors through
 * evalErrorFlag_, evaluates expressions to finite numbers only, and finds and reports the first
 * name a formula reads without a definition.
 */
#include "tools/common/toolengine.h"

#include <array>
#include <cmath>

#include "engine/formulaengine.h"

namespace tools {

ToolEngine::ToolEngine() {
    engine::SetUpFormulaEngine(engine_, std::make_shared<engine::MathFunctions>(
                                            &evalErrorFlag_, engine::MathFunctions::MemberSet::Program));
}

bool ToolEngine::EvaluateNumber(std::string_view expression, double& out) {
    engine::Value value;
    if (!engine_.Eval(expression, value)) return false;
    return value.ToNumber(out) && std::isfinite(out);
}

std::optional<engine::UnreadName> UnreadNameOf(std::string_view text, bool withX,
                                               std::span<const std::string_view> calls) {
    constexpr std::array<std::string_view, 1> kX = {"x"};
    // x is offered as a known name only when withX; first(0) gives an empty span, so x then counts
    // as unread like any other name.
    return engine::FirstUnreadName(text, std::span(kX).first(withX ? 1 : 0), nullptr, calls);
}

bool NamesAreDefined(std::string_view text, bool withX) {
    return !UnreadNameOf(text, withX).has_value();
}

std::string UnreadableText(std::string_view refusal, const std::optional<engine::UnreadName>& unread) {
    std::string text(refusal);
    if (!unread) return text;
    // A closing stop is dropped so the refusal's stop does not stand before the colon.
    if (text.ends_with('.')) text.pop_back();
    return text + ": " + engine::UnreadNameMessage(*unread) + ".";
}

}  // namespace tools
