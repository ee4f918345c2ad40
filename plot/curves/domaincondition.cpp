/*
 * Splits an equation at its first semicolon into a formula and a domain condition, recording the
 * condition's kind, bounds, inclusivity and the text the script engine tests.
 * SeparateDomainCondition sorts the condition into chains and single comparisons, and ReadBounds
 * evaluates bounds that are free of x. NarrowToDomain clips a drawing's range to those bounds, and
 * DomainHolds tests the condition at each sample.
 */
#include "plot/curves/domaincondition.h"

#include "engine/functionnames.h"
#include "engine/preprocess.h"
#include "engine/scripthost.h"
#include "engine/textreplace.h"

#include <algorithm>
#include <vector>

namespace plot {

namespace {

// Empty pieces are kept: "a<x<b" gives three, and a trailing separator adds an empty last one.
std::vector<std::string> SplitAt(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == separator) {
            pieces.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return pieces;
}

std::string WithoutEquals(std::string_view text) {
    return engine::ReplaceAll(text, "=", "");
}

// Text counts as free of x when substituting nothing for x leaves it unchanged.
bool FreeOfX(const std::string& text) {
    return engine::SubstituteVariable(text, "x", "") == text;
}

// A chain a<x<b (or b>x>a): lower is always the smaller bound.
void ReadChain(DomainCondition& c, char sign) {
    const std::string& t = c.text;
    std::string spelled = t;
    // A ">" chain is split as if it read "<", then its ends are swapped: "5>x>1" gives 1, x, 5.
    if (sign == '>') std::replace(spelled.begin(), spelled.end(), '>', '<');
    std::vector<std::string> parts = SplitAt(spelled, '<');
    if (sign == '>') std::swap(parts.front(), parts.back());
    const auto equals = std::count(t.begin(), t.end(), '=');
    if (equals >= 2) {
        c.lowerInclusive = c.upperInclusive = true;
    } else if (equals == 1) {
        // "a<x<=b" includes the upper bound, "a<=x<b" the lower; a ">" chain the other way round.
        const std::size_t first = t.find(sign);
        const std::size_t orEqual = t.find(std::string{sign, '='});
        // In "1<x<=5" the "<=" follows the first "<", so the upper bound is included; in "5>x>=1"
        // the same order includes the lower bound.
        const bool second = orEqual != std::string::npos && orEqual > first;
        (second == (sign == '<') ? c.upperInclusive : c.lowerInclusive) = true;
    }
    c.lower = WithoutEquals(parts[0]);
    c.middle = WithoutEquals(parts[1]);
    c.upper = WithoutEquals(parts[2]);
    // The parts have lost their '=', so this text compares strictly; inclusivity is kept in the
    // flags alone.
    c.tested = c.lower + "<" + c.middle + " and " + c.middle + "<" + c.upper;
}

// A single comparison left<right or left>right: both sides count as included when it holds "=".
void ReadSingle(DomainCondition& c, char sign) {
    c.lowerInclusive = c.upperInclusive = c.text.find('=') != std::string::npos;
    const std::vector<std::string> parts = SplitAt(WithoutEquals(c.text), sign);
    c.left = parts[0];
    c.right = parts[1];
    c.tested = c.left + sign + c.right;
}

void ReadBounds(DomainCondition& c, bool solvedForX, const std::function<double(std::string_view)>& value) {
    if (solvedForX) return;
    if (c.kind == DomainCondition::Kind::Chain) {
        if (c.middle != "x" || !FreeOfX(c.lower) || !FreeOfX(c.upper)) return;
        c.constantRange = true;
        c.lo = value(c.lower);
        c.hi = value(c.upper);
        return;
    }
    const bool xLeft = c.left == "x" && FreeOfX(c.right);
    const bool xRight = c.right == "x" && FreeOfX(c.left);
    if (!xLeft && !xRight) return;
    c.constantRange = true;
    // x<b and b>x bound x from above, a<x and x>a from below.
    const bool upperBound = xLeft == (c.kind == DomainCondition::Kind::Less);
    (upperBound ? c.hi : c.lo) = value(xLeft ? c.right : c.left);
}

}  // namespace

std::string DomainCondition::DerivativeSuffix() const {
    // For example, "0<=x<5" gives ";0<x<5".
    if (kind == Kind::Several) return {};
    return ";" + WithoutEquals(text);
}

SeparatedEquation SeparateDomainCondition(std::string_view equation, bool solvedForX,
                                          const std::function<double(std::string_view)>& evaluateConstant) {
    const std::size_t cut = equation.find(';');
    if (cut == std::string_view::npos) return {std::string(equation), std::nullopt};
    SeparatedEquation result{std::string(equation.substr(0, cut)), DomainCondition{}};
    DomainCondition& c = *result.condition;
    const std::vector<std::string> parts = SplitAt(equation.substr(cut + 1), ';');
    // A trailing semicolon, as in "x>0;", adds an empty part and so also makes the condition
    // Several.
    if (parts.size() > 1) {
        c.kind = DomainCondition::Kind::Several;
        c.tested = "1=1";
        for (const std::string& part : parts) {
            // a part without a comparison adds nothing
            if (const std::optional<std::string> range = engine::ExpandRangeInequality(part)) {
                c.tested += " and " + *range;
            }
        }
        return result;
    }
    // Respells "=<" and "=>", and reads theta as x so that polar conditions parse like the others.
    c.text = engine::ReplaceAll(engine::ReplaceAll(engine::ReplaceAll(parts[0], "=<", "<="), "=>", ">="),
                                "theta", "x");
    const auto less = std::count(c.text.begin(), c.text.end(), '<');
    const auto greater = std::count(c.text.begin(), c.text.end(), '>');
    // This is checked before counting, since "<>" holds one of each sign.
    if (c.text.find("<>") != std::string::npos) {
        // x<>1 compares for inequality: no range and no bound
        c.tested = c.text;
        return result;
    }
    if (less == 2 || greater == 2) {
        c.kind = DomainCondition::Kind::Chain;
        ReadChain(c, less == 2 ? '<' : '>');
    } else if (less == 1) {
        c.kind = DomainCondition::Kind::Less;
        ReadSingle(c, '<');
    } else if (greater == 1) {
        c.kind = DomainCondition::Kind::Greater;
        ReadSingle(c, '>');
    } else {
        // With no comparison, as in "x=1", the text is tested as written and no bounds are read.
        c.tested = c.text;
        return result;
    }
    ReadBounds(c, solvedForX, evaluateConstant);
    return result;
}

void NarrowToDomain(const DomainCondition& condition, bool polar, double& from, double& to) {
    if (!condition.constantRange) return;
    // A polar chain with both bounds replaces the theta range outright, which can widen it.
    if (polar && condition.kind == DomainCondition::Kind::Chain && condition.lo && condition.hi) {
        from = *condition.lo;
        to = *condition.hi;
    }
    // Example: a range of -10 to 10 with "x<3" ends as -10 to 3.
    if (condition.hi && to > *condition.hi) to = *condition.hi;
    if (condition.lo && from < *condition.lo) from = *condition.lo;
}

bool DomainHolds(engine::SCForm& host, const DomainCondition& condition, std::string_view formula,
                 zSolvedFor kind, double v) {
    engine::ScriptEngine& sc = host.SC();
    const bool ofY = kind == zSolvedFor::SolvedForX;
    // When solved for x, the sample value goes to y and the formula's value to x; if the formula
    // fails, the other variable keeps its old value.
    sc.SetNumber(ofY ? "y" : "x", v);
    if (kind != zSolvedFor::SolvedImplicit) {
        engine::Value value;
        if (sc.Eval(formula, value)) sc.SetVariable(ofY ? "x" : "y", value);
    }
    engine::Value holds;
    // A failed evaluation counts as not holding.
    return sc.Eval(condition.tested, holds) && holds.ToDouble() != 0.0;
}

}  // namespace plot
