/*
 * Checks typed formulas before the inequality panel and the 3D panel draw them, and words the
 * message when they cannot. FormulaReads is one left-to-right scan shared by both: numbers, known
 * names and calls, arithmetic signs and balanced brackets pass, and anything else fails at once.
 * ReadDrawableInequality splits a leading "y" and its relation off, then scans the rest as a
 * formula in x. SurfaceFormulaReads strips each field's prefix and picks that field's variables
 * before scanning.
 */
#include "app/core/drawableinputs.h"

#include "engine/functionregistry.h"

#include <algorithm>

namespace core {

namespace {

bool IsNameLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// A name with a derivative rule or one the engine masks.
bool IsFunctionName(const QString& name) {
    // A registry row alone is not enough: it must carry a derivative rule or an engine mask to
    // count as a function.
    const engine::FunctionName* row = engine::FindFunctionName(name.toStdString());
    return row != nullptr && (!row->derivative.empty() || row->engineMask != engine::kNoMask);
}

// The text after "=" when it starts with one of the prefixes ("z=" and the like), or nothing.
std::optional<QString> AfterPrefix(const QString& markup, QChar name) {
    // Text shorter than two characters gives nothing. "z=" alone gives the empty text, which
    // FormulaReads refuses for having no operand.
    if (markup.size() < 2 || markup[0] != name || markup[1] != u'=') return std::nullopt;
    return markup.mid(2);
}

QString Quoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

}  // namespace

bool FormulaReads(const QString& typed, const QStringList& variables) {
    // Square brackets are the integer part, as everywhere: [x] is read as fix(x) (the markup keeps a
    // power sign the product insertion leaves before the bracket, [x^]).
    QString formula = typed;
    formula.replace(QLatin1String("x^]"), QLatin1String("x]"));
    formula.replace(u'[', QLatin1String("fix(")).replace(u']', u')');
    const auto digitAt = [&](qsizetype i) { return i < formula.size() && formula[i].isDigit(); };
    int depth = 0;
    bool operand = false;
    for (qsizetype i = 0; i < formula.size();) {
        const QChar c = formula[i];
        // A number starts with a digit or with "." before a digit, so ".5" reads but a lone "." is
        // refused as a stray mark.
        if (c.isDigit() || (c == u'.' && digitAt(i + 1))) {
            while (digitAt(i) || (i < formula.size() && formula[i] == u'.'))
                ++i;
            // An exponent ("1e-5") belongs to its number.
            const bool sign = i + 1 < formula.size() && (formula[i + 1] == u'-' || formula[i + 1] == u'+');
            // Example: in 1e-5 the scan skips the e, the sign and the digits. In 2e no digit
            // follows, so e is read next as the constant.
            if (i < formula.size() && (formula[i] == u'e' || formula[i] == u'E') &&
                digitAt(i + (sign ? 2 : 1))) {
                i += sign ? 2 : 1;
                while (digitAt(i))
                    ++i;
            }
            operand = true;
            continue;
        }
        if (IsNameLetter(c)) {
            qsizetype end = i;
            while (end < formula.size() && IsNameLetter(formula[end]))
                ++end;
            // A function's name may end in digits (log10).
            qsizetype digits = end;
            while (digits < formula.size() && formula[digits].isDigit())
                ++digits;
            // Digits join the name only before "(" and only when the longer name is a function:
            // log10(x) is one call, while x2 stays x followed by the number 2.
            if (digits > end && digits < formula.size() && formula[digits] == u'(' &&
                IsFunctionName(formula.mid(i, digits - i).toLower()))
                end = digits;
            const QString name = formula.mid(i, end - i).toLower();
            // A name before "(" is checked only as a function, and any other name only as pi, e or
            // a variable, so sin without its bracket is refused.
            const bool called = end < formula.size() && formula[end] == u'(';
            const bool known = called ? IsFunctionName(name)
                                      : name == QLatin1String("pi") || name == QLatin1String("e") ||
                                            variables.contains(name);
            if (!known) return false;
            operand = true;
            i = end;
            continue;
        }
        if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            if (--depth < 0) return false;
        } else if (c == u',' && depth > 0) {
            // between the arguments of xroot(x,3) and the like
        } else if (!QStringLiteral("+-*/^ ").contains(c)) {
            return false;  // a relation, a separator or a stray mark
        }
        ++i;
    }
    // At least one number or name is needed, so the empty text, "()" and "+" are refused.
    return depth == 0 && operand;
}

