/*
 * Checks the math markup parser through what it returns: the typeset reading of each markup form,
 * the leaves that cover the markup, the style a sign gets, whether markup lays out, and the Greek
 * letter lookup. The one table kCases feeds both the reading check and the coverage check, so a
 * row added there is checked for its reading and for losing no character. The coverage check walks
 * the parsed tree to its leaves, orders them by start offset and requires them to tile the markup
 * from 0 to its size. Very long or deeply nested inputs run under a Watchdog given a time limit
 * and a label.
 */
#include "platform/mathedit/mathparser.h"
#include "platform/mathedit/mathsymbols.h"
#include "tests/support/watchdog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using platform::MathNode;

namespace {

// Parses the markup and turns the tree straight into its reading, so a table row compares two
// strings and never touches the tree.
QString readingOf(const char* markup) {
    return platform::mathReading(platform::parseMarkup(QString::fromUtf8(markup)));
}

// Depth-first, so leaves come in tree order and not always in markup order; expectFullCoverage
// sorts them afterwards.
void collectLeaves(const MathNode& node, std::vector<const MathNode*>& leaves) {
    if (node.kind == MathNode::Kind::Leaf) {
        if (node.begin != node.end) leaves.push_back(&node);  // decorations stand for no markup
        return;
    }
    // A node that is not a leaf owns no markup of its own here, so only its children can add
    // leaves.
    for (const auto& child : node.children)
        collectLeaves(child, leaves);
}

// Every character of the markup belongs to exactly one leaf: nothing is dropped or shown twice.
void expectFullCoverage(const QString& markup) {
    const MathNode tree = platform::parseMarkup(markup);
    std::vector<const MathNode*> leaves;
    collectLeaves(tree, leaves);
    // Sorting by begin lets one pass check adjacency whatever the tree's shape. For a
    // five-character markup, leaves [0,2) and [2,5) pass; [0,2) and [3,5) fail at begin 3 against
    // next 2; a repeated [0,2) fails because next is already 2.
    std::sort(leaves.begin(), leaves.end(), [](auto* a, auto* b) { return a->begin < b->begin; });
    int next = 0;
    for (const auto* leaf : leaves) {
        // A leaf beginning after next means a dropped character, and one beginning before it means
        // a character shown twice; the ASSERT leaves this markup at its first fault.
        ASSERT_EQ(leaf->begin, next) << markup.toStdString();
        ASSERT_GT(leaf->end, leaf->begin) << markup.toStdString();
        next = leaf->end;
    }
    // The last leaf must end at the size, which counts UTF-16 code units; for the empty markup no
    // leaf exists and next stays 0, equal to the size.
    EXPECT_EQ(next, markup.size()) << markup.toStdString();
}

// A table row: the markup as typed and the exact reading expected, both in UTF-8.
struct Case {
    const char* markup;
    const char* reading;
};

// One line per markup form: the markup and what the editor shows of it.
const Case kCases[] = {
    {"", ""},
    {"y=x^2", "y=x^{2}"},
    {"y=2*q..symb", "y=2·θ"},
    {"r=q..symb", "r=θ"},
    {"y=a..symb+b..symb-f..symb*t..symb/m..symb", "y=α+β−φ·τ/μ"},
    {"y=l..symb*r..symb", "y=λ·ρ"},
    {"2*f..var..symb+q..symb", "2·ϕ+θ"},
    {"Q..symb+D..symb", "Θ+Δ"},
    {"y=[x]+1", "y=[x]+1"},
    {"y=sqrt(x+1)", "y=√{x+1}"},
    {"y=sqrt(sqrt(x))", "y=√{√{x}}"},
    {"y=sin(x)^2", "y=sin(x)^{2}"},
    {"y=x^(1/2)", "y=x^{1/2}"},
    {"y=e^-x", "y=e^{−x}"},
    {"y=e^-(x^2)", "y=e^{−(x^{2})}"},
    // A chain of powers is read from the left, and shown so: the power before stands in brackets.
    {"y=x^2^3", "y=(x^{2})^{3}"},
    {"y=e^x^2", "y=(e^{x})^{2}"},
    {"x^2^3^4", "((x^{2})^{3})^{4}"},
    {"2^-1^2", "(2^{−1})^{2}"},
    {"y=e^(x^2)", "y=e^{x^{2}}"},
    {"y=(e^x)^2", "y=(e^{x})^{2}"},
    {"y=e^(x^2^3)", "y=e^{(x^{2})^{3}}"},
    {"y=2^[x]", "y=2^{[x]}"},
    {"y=x^q..symb", "y=x^{θ}"},
    {"y=e^sin(x)", "y=e^{sin(x)}"},
    {"y=xlog(x,2)", "y=xlog(x,2)"},
    {"x<=1", "x≤1"},
    {"x>=1", "x≥1"},
    {"y=2*pi", "y=2·π"},
    {"[x,y;1,2;3,4]", "(x,y):(1,2);(3,4)"},
    {"[x,y;,]", "(x,y):(,)"},
    {"[r,q..symb;1,pi/2]", "(r,θ):(1,π/2)"},
    {"[q..symb,r;,]", "(θ,r):(,)"},
    {"command==>[showgrid]", "command⟹showgrid"},
    {"command==>[ hidegrid ]", "command⟹ hidegrid "},
    {"command==>[]", "command⟹"},
    {"declare(y=x^2,domain(x,0,5,0))", "y=x^{2},0<x<5"},
    {"declare(y=x,(domain(x,0,5,0)) and (domain(x,1,2,1)))", "y=x,(0<x<5) and (1≤x≤2)"},
    {"y=declare(x^2,domain(x,0,5,2))", "y=x^{2},0<x≤5"},
    {"declare(r=2q..symb,domain(q..symb,0,pi,3))", "r=2θ,0≤θ<π"},
    {"declare(y=x^2,x>0)", "y=x^{2},x>0"},
    {"y=declare(x^2,x>0)", "y=x^{2},x>0"},
    {"declare(y=xlog(x,2),x>1)", "y=xlog(x,2),x>1"},
    {"declare(y=[x],domain(x,0,5,0))", "y=[x],0<x<5"},
    // What has no typeset form is shown as it stands.
    {"domain(x,0,5,7)", "domain(x,0,5,7)"},
    {"domain(x,0,5)", "domain(x,0,5)"},
    {"sqrt(x", "sqrt(x"},
    {"declare(y=x", "declare(y=x"},
    {"x^", "x^"},
    {"x^]", "x^]"},
    {"x^ 2", "x^ 2"},
    {"((x", "((x"},
    {"x)]", "x)]"},
    {"command==>showgrid", "command⟹showgrid"},
    {"varho", "varho"},
    {"q..sym", "q..sym"},
    {"a b", "a b"},
    // Raised digits are exponents, chained as "^" is; absolute bars pair as they are read.
    {"y=x²€", "y=x^{2}€"},
    {"y=2x²+1", "y=2x^{2}+1"},
    {"x⁻¹²", "x^{−12}"},
    {"y=e^x²", "y=(e^{x})^{2}"},
    {"x²³", "x^{23}"},
    {"²x", "²x"},
    {"x⁻", "x⁻"},
    {"y=|sin(x)|", "y=|sin(x)|"},
    {"y=e^|x|", "y=e^{|x|}"},
    {"||x|-1|^2", "||x|−1|^{2}"},
};

}  // namespace

