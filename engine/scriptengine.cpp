/*
 * Runs formulas against one symbol table and a cache of compiled texts. Compile returns the cached
 * program for a text, or compiles and caches it, failures included, and Reset and AddObject empty
 * the cache. Run rebinds a program whose symbol owner or generation no longer matches, then picks
 * the numeric machine or the general one. It counts nested runs so that retired symbols are
 * released only when the outermost run returns.
 */
#include "engine/scriptengine.h"

#include "engine/builtins.h"
#include "engine/compilecache.h"
#include "engine/compiler.h"
#include "engine/lexer.h"
#include "engine/numericmachine.h"
#include "engine/program.h"
#include "engine/symboltable.h"
#include "engine/textcase.h"
#include "engine/vm.h"

namespace engine {

namespace {

// Callers that do not want the error pass null, and the error is then dropped.
void Report(ScriptError* out, ScriptError error) {
    if (out != nullptr) *out = std::move(error);
}

}  // namespace

ScriptEngine::ScriptEngine()
    : symbols_(std::make_unique<SymbolTable>()), cache_(std::make_unique<CompileCache>()) {}

ScriptEngine::~ScriptEngine() = default;

void ScriptEngine::Reset() {
    // Tells the symbols whether a run is under way, since Run releases retired symbols only when
    // its depth returns to 0.
    symbols_->Reset(depth_ > 0);
    cache_->Clear();
}

void ScriptEngine::AddObject(std::string_view name, std::shared_ptr<ScriptObject> object,
                             bool membersGlobal) {
    // A null object is ignored and leaves the cache as it is.
    if (object == nullptr) return;
    symbols_->AddObject(name, std::move(object), membersGlobal);
    cache_->Clear();
}

std::shared_ptr<const CompiledExpression> ScriptEngine::Compile(std::string_view expression,
                                                                ScriptError* error) {
    // Keyed by the exact text. A failed compile is stored too, with a null program, so the same
    // bad text reports its stored error without compiling again.
    const CompileCache::Entry* entry = cache_->Find(expression);
    if (entry == nullptr) {
        CompileCache::Entry fresh;
        fresh.program = Compiler::Compile(expression, *symbols_, fresh.error);
        entry = &cache_->Store(expression, std::move(fresh));
    }
    if (entry->program == nullptr) Report(error, entry->error);
    return entry->program;
}

bool ScriptEngine::Run(const CompiledExpression& program, Value* value, double* number, ScriptError* error) {
    const CompiledExpression* current = &program;
    std::shared_ptr<const CompiledExpression> holder;
    if (!program.BelongsTo(symbols_.get(), symbols_->generation)) [[unlikely]] {
        // Compiled before a Reset or AddObject, or on another engine: bind the text again here.
        holder = Compile(program.Text(), error);
        // A text that no longer compiles here fails the run with that error.
        if (holder == nullptr) return false;
        current = holder.get();
    }
    // Members called by a program can run formulas again; at kMaxCallDepth nested runs the call
    // fails as out of stack space.
    if (depth_ >= kMaxCallDepth) {
        Report(error, ScriptError::Of(kOutOfStackSpace));
        return false;
    }
    bool numeric = current->Numeric();
    // A numeric program still needs the general machine when a variable it reads holds text. The
    // scan is skipped when TextVariables() is 0.
    if (numeric && symbols_->TextVariables() > 0) {
        for (const std::int32_t index : current->Variables()) {
            numeric = numeric && !symbols_->Values()[static_cast<std::size_t>(index)].IsString();
        }
    }
    ++depth_;
    if (numeric) [[likely]] {
        double result = 0.0;
        Value::Type type = Value::Type::Number;
        const int failure = ExecuteNumeric(*current, *symbols_, result, &type, error);
        // Depth drops before the result is checked, so a failing run unwinds it too.
        if (--depth_ == 0) symbols_->ReleaseRetired();
        if (failure != 0) return false;
        if (number != nullptr) *number = result;
        if (value != nullptr) *value = SlotValue({result, 0, type}, {});
        return true;
    }
    Slot result{};
    std::vector<std::string> texts;
    ScriptError failure;
    const bool ok = Execute(*current, *symbols_, result, texts, failure);
    if (--depth_ == 0) symbols_->ReleaseRetired();
    if (!ok) {
        Report(error, std::move(failure));
        return false;
    }
    if (value != nullptr) *value = SlotValue(result, texts);
    // A text result is parsed as a number, and text that does not parse is a type mismatch.
    if (number != nullptr) {
        if (result.type != Value::Type::String) {
            *number = result.number;
        } else if (!ParseNumberText(texts[result.text], *number)) {
            Report(error, ScriptError::Of(kTypeMismatch));
            return false;
        }
    }
    return true;
}

bool ScriptEngine::IsCurrent(const CompiledExpression& program) const {
    return program.BelongsTo(symbols_.get(), symbols_->generation);
}

bool ScriptEngine::Evaluate(const CompiledExpression& program, Value& out, ScriptError* error) {
    return Run(program, &out, nullptr, error);
}

bool ScriptEngine::EvaluateNumber(const CompiledExpression& program, double& out, ScriptError* error) {
    // The plot's path, once per sample: straight to the numeric machine when nothing stands in the way.
    if (program.BelongsTo(symbols_.get(), symbols_->generation) && program.Numeric() &&
        !program.CallsMembers() && symbols_->TextVariables() == 0) [[likely]] {
        // Skips the rebinding, the text check and the depth count. Without member calls the
        // program cannot re-enter the engine.
        return ExecuteNumeric(program, *symbols_, out, nullptr, error) == 0;
    }
    return Run(program, nullptr, &out, error);
}

bool ScriptEngine::Eval(std::string_view expression, Value& out, ScriptError* error) {
    const auto program = Compile(expression, error);
    return program != nullptr && Evaluate(*program, out, error);
}

bool ScriptEngine::ExecuteStatement(std::string_view statement, ScriptError* error) {
    // Exactly "name = expression": the first "=" after the name assigns, any later one compares.
    Lexer lexer(statement);
    const Token name = lexer.Next();
    const Token equals = lexer.Next();
    if (name.kind != TokenKind::kName || equals.kind != TokenKind::kEqual) {
        Report(error, ScriptError::Of(kSyntaxError));
        return false;
    }
    // The lexer read a name and then "=", so the first "=" in the statement is the one after the
    // name.
    const std::size_t assign = statement.find('=');
    const std::string_view expression = statement.substr(assign + 1);
    // A name token spelled as one of these words is refused as a target.
    if (EqualsIgnoreCase(name.text, "and") || EqualsIgnoreCase(name.text, "true") ||
        EqualsIgnoreCase(name.text, "false") || EqualsIgnoreCase(name.text, "empty")) {
        Report(error, ScriptError::Of(kSyntaxError));
        return false;
    }
    ScriptError failure;
    // Compiled outside the cache and before the target is checked, so an error in the expression
    // itself is reported first.
    const auto program = Compiler::Compile(expression, *symbols_, failure);
    if (program == nullptr) {
        Report(error, std::move(failure));
        return false;
    }
    if (IsBoundName(name.text)) {
        Report(error, ScriptError::Of(kIllegalAssignment));
        return false;
    }
    Value value;
    if (!Evaluate(*program, value, error)) return false;
    SetVariable(name.text, value);
    return true;
}

bool ScriptEngine::IsBoundName(std::string_view name) const {
    for (const PublishedObject& published : symbols_->objects) {
        // A name is bound when it is a member of an object published with global members, or when
        // it is a built-in.
        if (published.membersGlobal && published.object->FindMember(name) >= 0) return true;
    }
    Builtin builtin{};
    return FindBuiltin(name, builtin);
}

void ScriptEngine::SetVariable(std::string_view name, const Value& value) {
    symbols_->Assign(symbols_->VariableIndex(name), value);
}

void ScriptEngine::SetNumber(std::string_view name, double value) {
    SetVariable(name, Value::Number(value));
}

Value ScriptEngine::GetVariable(std::string_view name) const {
    // An unknown name reads as a default Value and is not created.
    const int index = symbols_->FindVariable(name);
    return index < 0 ? Value() : symbols_->Values()[static_cast<std::size_t>(index)];
}

int ScriptEngine::VariableIndex(std::string_view name) {
    return symbols_->VariableIndex(name);
}

void ScriptEngine::SeedRandom(std::uint32_t seed) {
    symbols_->random.Seed(seed);
}

}  // namespace engine