std::optional<DrawableInequality> ReadDrawableInequality(const QString& typed, const QString& currentOp) {
    const QString text = typed.trimmed();
    // The first relation sign of either kind is the split point. Any later sign stays in the right
    // side, where the scan refuses it.
    const qsizetype greater = text.indexOf(u'>');
    const qsizetype less = text.indexOf(u'<');
    const qsizetype at = greater < 0 ? less : less < 0 ? greater : std::min(greater, less);
    DrawableInequality inequality{currentOp, text};
    if (at >= 0) {
        QString left = text.left(at).trimmed();
        // Example: "y=>x^2" splits at ">", the "=" is dropped from the left side, which leaves y,
        // and the relation becomes ">=".
        const bool equalFirst = left.endsWith(u'=');  // "=>" and "=<"
        if (equalFirst) left.chop(1);
        const bool equalAfter = at + 1 < text.size() && text[at + 1] == u'=';
        if (left.trimmed() != QLatin1String("y")) return std::nullopt;
        inequality.op = QString(text[at]) + (equalFirst || equalAfter ? QStringLiteral("=") : QString());
        inequality.right = text.mid(at + (equalAfter ? 2 : 1)).trimmed();
    }
    if (!FormulaReads(inequality.right, {QStringLiteral("x")})) return std::nullopt;
    return inequality;
}

QString InequalityRefusal(const QString& typed) {
    return Quoted(typed) + QLatin1String(" cannot be drawn. An inequality compares y with a formula in x, ") +
           QLatin1String("such as y>x^2 or y<=sin(x)+1.");
}

bool SurfaceFormulaReads(int field, const QString& markup) {
    switch (field) {
        case 1: {
            // The prefixes are tried in the order z, y, x. The first match fixes the variables as
            // the other two coordinates.
            for (const QChar axis : {u'z', u'y', u'x'}) {
                if (const std::optional<QString> f = AfterPrefix(markup, axis)) {
                    QStringList others{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")};
                    others.removeAll(QString(axis));
                    return FormulaReads(*f, others);
                }
            }
            // An equation of the three coordinates: each side reads.
            const QStringList sides = markup.split(u'=');
            const QStringList xyz{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")};
            // Text with two or more "=" is refused. Text without one is a single side, scanned on
            // its own.
            return sides.size() <= 2 && std::all_of(sides.begin(), sides.end(), [&](const QString& side) {
                       return FormulaReads(side, xyz);
                   });
        }
        case 2: {
            // The "r=" prefix is optional. The markup's symbol names are turned back into theta
            // and phi, which FormulaReads cannot otherwise read.
            QString f = AfterPrefix(markup, u'r').value_or(markup);
            f.replace(QLatin1String("q..symb"), QLatin1String("theta"));
            f.replace(QLatin1String("f..var..symb"), QLatin1String("phi"));
            return FormulaReads(f, {QStringLiteral("theta"), QStringLiteral("phi")});
        }
        default:
            return FormulaReads(markup, {QStringLiteral("u"), QStringLiteral("v")});
    }
}

QString SurfaceRefusal(int field, const QString& typed) {
    static const QString kAccepted[] = {
        QStringLiteral("a surface z=, y= or x= a formula of the other two coordinates, such as z=x^2-y^2, or "
                       "an equation in x, y and z"),
        QStringLiteral("r= a formula in \u03B8 and \u03C6, such as r=2+sin(\u03C6)"),
        QStringLiteral("a formula in u and v, such as u*cos(v)"),
    };
    // The clamp makes fields 4 and 5, the parametric y and z, share the text of field 3.
    const QString& accepted = kAccepted[std::clamp(field, 1, 3) - 1];
    return Quoted(typed) + QLatin1String(" cannot be drawn. This field takes ") + accepted +
           QLatin1String(", with known functions and brackets that close.");
}

}  // namespace core
