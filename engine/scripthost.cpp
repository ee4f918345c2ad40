#include "engine/scripthost.h"

#include <bit>
#include <cmath>

#include "engine/constants.h"
#include "engine/formulaengine.h"
#include "engine/lexer.h"
#include "engine/normalize.h"
#include "engine/numbertext.h"
#include "engine/preprocess.h"
#include "engine/textreplace.h"

namespace engine {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Whether the whole text is one name, so that "name=value" assigns that name.
bool IsPlainName(std::string_view text) {
    Lexer lexer(text);
    const Token first = lexer.Next();
    return first.kind == TokenKind::kName && first.text.size() == text.size();
}

// Replaces `from` by `to` wherever it stands as a name of its own.
std::string ReplaceName(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text.substr(i, from.size()) == from &&
            (i == 0 || (!IsNameChar(text[i - 1]) && text[i - 1] != '.')) &&
            (i + from.size() >= text.size() || !IsNameChar(text[i + from.size()]))) {
            out += to;
            i += from.size();
            continue;
        }
        // A name or a number is copied whole, so that a name inside it is never taken.
        const std::size_t start = i;
        if (IsNameChar(text[i]) || text[i] == '.') {
            while (i < text.size() && (IsNameChar(text[i]) || text[i] == '.'))
                ++i;
        } else {
            ++i;
        }
        out.append(text.substr(start, i - start));
    }
    return out;
}

// A number followed by a free-standing e ("2e", ".5e") is that number times e, as 2pi and 2x are
// products; an exponent ("2e5", "1e-3") stays part of its number.
std::string SeparateNumberFromE(std::string_view text) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const bool numberStart = (IsDigit(text[i]) || text[i] == '.') &&
                                 (i == 0 || (!IsNameChar(text[i - 1]) && text[i - 1] != '.'));
        if (!numberStart) {
            out.push_back(text[i++]);
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && (IsDigit(text[end]) || text[end] == '.'))
            ++end;
        end += ExponentLength(text, end);
        out.append(text.substr(i, end - i));
        if (end < text.size() && (text[end] == 'e' || text[end] == 'E') &&
            (end + 1 == text.size() || !IsNameChar(text[end + 1]))) {
            out.push_back('*');
        }
        i = end;
    }
    return out;
}

}  // namespace

ScriptSlot::ScriptSlot(std::string_view eq, MathFunctions::MemberSet members,
                       std::vector<MathFunctions::ExtraMember> extra)
    : tag_(eq) {
    // The slot's library has no evaluation-error flag: a domain error inside a slot (sqrt or ln of a
    // negative value met by a root scan) never raises the host's shared flag, which the drawing of the
    // curves tests after every sample.
    SetUpFormulaEngine(engine_, std::make_shared<MathFunctions>(nullptr, members, std::move(extra)));
    x_ = engine_.VariableIndex("X");
    y_ = engine_.VariableIndex("Y");
    t_ = engine_.VariableIndex("T");
    program_ = engine_.Compile(eq);
}

bool ScriptSlot::Run(double X, double Y, double T, double& value, ScriptError* error) {
    engine_.SetNumberAt(x_, X);
    engine_.SetNumberAt(y_, Y);
    engine_.SetNumberAt(t_, T);
    return engine_.EvaluateNumber(*program_, value, error);
}

double ScriptSlot::RunThis(double X, double Y, double T, ScriptError* error) {
    if (!Loaded()) {
        if (error != nullptr) *error = ScriptError::Of(kTypeMismatch);
        return 0.0;
    }
    // The generated function clears a pending error after a failed run, assigns the formula's value
    // (nothing on a failure, so it stays 0) and answers the failure value only for a failed 0.
    bool pendingError = false;
    double value = 0.0;
    if (!Run(X, Y, T, value, nullptr)) {
        pendingError = true;
        value = 0.0;
    }
    if (value != 0.0) {
        lastScriptError_ = false;
        return value;
    }
    lastScriptError_ = pendingError;
    return pendingError ? kScriptErrorSentinel : 0.0;
}

