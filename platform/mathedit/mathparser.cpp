/*
 * Turns editor markup into a MathNode tree in two stages. tokenize splits the markup into tokens
 * that each keep their markup range, and Parser walks those tokens by recursive descent: parseRow
 * calls parsePostfix, which calls parsePrimary, with group, parseExponent and domainChain handling
 * nested forms. Bracket partners are found once up front in closes_, so each nested row is parsed
 * up to a known limit token. All methods share three pieces of Parser state: pos_ (the next
 * token), depth_ (nesting, capped at kMaxDepth) and complete_ (cleared whenever something is kept
 * as plain text), which markupLaysOut reads after parse. mathReading flattens a finished tree back
 * to one line.
 */
#include "platform/mathedit/mathparser.h"

#include "platform/mathedit/markupforms.h"
#include "platform/mathedit/mathsymbols.h"

#include <QStringList>

#include <algorithm>

namespace platform {

namespace {

// Brackets nested deeper than this are shown as plain characters; no formula comes near it.
constexpr int kMaxDepth = 40;

// A run of markup [begin, end) and the text it shows. shown differs from the markup slice only for
// symbol names, "==>", "<=" and ">=".
struct Token {
    enum class Type { Symbol, Number, Word, Space, Raised, Char };
    Type type = Type::Char;
    int begin = 0;
    int end = 0;
    QString shown;
};

// The underscore counts as a letter, so it can start a word and continue one.
bool isLetter(QChar c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool isDigit(QChar c) {
    return c >= '0' && c <= '9';
}

// At each position the forms are tried in a fixed order and the first match wins. Symbol names
// come before words, so "q..symb" is not read as the word "q". "==>" comes before single
// characters, so it is not split into "=", "=" and ">". Every position ends up in exactly one
// token, so the tokens are contiguous and sorted by begin, which the binary search in pairBrackets
// relies on.
std::vector<Token> tokenize(QStringView markup) {
    std::vector<Token> tokens;
    tokens.reserve(std::size_t(markup.size()));  // one token at most per character
    const int n = int(markup.size());
    int i = 0;
    // A null shown string stands for the markup slice itself. Only symbols and the three
    // multi-character relations pass their own text.
    const auto push = [&tokens, markup](Token::Type type, int begin, int end, QString shown) {
        tokens.push_back(
            {type, begin, end, shown.isNull() ? markup.mid(begin, end - begin).toString() : shown});
    };
    while (i < n) {
        const QChar c = markup[i];
        // symbolNameLength gives 7 or 12, and a length above 7 asks for the variant form:
        // "f..var..symb" (12) yields the variant letter.
        if (const int length = int(symbolNameLength(markup, i)); length > 0) {
            push(Token::Type::Symbol, i, i + length, QString(greekLetter(c, length > 7)));
            i += length;
        } else if (isLetter(c)) {
            int j = i + 1;
            // A word runs on through letters and digits but stops where a symbol name begins, so
            // "xq..symb" becomes the word "x" followed by a symbol.
            while (j < n && (isLetter(markup[j]) || isDigit(markup[j])) && symbolNameLength(markup, j) == 0)
                ++j;
            push(Token::Type::Word, i, j, {});
            i = j;
        } else if (isDigit(c) || (c == '.' && i + 1 < n && isDigit(markup[i + 1]))) {
            int j = i + 1;
            while (j < n && (isDigit(markup[j]) || markup[j] == '.'))
                ++j;
            push(Token::Type::Number, i, j, {});
            i = j;
        } else if (c == ' ') {
            push(Token::Type::Space, i, i + 1, {});
            ++i;
        } else if (markup.mid(i).startsWith(u"==>")) {
            push(Token::Type::Char, i, i + 3, QStringLiteral("⟹"));
            i += 3;
        } else if (markup.mid(i).startsWith(u"<=")) {
            push(Token::Type::Char, i, i + 2, QStringLiteral("≤"));
            i += 2;
        } else if (markup.mid(i).startsWith(u">=")) {
            push(Token::Type::Char, i, i + 2, QStringLiteral("≥"));
            i += 2;
        } else if (const int raised = int(raisedExponentLength(markup, i)); raised > 0) {
            push(Token::Type::Raised, i, i + raised, {});
            i += raised;
        } else if (c.isHighSurrogate() && i + 1 < n && markup[i + 1].isLowSurrogate()) {
            push(Token::Type::Char, i, i + 2, {});
            i += 2;
        } else {
            push(Token::Type::Char, i, i + 1, {});
            ++i;
        }
    }
    return tokens;
}

// The style is chosen from the shown text, so "<=", already shown as "≤", lands in Relation. Any
// character not listed, such as "|" or "^", is Upright.
MathStyle charStyle(const QString& shown) {
    if (shown == u"=" || shown == u"<" || shown == u">" || shown == u"≤" || shown == u"≥" || shown == u"⟹") {
        return MathStyle::Relation;
    }
    if (shown == u"+" || shown == u"-" || shown == u"*" || shown == u"/") return MathStyle::Operator;
    if (shown == u"," || shown == u";") return MathStyle::Punctuation;
    if (shown == u"(" || shown == u")" || shown == u"[" || shown == u"]") return MathStyle::Bracket;
    return MathStyle::Upright;
}

// This changes only the glyph. leafOf takes the style from the original text, so "-" is drawn as
// "−" but stays an Operator.
QString charShown(const QString& shown) {
    if (shown == u"*") return QStringLiteral("·");
    if (shown == u"-") return QStringLiteral("−");
    return shown;
}

class Parser {
  public:
    // closes_ is built from tokens_. This works because tokens_ is declared before closes_ and is
    // therefore initialized first.
    explicit Parser(QStringView markup)
        : markup_(markup), tokens_(tokenize(markup)), closes_(pairBrackets(markup, tokens_)) {}

    MathNode parse();
    // Whether everything read fitted a known form, nothing kept as plain text for want of one.
    bool complete() const { return complete_; }

  private:
    // The bounds check lets callers probe positions such as pos_ + 1 past the end of the list.
    // Only single-character Char tokens match, so a "≤" made from "<=" never counts as '<'.
    bool isChar(int index, char16_t c) const {
        return index >= 0 && index < int(tokens_.size()) &&
               tokens_[std::size_t(index)].type == Token::Type::Char &&
               tokens_[std::size_t(index)].shown.size() == 1 && tokens_[std::size_t(index)].shown[0] == c;
    }
    // There is no bounds check here, so the index must be valid.
    const Token& token(int index) const { return tokens_[std::size_t(index)]; }

    MathNode viewCommand() const;
    MathNode pointList();
    MathNode parseRow(int limit);
    MathNode parsePostfix(int limit);
    MathNode parsePrimary(int limit);
    bool parseExponent(int limit, MathNode& exponent);
    MathNode raisedExponent(int index) const;
    MathNode group(int limit, MathStyle brackets);
    bool domainChain(int limit, MathNode& chain);
    int matchingClose(int open, int limit) const;
    MathNode leafOf(const Token& t) const;
    MathNode hidden(int fromToken, int toToken) const;
    // A "|" opens a group only when pairBrackets found a partner to its right. A closing bar has
    // -1 and is shown as a plain character.
    bool opensGroup(int index) const {
        return isChar(index, '(') || isChar(index, '[') ||
               (isChar(index, '|') && closes_[std::size_t(index)] >= 0);
    }

    // For each bracket or absolute bar token that opens, the index of the token that closes it; -1
    // elsewhere.
    static std::vector<int> pairBrackets(QStringView markup, const std::vector<Token>& tokens);

    QStringView markup_;
    std::vector<Token> tokens_;
    std::vector<int> closes_;
    // The index of the next unread token. Each parse method leaves it just past what it consumed.
    int pos_ = 0;
    // The current nesting level. Once it reaches kMaxDepth, parsePrimary and parseExponent stop
    // building nested nodes.
    int depth_ = 0;
    // Starts true and is only ever cleared, never set back.
    bool complete_ = true;
};

MathNode Parser::parse() {
    const int n = int(markup_.size());
    // The prefix is 11 characters long, so n >= 12 puts the final "]" after it. viewCommand
    // depends on this because it works from fixed offsets.
    if (markup_.startsWith(u"command==>[") && markup_.endsWith(u"]") && n >= 12) return viewCommand();
    // Square-bracketed markup that contains any ";" is read as a point list. n >= 2 keeps the "["
    // and the "]" distinct.
    if (markup_.startsWith(u"[") && markup_.endsWith(u"]") && n >= 2 && markup_.contains(u';'))
        return pointList();
    return parseRow(int(tokens_.size()));
}

// Built from fixed markup offsets rather than tokens: "command" at 0–7, "==>" at 7–10, a hidden
// "[" at 10–11, the body as one Upright leaf, then a hidden "]". For "command==>[x]" (n = 13), the
// body leaf is "x" and spans 11–12.
MathNode Parser::viewCommand() const {
    const int n = int(markup_.size());
    MathNode row = MathNode::row();
    row.children.push_back(MathNode::leaf(QStringLiteral("command"), MathStyle::Keyword, 0, 7));
    row.children.push_back(MathNode::leaf(QStringLiteral("⟹"), MathStyle::Relation, 7, 10));
    row.children.push_back(MathNode::leaf({}, MathStyle::Hidden, 10, 11));
    // An empty body, as in "command==>[]" (n = 12), gets no leaf, and the ranges still cover every
    // character.
    if (n - 1 > 11)
        row.children.push_back(
            MathNode::leaf(markup_.mid(11, n - 12).toString(), MathStyle::Upright, 11, n - 1));
    row.children.push_back(MathNode::leaf({}, MathStyle::Hidden, n - 1, n));
    return row;
}

// [x,y;1,2;3,4] is shown as (x, y): (1, 2); (3, 4).
MathNode Parser::pointList() {
    const int last = int(tokens_.size()) - 1;  // the closing "]"
    MathNode row = MathNode::row();
    // The opening "[" is hidden. Each group between semicolons is then shown inside round
    // brackets.
    row.children.push_back(hidden(0, 1));
    pos_ = 1;
    bool header = true;
    while (true) {
        int stop = pos_;
        while (stop < last && !isChar(stop, ';'))
            ++stop;
        const int at = pos_ < last ? token(pos_).begin : token(last).begin;
        // The round brackets are zero-width leaves (begin == end): they add to the display but
        // claim no markup. An empty group falls back to the position of the "]".
        row.children.push_back(MathNode::leaf(QStringLiteral("("), MathStyle::Bracket, at, at));
        row.children.push_back(parseRow(stop));
        const int after = stop < last ? token(stop).begin : token(last).begin;
        // The closing bracket sits at the ";" that ends the group, or at the "]" for the last
        // group.
        row.children.push_back(MathNode::leaf(QStringLiteral(")"), MathStyle::Bracket, after, after));
        if (stop >= last) break;
        // The first semicolon separates the header from the points and is shown as ":"; later ones
        // stay ";".
        row.children.push_back(MathNode::leaf(header ? QStringLiteral(":") : QStringLiteral(";"),
                                              MathStyle::Punctuation, token(stop).begin, token(stop).end));
        header = false;
        pos_ = stop + 1;
    }
    row.children.push_back(hidden(last, last + 1));
    return row;
}

// A sign with no operand before it ("-x", "y=-x", "(-2", "x,-1") stands close to what it signs.
void markUnarySign(const MathNode& row, MathNode& item) {
    if (item.kind != MathNode::Kind::Leaf || item.style != MathStyle::Operator ||
        (item.text != u"−" && item.text != u"+")) {
        return;
    }
    // Walks back over the row's earlier items, skipping hidden and blank leaves, and looks at the
    // first one left. A group, power or root, or any leaf that is not a relation, operator or
    // punctuation, is an operand, and then the sign keeps its Operator room. In "y=-x" the "="
    // ends the search, so the "−" turns Upright. If nothing is left because the sign opens its
    // row, as in "(-2", whose content is its own row, the sign also turns Upright.
    for (auto before = row.children.rbegin(); before != row.children.rend(); ++before) {
        const bool leaf = before->kind == MathNode::Kind::Leaf;
        if (leaf && (before->style == MathStyle::Hidden || before->text.trimmed().isEmpty())) continue;
        const bool operand =
            !leaf || (before->style != MathStyle::Relation && before->style != MathStyle::Operator &&
                      before->style != MathStyle::Punctuation);
        if (operand) return;
        break;
    }
    item.style = MathStyle::Upright;
}

MathNode Parser::parseRow(int limit) {
    MathNode row = MathNode::row();
    // Rows outside every bracket hold most items of a long formula; their token ranges do not
    // overlap, so room for one item a token stays within the formula's length.
    if (depth_ == 0) row.children.reserve(std::size_t(std::max(0, limit - pos_)));
    // parsePrimary always moves pos_ forward at least one token, so this loop ends.
    while (pos_ < limit) {
        MathNode item = parsePostfix(limit);
        markUnarySign(row, item);
        row.children.push_back(std::move(item));
    }
    return row;
}

// The first markup position that a piece stands for.
int firstBegin(const MathNode& node) {
    // Descends through first children until it reaches a leaf or an empty row.
    if (node.kind == MathNode::Kind::Leaf || node.children.empty()) return node.begin;
    return firstBegin(node.children.front());
}

MathNode Parser::parsePostfix(int limit) {
    MathNode node = parsePrimary(limit);
    // Each exponent of a chain such as x^2^3 sits on the one before: the chain counts as nesting.
    const int outerDepth = depth_;
    // After the primary, takes in a run of "^" exponents or raised-digit tokens. When an exponent
    // can't be read, pos_ goes back to the caret, so the next parsePostfix reads the "^" as a
    // plain character leaf, and complete_ is cleared.
    while (pos_ < limit && (isChar(pos_, '^') || token(pos_).type == Token::Type::Raised)) {
        const int caret = pos_;
        MathNode exponent;
        const bool raisedDigits = token(caret).type == Token::Type::Raised;
        // Raised digits need no further parsing, only room below kMaxDepth.
        if (raisedDigits && depth_ < kMaxDepth) {
            exponent = raisedExponent(caret);
            ++pos_;
        } else if (raisedDigits || !parseExponent(limit, exponent)) {
            complete_ = false;
            pos_ = caret;
            break;
        }
        if (node.kind == MathNode::Kind::Superscript) {
            // A chain is read from the left, x^2^3 as (x^2)^3, and shown so: the power so far stands
            // in brackets under the next exponent, or it would read as a tower.
            const int at = token(caret).begin;
            MathNode bracketed = MathNode::row();
            const int first = firstBegin(node);
            bracketed.children.push_back(
                MathNode::leaf(QStringLiteral("("), MathStyle::Bracket, first, first));
            bracketed.children.push_back(std::move(node));
            bracketed.children.push_back(MathNode::leaf(QStringLiteral(")"), MathStyle::Bracket, at, at));
            node = std::move(bracketed);
        }
        MathNode raised;
        raised.kind = MathNode::Kind::Superscript;
        raised.children.push_back(std::move(node));
        raised.children.push_back(std::move(exponent));
        node = std::move(raised);
        // Each link raises depth_, so a long chain also runs into kMaxDepth. The depth from before
        // the loop is restored once the chain ends.
        ++depth_;
    }
    depth_ = outerDepth;
    return node;
}

// Raised digits as an exponent: ⁻¹² is shown as a raised −12.
MathNode Parser::raisedExponent(int index) const {
    const Token& raised = token(index);
    // The ASCII '-' becomes U+2212, the same minus glyph that charShown uses.
    QString shown = raisedExponentText(markup_.mid(raised.begin, raised.end - raised.begin));
    shown.replace('-', QChar(0x2212));
    MathNode exponent = MathNode::row();
    exponent.children.push_back(MathNode::leaf(shown, MathStyle::Upright, raised.begin, raised.end));
    return exponent;
}

// Fills exponent with a row that starts with the hidden caret. It then takes either a bracketed
// exponent "^(…)", whose brackets are hidden too, or an optional sign followed by one primary. On
// failure it returns false with pos_ still at the caret and depth_ as it was on entry; the caller
// throws away the partly filled exponent.
bool Parser::parseExponent(int limit, MathNode& exponent) {
    const int caret = pos_;
    int at = caret + 1;
    // A caret at the end of its row has nothing to raise.
    if (at >= limit || depth_ >= kMaxDepth) return false;
    exponent = MathNode::row();
    exponent.children.push_back(hidden(caret, caret + 1));
    ++depth_;
    // "x^(n+1)" shows "n+1" raised, with its brackets hidden.
    if (isChar(at, '(')) {
        const int close = matchingClose(at, limit);
        if (close < 0) {
            --depth_;
            return false;
        }
        exponent.children.push_back(hidden(at, at + 1));
        pos_ = at + 1;
        exponent.children.push_back(parseRow(close));
        exponent.children.push_back(hidden(close, close + 1));
        pos_ = close + 1;
        --depth_;
        return true;
    }
    // A sign counts only when something follows it inside the limit. It is shown Upright so it
    // stands close, as in "x^-2".
    if ((isChar(at, '-') || isChar(at, '+')) && at + 1 < limit) {
        MathNode sign = leafOf(token(at));
        sign.style = MathStyle::Upright;
        exponent.children.push_back(std::move(sign));
        ++at;
    }
    const Token& operand = token(at);
    // The operand must be a word, number or symbol, or a token that opens a group. Any other
    // character, and raised digits, leave the "^" as text. A Space is not a Char, so it is
    // excluded separately: "x^ 2" fails.
    const bool usable =
        (operand.type != Token::Type::Char && operand.type != Token::Type::Raised) || opensGroup(at);
    if (!usable || operand.type == Token::Type::Space) {
        --depth_;
        return false;
    }
    pos_ = at;
    // Only one primary is raised: in "x^2y" just the 2 goes up.
    exponent.children.push_back(parsePrimary(limit));
    --depth_;
    return true;
}

// Reads one item: a group, a word directly followed by "(" inside the limit, or a single token as
// a leaf. Once depth_ reaches kMaxDepth, every token, brackets included, becomes a single leaf.
MathNode Parser::parsePrimary(int limit) {
    const Token& t = token(pos_);
    if (depth_ < kMaxDepth) {
        if (opensGroup(pos_)) return group(limit, MathStyle::Bracket);
        if (t.type == Token::Type::Word && isChar(pos_ + 1, '(') && pos_ + 1 < limit) {
            const int open = pos_ + 1;
            const int close = matchingClose(open, limit);
            // matchingClose gives -1 for a bracket that is unpaired or lies beyond the limit, so
            // close > 0 means the bracket closes inside this row.
            if (close > 0 && (t.shown == u"sqrt" || t.shown == u"declare")) {
                const bool root = t.shown == u"sqrt";
                MathNode inner = MathNode::row();
                // "sqrt(" or "declare(" becomes one hidden leaf from the word through the "(", and
                // the ")" is hidden too. declare returns only its content row; sqrt wraps that row
                // in a Radical.
                inner.children.push_back(hidden(pos_, open + 1));
                pos_ = open + 1;
                ++depth_;
                inner.children.push_back(parseRow(close));
                --depth_;
                inner.children.push_back(hidden(close, close + 1));
                pos_ = close + 1;
                if (!root) return inner;
                MathNode radical;
                radical.kind = MathNode::Kind::Radical;
                radical.children.push_back(std::move(inner));
                return radical;
            }
            MathNode chain;
            // domain is tried only when its bracket closes. If domainChain rejects the fields,
            // complete_ is cleared and domain is shown like any other call.
            if (close > 0 && t.shown == u"domain" && domainChain(close, chain)) {
                pos_ = close + 1;
                return chain;
            }
            if (t.shown == u"domain") complete_ = false;
            // Any other word is shown followed by its visible bracketed arguments, as in "sin(x)".
            // If the bracket is unclosed, group keeps only the "(" leaf.
            MathNode call = MathNode::row();
            call.children.push_back(MathNode::leaf(t.shown, MathStyle::Upright, t.begin, t.end));
            ++pos_;
            call.children.push_back(group(limit, MathStyle::Bracket));
            return call;
        }
    }
    if (opensGroup(pos_)) complete_ = false;  // nested too deep
    ++pos_;
    return leafOf(t);
}

// A bracket, its content and its closing bracket; an unclosed bracket is shown as it stands.
MathNode Parser::group(int limit, MathStyle brackets) {
    // The given style applies to both bracket leaves. When the bracket is unclosed, only its token
    // is consumed, and the enclosing row reads the rest.
    const int open = pos_;
    const int close = matchingClose(open, limit);
    MathNode row = MathNode::row();
    row.children.push_back(MathNode::leaf(token(open).shown, brackets, token(open).begin, token(open).end));
    pos_ = open + 1;
    if (close < 0) {
        complete_ = false;
        return row;
    }
    ++depth_;
    row.children.push_back(parseRow(close));
    --depth_;
    row.children.push_back(
        MathNode::leaf(token(close).shown, brackets, token(close).begin, token(close).end));
    pos_ = close + 1;
    return row;
}

// domain(VAR,LOW,HIGH,KIND) is shown as the comparison chain that it stands for.
bool Parser::domainChain(int close, MathNode& chain) {
    // Collects the commas that lie outside nested round and square brackets. Exactly three must
    // exist, and KIND must be one Number token directly before ")". The display order is LOW,
    // sign, VAR, sign, HIGH: the signs take over the ranges of the first two commas, one hidden
    // leaf covers "domain(" and another covers ",KIND)". For example, domain(x,0,1,2) shows "0 < x
    // ≤ 1".
    const int open = pos_ + 1;
    std::vector<int> commas;
    int nesting = 0;
    for (int i = open + 1; i < close; ++i) {
        if (isChar(i, '(') || isChar(i, '[')) ++nesting;
        if (isChar(i, ')') || isChar(i, ']')) --nesting;
        if (nesting == 0 && isChar(i, ',')) commas.push_back(i);
    }
    if (commas.size() != 3 || commas[2] + 2 != close || token(commas[2] + 1).type != Token::Type::Number) {
        return false;
    }
    const QString kind = token(commas[2] + 1).shown;
    static const QStringList kSigns[] = {{"<", "<"}, {"≤", "≤"}, {"<", "≤"}, {"≤", "<"}};
    // KIND must be one character in the range 0–3, giving "<,<", "≤,≤", "<,≤" or "≤,<"; anything
    // else is rejected.
    const int k = kind.size() == 1 ? kind[0].unicode() - '0' : -1;
    if (k < 0 || k > 3) return false;

    // Each field sets pos_ itself, so the fields may be parsed in any order.
    const auto field = [this](int from, int to) {
        pos_ = from;
        ++depth_;
        MathNode part = parseRow(to);
        --depth_;
        return part;
    };
    chain = MathNode::row();
    chain.children.push_back(hidden(pos_, open + 1));
    MathNode variable = field(open + 1, commas[0]);
    chain.children.push_back(field(commas[0] + 1, commas[1]));
    chain.children.push_back(
        MathNode::leaf(kSigns[k][0], MathStyle::Relation, token(commas[0]).begin, token(commas[0]).end));
    chain.children.push_back(std::move(variable));
    chain.children.push_back(
        MathNode::leaf(kSigns[k][1], MathStyle::Relation, token(commas[1]).begin, token(commas[1]).end));
    chain.children.push_back(field(commas[1] + 1, commas[2]));
    chain.children.push_back(hidden(commas[2], close + 1));
    return true;
}

// Round and square brackets pair up each among their own kind, in one pass with a stack for each.
std::vector<int> Parser::pairBrackets(QStringView markup, const std::vector<Token>& tokens) {
    // Unmatched closers are skipped and unmatched openers keep -1. Round and square brackets pair
    // independently, so in "([)]" the "(" pairs with ")" and the "[" with "]".
    std::vector<int> closes(tokens.size(), -1);
    // A bar is a token of its own: its partner's token is found by its markup position.
    const std::vector<qsizetype> bars = absoluteBarPartners(markup);
    // A binary search on token begins, which works because the tokens are contiguous and sorted.
    // It yields the token that starts at the given position.
    const auto tokenAt = [&tokens](qsizetype position) {
        return int(std::lower_bound(tokens.begin(), tokens.end(), position,
                                    [](const Token& t, qsizetype p) { return t.begin < p; }) -
                   tokens.begin());
    };
    std::vector<int> round;
    std::vector<int> square;
    for (int i = 0; i < int(tokens.size()); ++i) {
        const Token& t = tokens[std::size_t(i)];
        if (t.type != Token::Type::Char || t.shown.size() != 1) continue;
        const QChar c = t.shown[0];
        if (c == '|') {
            // bars is indexed by markup position. Only a bar whose partner lies to its right gets
            // a close index, so only the opening bar of a pair opens a group.
            const qsizetype partner = bars[std::size_t(t.begin)];
            if (partner > t.begin) closes[std::size_t(i)] = tokenAt(partner);
            continue;
        }
        std::vector<int>* open = c == '(' || c == ')' ? &round : c == '[' || c == ']' ? &square : nullptr;
        if (!open) continue;
        if (c == '(' || c == '[') {
            open->push_back(i);
        } else if (!open->empty()) {
            closes[std::size_t(open->back())] = i;
            open->pop_back();
        }
    }
    return closes;
}

// A partner at or beyond the limit lies outside the current row, so it counts as unclosed. An
// unpaired -1 passes through unchanged.
int Parser::matchingClose(int open, int limit) const {
    const int close = closes_[std::size_t(open)];
    return close < limit ? close : -1;
}

// Symbols and one-letter words are Variables; longer words are Upright, and "pi" is shown as π.
MathNode Parser::leafOf(const Token& t) const {
    switch (t.type) {
        case Token::Type::Symbol:
            return MathNode::leaf(t.shown, MathStyle::Variable, t.begin, t.end);
        case Token::Type::Number:
        case Token::Type::Space:
        case Token::Type::Raised:
            return MathNode::leaf(t.shown, MathStyle::Upright, t.begin, t.end);
        case Token::Type::Word:
            if (t.shown == u"pi")
                return MathNode::leaf(QStringLiteral("π"), MathStyle::Upright, t.begin, t.end);
            return MathNode::leaf(t.shown, t.shown.size() == 1 ? MathStyle::Variable : MathStyle::Upright,
                                  t.begin, t.end);
        case Token::Type::Char:
            return MathNode::leaf(charShown(t.shown), charStyle(t.shown), t.begin, t.end);
    }
    return {};
}

// An empty Hidden leaf that covers the markup of tokens [fromToken, toToken). toToken must be
// greater than fromToken.
MathNode Parser::hidden(int fromToken, int toToken) const {
    return MathNode::leaf({}, MathStyle::Hidden, token(fromToken).begin, token(toToken - 1).end);
}

}  // namespace

MathNode parseMarkup(QStringView markup) {
    return Parser(markup).parse();
}

// Runs a full parse only to read complete_; the tree itself is discarded.
bool markupLaysOut(QStringView markup) {
    Parser parser(markup);
    parser.parse();
    return parser.complete();
}

// Hidden leaves have empty text, so they drop out of the reading, while zero-width brackets stay
// in. For example, "x^2^3" reads "(x^{2})^{3}".
QString mathReading(const MathNode& node) {
    switch (node.kind) {
        case MathNode::Kind::Leaf:
            return node.text;
        case MathNode::Kind::Row: {
            QString text;
            for (const auto& child : node.children)
                text += mathReading(child);
            return text;
        }
        case MathNode::Kind::Superscript:
            return mathReading(node.children.at(0)) + "^{" + mathReading(node.children.at(1)) + "}";
        case MathNode::Kind::Radical:
            return "√{" + mathReading(node.children.at(0)) + "}";
    }
    return {};
}

}  // namespace platform
