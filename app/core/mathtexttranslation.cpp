#include "app/core/mathtexttranslation.h"

#include "app/core/domainclauses.h"
#include "app/core/plaintext.h"
#include "engine/textreplace.h"
#include "platform/mathedit/markupforms.h"

#include <QString>

#include <utility>

namespace core {
namespace {

constexpr std::size_t npos = std::string_view::npos;

// The editor's symbol names after theta (whose word depends on the mode), in this order.
// "var..symb" turns the variant symbols (varphi as f..var..symb) into the plain ones.
constexpr engine::Replacement kSymbolNames[] = {
    {"varho", "symb"},  {"var..symb", "symb"}, {"a..symb", "alpha"},  {"b..symb", "beta"}, {"f..symb", "phi"},
    {"t..symb", "tau"}, {"m..symb", "meu"},    {"l..symb", "lambda"}, {"r..symb", "rho"},
};

// Prefixes dropped in bare-expression mode.
constexpr engine::Replacement kBarePrefixes[] = {{"y=", ""}, {"r=", ""}, {"x=", ""}};

std::string Symbols(std::string_view markup, bool bareExpression) {
    const std::string_view theta = bareExpression ? "x" : "theta";
    // vartheta (q..var..symb) is read like theta.
    std::string text = engine::ReplaceAll(markup, "q..var..symb", theta);
    text = engine::ReplaceAll(text, "q..symb", theta);
    return engine::ApplyReplacements(std::move(text), kSymbolNames);
}

std::string WithoutFirstAndLast(std::string_view text) {
    return text.size() < 2 ? std::string(text) : std::string(text.substr(1, text.size() - 2));
}

// The comparison chains of the domain parts. A single part that cannot be read gives nothing;
// among several parts joined by "and", such a part stays as it was written.
std::string DomainConditions(std::string_view parts) {
    if (parts.find("and") == npos) return DomainToInequality(parts).value_or(std::string());
    const std::vector<std::string> pieces = Split(parts, "and");
    std::string joined = DomainToInequality(pieces[0]).value_or(pieces[0]);
    for (std::size_t i = 1; i < pieces.size(); ++i)
        joined += ";" + DomainToInequality(pieces[i]).value_or(pieces[i]);
    return joined;
}

// EXPR;C1;C2... from "EXPR,domain(...)..." split at the separator before the domain parts.
// Without a separator the expression stays empty and the whole text is read as the parts.
// The prefix ("NAME=" of the named form) goes before the expression.
std::string ExpressionWithDomains(std::string_view prefix, std::string_view body, std::size_t separator) {
    if (separator == npos) return ";" + DomainConditions(body);
    return std::string(prefix) + std::string(body.substr(0, separator)) + ";" +
           DomainConditions(body.substr(separator + 1));
}

std::size_t DomainSeparator(std::string_view body) {
    const std::size_t separator = body.find(",domain");
    return separator != npos ? separator : body.find(",(domain");
}

// declare(EXPR,domain(...)) and declare(EXPR,(domain(...)) and (domain(...)))
std::string LeadingClause(std::string_view text) {
    const std::string body = WithoutFirstAndLast(engine::ReplaceAll(text, "declare", ""));
    return ExpressionWithDomains("", body, DomainSeparator(body));
}

// The text before the first "=" and the text after it; without "=" the name is empty and the
// rest is the whole text.
std::pair<std::string, std::string> NameAndRest(std::string_view text) {
    const std::size_t equals = text.find('=');
    if (equals == npos) return {std::string(), std::string(text)};
    return {std::string(text.substr(0, equals)), std::string(text.substr(equals + 1))};
}

// NAME=declare(EXPR,domain(...)) and its form with several parts.
std::string NamedClause(std::string_view text) {
    const auto [name, rest] = NameAndRest(text);
    const std::string body = WithoutFirstAndLast(engine::ReplaceAll(rest, "declare", ""));
    const std::size_t separator = body.find("and") == npos ? body.find(",domain") : DomainSeparator(body);
    return ExpressionWithDomains(name + "=", body, separator);
}

// The comma between expression and condition: the last one that is not inside a function's
// brackets, so the comma of xlog(x,2) is skipped.
std::size_t ConditionComma(std::string_view text) {
    std::size_t comma = npos;
    bool open = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ',') {
            comma = i;
            open = false;
        } else if (text[i] == '(') {
            open = true;
        } else if (text[i] == ')' && !open) {
            comma = npos;
        }
    }
    return comma;
}

