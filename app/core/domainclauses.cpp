#include "app/core/domainclauses.h"

#include "app/core/namemasking.h"
#include "app/core/plaintext.h"
#include "engine/textreplace.h"

#include <array>
#include <charconv>
#include <cmath>
#include <span>
#include <string>

namespace core {
namespace {

// Greek names as the editor writes them; theta and rho may also come as the bare tokens that
// implicit multiplication leaves of them.
std::span<const engine::Replacement> GreekToSymbols() {
    static const std::string theta = BareNameTokenOf("theta");
    static const std::string rho = BareNameTokenOf("rho");
    static const engine::Replacement chain[] = {
        {"theta", "q..symb"}, {theta, "q..symb"}, {"alpha", "a..symb"}, {"beta", "b..symb"},
        {"phi", "f..symb"},   {"tau", "t..symb"}, {"meu", "m..symb"},   {"lambda", "l..symb"},
        {"lamda", "l..symb"}, {"rho", "r..symb"}, {rho, "r..symb"},
    };
    return chain;
}

struct ChainSigns {
    std::string_view low;
    std::string_view high;
};

// The comparison signs of each domain kind, indexed by KIND.
constexpr std::array<ChainSigns, 4> kKindSigns = {{{"<", "<"}, {"<=", "<="}, {"<", "<="}, {"<=", "<"}}};

constexpr std::size_t npos = std::string_view::npos;

// Whether the text is wrapped in one pair of brackets that match each other: (x+1) is,
// (x+1)*(x-1) is not.
bool HasMatchingOuterBrackets(std::string_view text) {
    if (text.size() < 2 || text.front() != '(' || text.back() != ')') return false;
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(') ++depth;
        if (text[i] == ')') --depth;
        if (depth == 0) return i + 1 == text.size();
    }
    return false;
}

std::string WithoutOuterBrackets(std::string_view text) {
    if (HasMatchingOuterBrackets(text)) text = text.substr(1, text.size() - 2);
    return std::string(text);
}

std::optional<int> ParseKind(std::string_view field) {
    const std::string trimmed = TrimBlanks(field);
    double value = 0;
    const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    if (trimmed.empty() || error != std::errc() || end != trimmed.data() + trimmed.size() ||
        !std::isfinite(value))
        return std::nullopt;
    const double whole = std::nearbyint(value);
    return whole >= 0 && whole < static_cast<double>(kKindSigns.size()) ? static_cast<int>(whole) : -1;
}

// An ascending chain of exactly two "<" as a domain part. Two "=" make both bounds inclusive;
// a single "=" belongs to the sign it follows.
std::string ChainToDomain(std::string_view chain) {
    const std::size_t equals = Occurrences(chain, "=");
    int kind = 0;
    if (equals == 2) {
        kind = 1;
    } else if (equals != 0) {
        const std::size_t inclusive = chain.find("<=");
        kind = inclusive == npos || inclusive <= chain.find('<') ? 3 : 2;
    }
    const std::vector<std::string> operands = Split(engine::ReplaceAll(chain, "=", ""), "<");
    return "domain(" + operands[1] + "," + operands[0] + "," + operands[2] + "," + std::to_string(kind) + ")";
}

// A descending chain of exactly two ">" as the ascending chain of the same meaning: 5>=x>1
// becomes 1<x<=5, and so does 5=>x>1 (an "=" stays with its sign on either side of it).
std::string AscendingChain(std::string_view chain) {
    std::vector<std::string> operands = Split(engine::ReplaceAll(chain, "=>", ">="), ">");
    std::array<bool, 2> inclusive{};
    for (std::size_t i = 1; i < operands.size(); ++i) {
        inclusive[i - 1] = operands[i].starts_with('=');
        if (inclusive[i - 1]) operands[i].erase(0, 1);
    }
    return operands[2] + (inclusive[1] ? "<=" : "<") + operands[1] + (inclusive[0] ? "<=" : "<") +
           operands[0];
}

bool HasOneComparison(std::string_view text) {
    return Occurrences(text, "<") == 1 || Occurrences(text, ">") == 1;
}

// A condition as typed, with a descending chain turned round.
std::string AscendingCondition(std::string condition) {
    return Occurrences(condition, ">") == 2 ? AscendingChain(condition) : condition;
}

}  // namespace

std::string CountOccurrences(std::string_view text, std::string_view part) {
    return std::to_string(Occurrences(text, part));
}

std::optional<std::string> DomainToInequality(std::string_view text) {
    if (text.find("domain") == npos) return std::string(text);
    std::string part = engine::ReplaceAll(WithoutOuterBrackets(TrimBlanks(text)), "domain", "");
    if (part.size() < 2) return std::nullopt;
    const std::vector<std::string> fields = Split(std::string_view(part).substr(1, part.size() - 2), ",");
    if (fields.size() < 4) return std::nullopt;
    const std::optional<int> kind = ParseKind(fields[3]);
    if (!kind) return std::nullopt;
    if (*kind < 0) return std::string();
    const ChainSigns& signs = kKindSigns[static_cast<std::size_t>(*kind)];
    return fields[1] + std::string(signs.low) + fields[0] + std::string(signs.high) + fields[2];
}

std::string InequalityToDomain(std::string_view text) {
    if (HasOneComparison(text)) return std::string(text);
    if (Occurrences(text, "<") == 2) return ChainToDomain(text);
    return {};
}

std::string InequalityToDeclare(std::string_view text) {
    const std::string whole = engine::ApplyReplacements(std::string(text), GreekToSymbols());
    if (whole.starts_with("command")) return whole;
    const std::string typed = engine::ReplaceAll(WithoutOuterBrackets(whole), "=<", "<=");
    const std::size_t separator = typed.find(';');
    if (separator == npos || typed.starts_with('[')) return typed;

    const std::string expression = typed.substr(0, separator);
    const std::string condition = AscendingCondition(typed.substr(separator + 1));

    const std::size_t conditions = Occurrences(whole, ";");
    if (conditions == 1 && Occurrences(condition, "<") == 2)
        return "declare(" + expression + "," + ChainToDomain(condition) + ")";
    if (conditions == 1 && HasOneComparison(whole) && HasOneComparison(condition))
        return "declare(" + expression + "," + condition + ")";
    if (conditions >= 2) {
        // Each condition is read like a single one: without the outer brackets of the whole text,
        // with =< as <= and a descending chain turned round.
        const std::vector<std::string> pieces = Split(typed, ";");
        std::string clause = "declare(" + pieces[0] + ",";
        for (std::size_t i = 1; i < pieces.size(); ++i)
            clause += (i > 1 ? " and (" : "(") + InequalityToDomain(AscendingCondition(pieces[i])) + ")";
        return clause + ")";
    }
    return {};
}

}  // namespace core
