#include "app/core/preparedformula.h"

#include "app/core/keywordtables.h"
#include "app/core/mathtexttranslation.h"
#include "app/core/namemasking.h"
#include "app/core/parametervalues.h"
#include "engine/builtins.h"
#include "engine/functionnames.h"
#include "engine/functionregistry.h"
#include "engine/lexer.h"
#include "engine/normalize.h"
#include "engine/preprocess.h"
#include "engine/textcase.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>

namespace core {

namespace {

bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

bool StartsWithSolved(std::string_view s, std::string_view prefix) {
    return StartsWith(s, prefix) || (StartsWith(s, "declare(") && StartsWith(s.substr(8), prefix));
}

// The text before the first "=", or nothing when the text holds none.
std::optional<std::string_view> LeftSide(std::string_view s) {
    const size_t equals = s.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    return s.substr(0, equals);
}

bool ContainsXOrY(std::string_view s) {
    return ContainsVariable(s, "y") || ContainsVariable(s, "x");
}

// What the graph can draw the row as: y=, x= and r= rows by their start (also inside a declare
// clause), an equation of x and y whose left side is no parameter, and a formula without "=" as
// y= it. A parameter row, a point list, a view command, r^2=9 or a text without x, y or r is no
// curve.
std::optional<zSolvedFor> CurveKind(std::string_view s, std::string_view translated) {
    if (StartsWith(s, "command") || StartsWith(s, "[")) return std::nullopt;
    std::optional<zSolvedFor> kind;
    if (StartsWithSolved(s, "x=")) {
        kind = zSolvedFor::SolvedForX;
    } else if (StartsWithSolved(s, "y=")) {
        kind = zSolvedFor::SolvedForY;
    } else if (StartsWithSolved(s, "r=")) {
        kind = zSolvedFor::SolvedPolar;
    } else if (const auto left = LeftSide(s); left && !IsParameterLetter(*left) && ContainsXOrY(s)) {
        kind = zSolvedFor::SolvedImplicit;
    }
    if (!(ContainsVariable(s, "r") || ContainsXOrY(s))) return std::nullopt;
    if (s.find('=') == std::string_view::npos) return zSolvedFor::SolvedForY;
    // A parameter row shows a parameter name before its "=" once translated; a declare clause
    // (declare(y=x^2,x>0)) shows its own left side there.
    const auto translatedLeft = LeftSide(translated);
    if (translatedLeft && IsParameterLetter(*translatedLeft)) return std::nullopt;
    return kind;
}

// A parameter without a value is put in as this name and its slot, so that the name it stood for
// can be told; no parameter letter occurs in it.
constexpr std::string_view kNoValueMark = "zzz";

std::optional<std::size_t> NoValueSlot(std::string_view name) {
    if (!StartsWith(name, kNoValueMark)) return std::nullopt;
    std::size_t slot = 0;
    const std::string_view digits = name.substr(kNoValueMark.size());
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), slot);
    if (error != std::errc() || end != digits.data() + digits.size() || slot >= ParamLetters.size())
        return std::nullopt;
    return slot;
}

ParameterValues MarkedNoValues(const ParameterValues& parameters) {
    ParameterValues marked = parameters;
    for (std::size_t slot = 0; slot < ParamLetters.size(); ++slot) {
        if (!ParamLetters[slot].empty() && parameters.Value(slot).empty())
            marked.Store(ParamLetters[slot], std::string(kNoValueMark) + std::to_string(slot));
    }
    return marked;
}

// The variables of a row's formula: x and y, r and theta of polar curves.
constexpr std::array<std::string_view, 4> kRowVariables = {"x", "y", "r", "theta"};

// Names called without a bracket that still compute a value (rnd, randomnumber).
bool ComputedWithoutArguments(std::string_view name) {
    engine::Builtin builtin{};
    if (engine::FindBuiltin(name, builtin)) return engine::BuiltinTakes(builtin, 0);
    const engine::FunctionName* row = engine::FindFunctionName(name);
    return row != nullptr && row->kind == engine::NameKind::Function && row->arity == 0;
}