// declare(NAME=EXPR,COND) and NAME=declare(EXPR,COND): the condition is copied unchanged.
std::string PlainClause(std::string_view text) {
    std::string clause = engine::ReplaceAll(text, "declare", "");
    const bool bracketed = clause.starts_with('(');
    if (bracketed) clause = WithoutFirstAndLast(clause);
    auto [name, rest] = NameAndRest(clause);
    if (!bracketed) rest = WithoutFirstAndLast(rest);
    const std::size_t comma = ConditionComma(rest);
    if (comma == npos) return ";" + rest;
    return name + "=" + rest.substr(0, comma) + ";" + rest.substr(comma + 1);
}

// Square brackets become fix(...) outside point lists and view commands.
std::string IntegerBrackets(std::string text, bool pointList) {
    text = engine::ReplaceAll(text, "x^]", "x)");
    if (pointList && text.starts_with('[')) {
        text = "##" + text.substr(1);
        text = text.substr(0, text.size() - 1) + "&&";
    }
    if (text.find("command") == npos)
        text = engine::ReplaceAll(engine::ReplaceAll(text, "]", ")"), "[", "fix(");
    return engine::ReplaceAll(engine::ReplaceAll(text, "##", "["), "&&", "]");
}

// Absolute bars and raised digits as the expression text writes them: |x| as abs(x), x² as x^2 (and
// x²3 as x^2*3, as it is shown). Bars that pair with none and raised digits that are no exponent
// stay as they are.
std::string WithoutMarkupForms(std::string_view markup) {
    const bool bars = markup.find('|') != npos;
    // Every raised character is written with a first byte of 0xC2 or 0xE2 in UTF-8.
    const bool raised = markup.find('\xC2') != npos || markup.find('\xE2') != npos;
    if (!bars && !raised) return std::string(markup);
    const QString text = QString::fromUtf8(markup.data(), qsizetype(markup.size()));
    const std::vector<qsizetype> partners = platform::absoluteBarPartners(text);
    QString plain;
    plain.reserve(text.size() + 16);
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype partner = partners[std::size_t(i)];
        if (partner >= 0) {
            plain += partner > i ? QStringLiteral("abs(") : QStringLiteral(")");
            ++i;
        } else if (const qsizetype length = platform::raisedExponentLength(text, i); length > 0) {
            plain += '^' + platform::raisedExponentText(QStringView(text).mid(i, length));
            i += length;
            if (i < text.size() && ((text[i] >= '0' && text[i] <= '9') || text[i] == '.')) plain += '*';
        } else {
            plain += text[i++];
        }
    }
    return plain.toStdString();
}

}  // namespace

std::string TranslateMathText(std::string_view markup, bool bareExpression) {
    std::string text = Symbols(WithoutMarkupForms(markup), bareExpression);
    // A formula such as y=[x]+1 that starts with "[" only once its prefix is gone is no point list.
    const bool pointList = text.starts_with('[');
    if (bareExpression) text = engine::ApplyReplacements(std::move(text), kBarePrefixes);
    if (text.find("declare") != npos) {
        const bool domains = text.find("domain") != npos;
        if (domains && text.starts_with("declare")) return LeadingClause(text);
        text = domains ? NamedClause(text) : PlainClause(text);
    }
    return IntegerBrackets(std::move(text), pointList);
}

}  // namespace core