TEST(MathParser, ShowsEachMarkupFormTypeset) {
    // Each failure carries its markup, so the failing row can be found among the many rows.
    for (const auto& c : kCases)
        EXPECT_EQ(readingOf(c.markup), QString::fromUtf8(c.reading)) << c.markup;
}

TEST(MathParser, NoCharacterOfTheMarkupIsLost) {
    for (const auto& c : kCases)
        expectFullCoverage(QString::fromUtf8(c.markup));
    // These inputs go past the table: 500 unclosed brackets, 500 balanced ones, 300 bare carets,
    // long chains and nests of powers and roots, unclosed declare and domain calls, empty matrix
    // forms, raw multibyte bytes with control characters, and symbol suffixes with no letter
    // before them.
    const std::string nasty[] = {
        std::string(500, '(') + "x",
        std::string(500, '[') + "x" + std::string(500, ']'),
        "x" + std::string(300, '^'),
        [] {
            // Builds "x^x^…x^2" with 300 carets, a left-read power chain 300 deep.
            std::string s;
            for (int i = 0; i < 300; ++i)
                s += "x^";
            return s + "2";
        }(),
        [] {
            // 200 nested "x^(" closed by 200 brackets, so every bracket is paired.
            std::string s;
            for (int i = 0; i < 200; ++i)
                s += "x^(";
            return s + "2" + std::string(200, ')');
        }(),
        [] {
            std::string s;
            for (int i = 0; i < 200; ++i)
                s += "sqrt(";
            return s + "x" + std::string(200, ')');
        }(),
        [] {
            std::string s;
            // Nothing is closed: each repetition opens two brackets, 200 in all.
            for (int i = 0; i < 100; ++i)
                s += "declare(domain(";
            return s;
        }(),
        "[;;;]",
        "[]",
        "[;",
        "\xF0\x9F\x98\x80\r\n\t",
        "..symb..var..symb",
        "Q..var..symb^f..var..symb",
    };
    // fromStdString reads the bytes as UTF-8, so the multibyte input becomes characters before
    // coverage is checked in code units.
    for (const auto& markup : nasty)
        expectFullCoverage(QString::fromStdString(markup));
}

