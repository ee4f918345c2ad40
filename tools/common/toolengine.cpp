#include "tools/common/toolengine.h"

#include <cmath>

#include "engine/formulaengine.h"
#include "engine/lexer.h"
#include "engine/textcase.h"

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

bool NamesAreDefined(std::string_view text, bool withX) {
    engine::Lexer lexer(text);
    engine::Token token = lexer.Next();
    while (token.kind != engine::TokenKind::kEnd) {
        const engine::Token next = lexer.Next();
        if (token.kind == engine::TokenKind::kName && next.kind != engine::TokenKind::kOpen &&
            !engine::EqualsIgnoreCase(token.text, "pi") && !engine::EqualsIgnoreCase(token.text, "e") &&
            !(withX && engine::EqualsIgnoreCase(token.text, "x"))) {
            return false;
        }
        token = next;
    }
    return true;
}

}  // namespace tools