double ScriptSlot::RunThis1(double X, double Y, double T, ScriptError* error) {
    if (!Loaded()) {
        if (error != nullptr) *error = ScriptError::Of(kTypeMismatch);
        return 0.0;
    }
    double value = 0.0;
    return Run(X, Y, T, value, nullptr) ? value : 0.0;
}

SCForm::SCForm(MathFunctions::MemberSet members, std::vector<MathFunctions::ExtraMember> extra)
    : members_(members), extra_(std::move(extra)), solverMath_(nullptr) {
    SetUpFormulaEngine(sc_, std::make_shared<MathFunctions>(&evalErrorFlag_, members_, extra_));
}

std::shared_ptr<ScriptSlot> SCForm::Init(std::string_view eq, std::uint8_t index) {
    if (index >= kSlotCount) return nullptr;
    slots_[index] = std::make_shared<ScriptSlot>(eq, members_, extra_);
    return slots_[index];
}

std::shared_ptr<ScriptSlot> SCForm::Slot(std::uint8_t index) const {
    return index < kSlotCount ? slots_[index] : nullptr;
}

double SCForm::RunScript(double X, double Y, double T, std::uint8_t slot, int mode, ScriptError* error) {
    const std::shared_ptr<ScriptSlot> loaded = Slot(slot);
    if (loaded == nullptr) {
        if (error != nullptr)
            *error = ScriptError::Of(slot < kSlotCount ? kTypeMismatch : kSubscriptOutOfRange);
        return 0.0;
    }
    double value = mode == 0 ? 0.0 : loaded->RunThis1(X, Y, T, error);
    if (value == 0.0) value = loaded->RunThis(X, Y, T, error);
    if (std::bit_cast<std::uint64_t>(value) == std::bit_cast<std::uint64_t>(kScriptErrorSentinel)) {
        solverMath_.Error = true;
        return 0.0;
    }
    return value;
}

double SCForm::EvaluateAt(std::string_view formula, std::string_view variable, double value) {
    evalErrorFlag_ = false;
    // Assigning "name=<text of value>" gives the name the value read back from its text.
    if (variable != lastVariable_) {
        lastVariable_ = std::string(variable);
        // A name that takes an assignment is then set directly.
        const bool assignable = IsPlainName(variable) && sc_.ExecuteStatement(std::string(variable) + "=0");
        lastVariableIndex_ = assignable ? sc_.VariableIndex(variable) : -1;
    }
    if (lastVariableIndex_ >= 0) {
        const double assigned = RoundTripNumber(value);
        if (!std::isfinite(assigned)) {
            evalErrorFlag_ = true;  // its text overflows, or it has none
            return 0.0;
        }
        sc_.SetNumberAt(lastVariableIndex_, assigned);
    } else if (!std::isfinite(value) ||
               !sc_.ExecuteStatement(std::string(variable) + "=" + NumberText(value))) {
        evalErrorFlag_ = true;
        return 0.0;
    }
    double result = 0.0;
    if (evaluating_) {
        // Called back from inside an evaluation: the outer one holds lastProgram_.
        const auto program = sc_.Compile(formula);
        if (program == nullptr || !sc_.EvaluateNumber(*program, result)) evalErrorFlag_ = true;
        return evalErrorFlag_ ? 0.0 : result;
    }
    if (lastProgram_ == nullptr || formula != lastFormula_ || !sc_.IsCurrent(*lastProgram_)) {
        lastFormula_ = std::string(formula);
        lastProgram_ = sc_.Compile(formula);
        if (lastProgram_ == nullptr) {
            evalErrorFlag_ = true;
            return 0.0;
        }
    }
    evaluating_ = true;
    const bool ok = sc_.EvaluateNumber(*lastProgram_, result);
    evaluating_ = false;
    if (!ok) {
        evalErrorFlag_ = true;
        return 0.0;
    }
    return result;
}

double SCForm::EvaluateConstant(std::string_view text) {
    std::string prepared = SeparateNumberFromE(PrepareFormula(text));
    prepared = ReplaceName(prepared, "e", kEText);
    prepared = ReplaceAll(prepared, "pi", kPiText);
    Value value;
    return sc_.Eval(prepared, value) ? value.ToDouble() : 0.0;
}

}  // namespace engine