// The names of the text as the engine reads it (products written out), each once.
std::vector<std::string> NamesOf(std::string_view engineText) {
    std::vector<std::string> names;
    engine::Lexer lexer(engineText);
    for (engine::Token token = lexer.Next(); token.kind != engine::TokenKind::kEnd; token = lexer.Next()) {
        if (token.kind != engine::TokenKind::kName) continue;
        std::string name = engine::LowerCase(token.text);
        if (std::ranges::find(names, name) == names.end()) names.push_back(std::move(name));
    }
    return names;
}

// How a field's drawing writes out the products of a formula before the engine reads it: a row's
// curve is normalised, a parametric formula prepared.
using Reading = std::string (*)(std::string_view);

std::string RowReading(std::string_view text) {
    return engine::NormalizeExpression(text, false);
}

std::string ParametricReading(std::string_view text) {
    return engine::PrepareFormula(text);
}

// A name typed with a bracket after it that nothing computes ("floor(x)", "max(x,1)"), found before
// parameter values go in, which would take its letters apart. A name the reading takes apart into
// known names and variables ("xsin(x)", "thetasin(theta)") is none; nor is a parameter's name
// ("a(x+1)").
std::optional<engine::UnreadName> UnknownCall(std::string_view translated, Reading reading,
                                              std::span<const std::string_view> variables) {
    engine::Lexer lexer(translated);
    engine::Token token = lexer.Next();
    for (engine::Token next = lexer.Next(); token.kind != engine::TokenKind::kEnd; next = lexer.Next()) {
        if (token.kind == engine::TokenKind::kName && next.kind == engine::TokenKind::kOpen) {
            const std::string name = engine::LowerCase(token.text);
            std::vector<std::string_view> readable(variables.begin(), variables.end());
            readable.insert(readable.end(), ParamLetters.begin(), ParamLetters.end());
            if (!IsParameterLetter(name) && engine::FirstUnreadName(reading(name + "(1)"), readable)) {
                return engine::UnreadName{
                    name, static_cast<std::size_t>(token.text.data() - translated.data()), true};
            }
        }
        token = next;
    }
    return std::nullopt;
}

// Why a formula (plain text) cannot be drawn by a field whose drawing reads it so and knows these
// variables: the first name nothing computes or gives a value to; empty when every name reads.
std::string FormulaProblem(std::string_view text, Reading reading,
                           std::span<const std::string_view> variables) {
    auto unread = UnknownCall(text, reading, variables);
    if (!unread) unread = engine::FirstUnreadName(reading(text), variables);
    return unread ? engine::UnreadNameMessage(*unread) : std::string();
}

// Whether a parameter's value leads back to it, through the values of the parameters it names.
bool DefinedThroughItself(std::string_view name, const ParameterValues& parameters) {
    std::vector<std::string_view> reached{name};
    for (std::size_t next = 0; next < reached.size(); ++next) {
        for (std::size_t slot = 0; slot < ParamLetters.size(); ++slot) {
            if (ParamLetters[slot] != reached[next]) continue;
            for (const std::string_view other : ParamLetters) {
                if (other.empty() || !parameters.HasValue(other) ||
                    !ContainsVariable(parameters.Value(slot), other))
                    continue;
                if (other == name) return true;
                if (std::ranges::find(reached, other) == reached.end()) reached.push_back(other);
            }
        }
    }
    return false;
}

}  // namespace

PreparedFormula ReadRowFormula(std::string_view markup) {
    PreparedFormula formula;
    formula.typed = std::string(markup);
    formula.translated = TranslateMathText(markup, false);
    formula.kind = CurveKind(markup, formula.translated);
    const std::size_t separator = formula.translated.find(';');
    if (separator != std::string::npos) formula.condition = formula.translated.substr(separator + 1);
    return formula;
}