TEST(MathSymbols, GreekLettersFollowTheSymbolFontLayout) {
    const struct {
        char latin;
        bool variant;
        const char* greek;
    } cases[] = {
        {'q', false, "θ"}, {'f', false, "φ"}, {'a', false, "α"}, {'b', false, "β"}, {'t', false, "τ"},
        {'m', false, "μ"}, {'l', false, "λ"}, {'r', false, "ρ"}, {'p', false, "π"}, {'w', false, "ω"},
        {'f', true, "ϕ"},  {'q', true, "ϑ"},  {'D', false, "Δ"}, {'W', false, "Ω"}, {'S', false, "Σ"},
    };
    for (const auto& c : cases) {
        // Each Latin letter, with or without the variant flag, gives one Greek letter; the
        // returned QChar is wrapped in a QString to compare with the UTF-8 text.
        EXPECT_EQ(QString(platform::greekLetter(QChar(c.latin), c.variant)), QString::fromUtf8(c.greek))
            << c.latin;
    }
    // A digit has no Greek letter, so the lookup returns a null QChar.
    EXPECT_TRUE(platform::greekLetter(QChar('1'), false).isNull());
    // The length is counted from the given offset: from index 2 of "2*q..symb" the name "q..symb"
    // is 7 characters, "f..var..symb" with its variant part is 12, and the cut suffix "q..sym" and
    // the digit in "1..symb" give 0, no name.
    EXPECT_EQ(platform::symbolNameLength(u"2*q..symb", 2), 7);
    EXPECT_EQ(platform::symbolNameLength(u"f..var..symb", 0), 12);
    EXPECT_EQ(platform::symbolNameLength(u"q..sym", 0), 0);
    EXPECT_EQ(platform::symbolNameLength(u"1..symb", 0), 0);
}

namespace {

// Depth-first, so the first leaf found that begins at begin and spans a character is returned;
// null when no leaf begins there.
const MathNode* leafAt(const MathNode& node, int begin) {
    if (node.kind == MathNode::Kind::Leaf) return node.begin == begin && node.end > begin ? &node : nullptr;
    for (const auto& child : node.children) {
        if (const MathNode* found = leafAt(child, begin)) return found;
    }
    return nullptr;
}

}  // namespace