void PutParameters(PreparedFormula& formula, const ParameterValues& parameters) {
    if (auto call = UnknownCall(formula.translated, RowReading, kRowVariables)) {
        formula.names = NamesOf(RowReading(formula.translated));
        formula.problem = engine::UnreadNameMessage(*call);
        formula.unread = std::move(call);
        formula.canonical.clear();
        return;
    }
    // A formula that reads no parameter without a value comes out as SubstituteParameters makes it.
    const std::string substituted = MarkedNoValues(parameters).SubstituteParameters(formula.translated);
    const std::string engineText = RowReading(substituted);
    formula.names = NamesOf(engineText);
    std::vector<std::string_view> known(kRowVariables.begin(), kRowVariables.end());
    for (const std::string& name : formula.names) {
        if (ComputedWithoutArguments(name)) known.push_back(name);
    }
    formula.unread = engine::FirstUnreadName(engineText, known);
    if (!formula.unread) {
        formula.canonical = substituted;
        formula.problem.clear();
        return;
    }
    engine::UnreadName& unread = *formula.unread;
    formula.problem = engine::UnreadNameMessage(unread);
    if (const auto slot = NoValueSlot(unread.name)) {
        unread.name = std::string(ParamLetters[*slot]);
        formula.problem = engine::UnreadNameMessage(unread);
    } else if (!unread.called && parameters.HasValue(unread.name)) {
        // Left in another parameter's value, whose parameters are put in before it.
        formula.problem =
            "parameter \"" + unread.name + "\" " +
            (DefinedThroughItself(unread.name, parameters) ? "is defined through itself"
                                                           : "is used in another parameter's value");
    }
    for (std::string& name : formula.names) {
        if (const auto slot = NoValueSlot(name)) name = std::string(ParamLetters[*slot]);
    }
}

PreparedFormula PrepareRowFormula(std::string_view markup, const ParameterValues& parameters) {
    PreparedFormula formula = ReadRowFormula(markup);
    PutParameters(formula, parameters);
    return formula;
}

bool StoreParameter(const PreparedFormula& formula, ParameterValues& parameters) {
    const std::string_view s = formula.translated;
    const auto left = LeftSide(s);
    if (!left || !IsParameterLetter(*left)) return false;
    parameters.Store(*left, s.substr(left->size() + 1));
    return true;
}

std::string RowFormulaProblem(std::string_view markup, std::string_view linear,
                              const ParameterValues& parameters) {
    PreparedFormula formula = ReadRowFormula(markup);
    if (!formula.kind) return {};
    if (const auto call = UnknownCall(TranslateMathText(linear, false), RowReading, kRowVariables))
        return engine::UnreadNameMessage(*call);
    PutParameters(formula, parameters);
    return formula.problem;
}

std::string ParametricFormulaProblem(std::string_view markup, std::string_view linear) {
    const std::string text = TranslateMathText(markup, true);
    constexpr std::array<std::string_view, 2> kVariables = {"t", "x"};
    if (const auto call = UnknownCall(TranslateMathText(linear, true), ParametricReading, kVariables))
        return engine::UnreadNameMessage(*call);
    const std::string inX = ParametricReading(engine::SubstituteVariable(text, "t", "x"));
    const auto unread = engine::FirstUnreadName(inX, std::span(kVariables).subspan(1));
    return unread ? engine::UnreadNameMessage(*unread) : std::string();
}

std::string InequalityFormulaProblem(std::string_view markup) {
    // The shading reads the relation without its letters y and its signs "=", "<" and ">": a side
    // written "y=x" shades as x.
    std::string read;
    std::ranges::copy_if(TranslateMathText(markup, false), std::back_inserter(read),
                         [](char c) { return c != 'y' && c != '=' && c != '<' && c != '>'; });
    constexpr std::array<std::string_view, 1> kVariables = {"x"};
    return FormulaProblem(read, ParametricReading, kVariables);
}

std::string SurfaceFormulaProblem(std::string_view text, std::span<const std::string_view> variables) {
    return FormulaProblem(TranslateMathText(text, false), RowReading, variables);
}

}  // namespace core