// A sign without an operand before it is drawn close to what it signs; between operands it gets
// the room of an operator.
TEST(MathParser, SignsWithoutAnOperandBeforeThemAreUnary) {
    const struct {
        const char* markup;
        int sign;
        bool unary;
    } cases[] = {
        {"-x", 0, true},         {"y=-x", 2, true},       {"y = -x", 4, true},    {"2*-x", 2, true},
        {"(-2)", 1, true},       {"[x,y;-1,2]", 6, true}, {"x,+1", 2, true},      {"y=e^-x", 4, true},
        {"x-1", 1, false},       {"x - 1", 2, false},     {"(x)-1", 3, false},    {"x^2-1", 3, false},
        {"sqrt(x)+1", 7, false}, {"q..symb-1", 7, false}, {"sin(x)-1", 6, false},
    };
    for (const auto& c : cases) {
        const MathNode tree = platform::parseMarkup(QString::fromUtf8(c.markup));
        // The offset names the sign's first character, e.g. 4 in "y = -x" past "y", a space, "="
        // and a space.
        const MathNode* sign = leafAt(tree, c.sign);
        // ASSERT stops this case before a null leaf is dereferenced.
        ASSERT_NE(sign, nullptr) << c.markup;
        // A sign after an operator, bracket, comma or nothing is Upright; after an operand such as
        // x, ")" or a symbol name it is Operator. In "2*-x" the sign at 2 follows "*", so it is
        // unary.
        EXPECT_EQ(sign->style, c.unary ? platform::MathStyle::Upright : platform::MathStyle::Operator)
            << c.markup;
    }
}

// What the insert dialog asks before it puts converted text into its editor.
TEST(MathParser, MarkupLaysOutOnlyWhenNothingIsKeptAsPlainText) {
    const struct {
        const char* markup;
        bool laysOut;
    } cases[] = {
        {"", true},
        {"y=x^2+sqrt(x)", true},
        {"declare(y=x^2,domain(x,0,5,0))", true},
        {"[x,y;1,2]", true},
        {"command==>[showaxis]", true},
        {"y=(x", false},  // an unclosed bracket
        {"y=x^", false},  // an exponent without its operand
        {"y=x^)", false},
        {"declare(y=x,domain(x,0,5,9))", false},  // a domain part of no known kind
        {"declare(y=x", false},
        {"y=[x", false},
    };
    // Empty markup lays out; any part kept as plain text, such as a caret with no operand, makes
    // the answer false.
    for (const auto& c : cases)
        EXPECT_EQ(platform::markupLaysOut(QString::fromUtf8(c.markup)), c.laysOut) << c.markup;
}

// Brackets are paired in one pass: formulas at the length limit full of unpaired or deeply nested
// brackets read as fast as any other.
TEST(MathParser, LongRunsOfBracketsReadInLinearTime) {
    // 100000 characters per case; "(x)" repeated n/3 times gives 33333 balanced groups, the one
    // case that lays out.
    const int n = 100000;
    const struct {
        QString markup;
        bool laysOut;
    } cases[] = {
        {QString(n, '('), false},
        {QString(n, '['), false},
        {QString(n / 2, '(') + QString(n / 2, ')'), false},  // nested deeper than is shown
        {QStringLiteral("(x)").repeated(n / 3), true},
        {QStringLiteral(")(").repeated(n / 2), false},
        {QStringLiteral("sqrt(").repeated(n / 5), false},
        {QStringLiteral("y=x^(").repeated(n / 5), false},
    };
    for (const auto& c : cases) {
        // The Watchdog lives for one loop pass, so it spans both the coverage walk and the layout
        // answer of that case, labelled by its first ten characters.
        const Watchdog watchdog(std::chrono::seconds(20), c.markup.left(10).toStdString() + "...");
        // Coverage comes first: a parse too slow or a character lost is reported before the layout
        // answer.
        expectFullCoverage(c.markup);
        EXPECT_EQ(platform::markupLaysOut(c.markup), c.laysOut) << c.markup.left(10).toStdString();
    }
}
