/*
 * Pins the numbers the program's function names carry in masked text, so that texts masked earlier
 * still unmask the same. A table indexed by number gives each name, and a reference masker built
 * from it replaces theta first, then each name by number; every pair of those names, joined,
 * nested or overlapped, must mask as that reference does and unmask back. The other tests check
 * the token shapes, the two unmasking modes and the variable helpers that skip function names.
 */
#include "app/core/namemasking.h"

#include "app/core/keywordtables.h"
#include "engine/functionregistry.h"
#include "engine/textreplace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace core {
namespace {

// The main program's names by the number their token has carried in every masked text so far;
// 42 is free.
constexpr std::array<std::string_view, 45> kProgramNumbers = {
    "asinh", "acosh", "atanh", "acsch", "asech", "acoth", "asin", "acos",  "atan", "acsc", "asec", "acot",
    "sinh",  "cosh",  "tanh",  "csch",  "sech",  "coth",  "sin",  "cos",   "tan",  "csc",  "sec",  "cot",
    "rnd",   "abs",   "xlog",  "sqrt",  "sqr",   "log10", "ln",   "loga",  "deg",  "log",  "exp",  "int",
    "rho",   "fact",  "fix",   "lg",    "sgn",   "xroot", "",     "const", "theta"};

// Registry numbers must be unique, and those inside the table must name the same function.
TEST(NameMasking, EveryNameKeepsItsNumberAndNewNamesTakeTheNextFree) {
    std::set<int> numbers;
    for (const engine::FunctionName& row : engine::kFunctionRegistry) {
        if (row.programMask == engine::kNoMask) continue;
        EXPECT_TRUE(numbers.insert(row.programMask).second) << row.name << " shares " << row.programMask;
        if (row.programMask < int(kProgramNumbers.size())) {
            EXPECT_EQ(kProgramNumbers[std::size_t(row.programMask)], row.name);
        }
    }
    // Numbers beyond today's run on from its end without a gap (42 stays free).
    constexpr int today = int(kProgramNumbers.size());
    const auto beyond = std::ranges::count_if(numbers, [](int number) { return number >= today; });
    // Numbers past the table must run on from 45 without a gap: with 45 and 46 taken, beyond is 2
    // and the largest plus one is 47, which is 45+2; with none taken, the largest is at most 44,
    // so both sides are 45.
    EXPECT_EQ(std::max(*numbers.rbegin() + 1, today), today + int(beyond));
    for (std::size_t number = 0; number < kProgramNumbers.size(); ++number) {
        if (!kProgramNumbers[number].empty()) {
            EXPECT_EQ(BareNameTokenOf(kProgramNumbers[number]), BareNameToken(int(number)));
        }
    }
    EXPECT_EQ(BareNameTokenOf("theta"), "_ 44_");
    // alpha is no keyword, so it has no token.
    EXPECT_EQ(BareNameTokenOf("alpha"), "");
}

// theta first (so "thetasin" keeps its theta), then by number: how every masked text so far was made.
std::string MaskedAsBefore(std::string text) {
    // In thetasin, asin (number 6) would otherwise take theta's last letter; after theta, going by
    // number replaces longer names such as asinh before the sinh and sin inside them.
    text = engine::ReplaceAll(text, "theta", NameToken(44));
    for (std::size_t number = 0; number < kProgramNumbers.size(); ++number)
        text = engine::ReplaceAll(text, kProgramNumbers[number], NameToken(int(number)));
    return text;
}

// Whether the text holds a name added after today's (its masking is new).
bool HoldsANewName(std::string_view text) {
    // Names numbered past the table have no earlier masking to compare with.
    return std::ranges::any_of(engine::kFunctionRegistry, [text](const engine::FunctionName& row) {
        return row.programMask >= int(kProgramNumbers.size()) &&
               text.find(row.name) != std::string_view::npos;
    });
}

TEST(NameMasking, MasksEveryPairOfTodaysNamesAsBefore) {
    for (const std::string_view a : kProgramNumbers) {
        for (const std::string_view b : kProgramNumbers) {
            // Each pair is tried joined and nested; the loop below adds overlaps, such as cos and
            // sec sharing "s" to give cosec.
            std::vector<std::string> texts = {std::string(a) + std::string(b),
                                              std::string(a) + "(" + std::string(b) + "(x))"};
            for (std::size_t shared = 1; shared < std::min(a.size(), b.size()); ++shared) {
                if (a.ends_with(b.substr(0, shared)))
                    texts.push_back(std::string(a) + std::string(b.substr(shared)));
            }
            for (const std::string& text : texts) {
                if (HoldsANewName(text)) continue;
                // ASSERT stops the test at the first mismatch instead of reporting every pair.
                ASSERT_EQ(MaskFunctionNames(text), MaskedAsBefore(text)) << text;
                // Unmasking with stars dropped must restore the text exactly.
                ASSERT_EQ(UnmaskFunctionNames(MaskFunctionNames(text), false), text) << text;
            }
        }
    }
}

TEST(NameTokens, HaveTheSlotBetweenBlankAndUnderscore) {
    // The number sits between "_ " and "_"; the plain token leads with a star, the trailed one
    // ends with one, the bare one has neither.
    EXPECT_EQ(NameToken(18), "*_ 18_");
    EXPECT_EQ(TrailedNameToken(18), "_ 18_*");
    EXPECT_EQ(BareNameToken(44), "_ 44_");
}

TEST(NameMasking, MasksEveryKeywordWithItsOwnSlot) {
    const std::string text = "asinh(x)+sinh(x)+sin(x)";
    const std::string masked = MaskFunctionNames(text);
    // asinh and sinh are not read as the sin inside them.
    EXPECT_EQ(masked, "*_ 0_(x)+*_ 12_(x)+*_ 18_(x)");
    EXPECT_EQ(UnmaskFunctionNames(masked, false), text);
}

TEST(NameMasking, GoldenTable) {
    struct Case {
        const char* text;
        const char* masked;
    };
    const Case cases[] = {
        {"SIN(x)", "SIN(x)"},  // other letter case is no keyword
        {"sqrt(x)+sqr(x)", "*_ 27_(x)+*_ 28_(x)"},
        {"xlog(x,2)+log10(x)+log(x)", "*_ 26_(x,2)+*_ 29_(x)+*_ 33_(x)"},
        {"2theta+rho", "2*_ 44_+*_ 36_"},
        {"thetasin(theta)", "*_ 44_*_ 18_(*_ 44_)"},
        {"a+b", "a+b"},
    };
    for (const Case& c : cases) {
        // Each case must mask to its table text and unmask, stars dropped, back to its input.
        EXPECT_EQ(MaskFunctionNames(c.text), c.masked) << c.text;
        EXPECT_EQ(UnmaskFunctionNames(c.masked, false), c.text) << c.text;
    }
}

TEST(NameMasking, UnmaskingKeepsStarsOnlyWhenAsked) {
    const std::string bothStars = "2" + NameToken(18) + "*(x)";
    // With stars kept, a token carrying both stars becomes the name after a single star.
    EXPECT_EQ(UnmaskFunctionNames(bothStars, true), "2*sin(x)");
    // Star-led tokens without a trailing star stay masked while stars are kept.
    EXPECT_EQ(UnmaskFunctionNames("2" + NameToken(18), true), "2*_ 18_");
    EXPECT_EQ(UnmaskFunctionNames("2" + NameToken(18), false), "2sin");
    EXPECT_EQ(UnmaskFunctionNames(TrailedNameToken(44) + "1", false), "theta1");
    // Bare tokens survive either mode.
    EXPECT_EQ(UnmaskFunctionNames("(" + BareNameToken(44) + ")", false), "(_ 44_)");
    EXPECT_EQ(UnmaskFunctionNames("(" + BareNameToken(44) + ")", true), "(_ 44_)");
}

TEST(ReplaceVariable, LeavesFunctionNamesAlone) {
    struct Case {
        const char* text;
        const char* name;
        const char* value;
        const char* result;
    };
    // theta shields its t, so only the lone t changes.
    const Case cases[] = {
        {"tan(a)+a", "a", "2", "tan(2)+2"}, {"abs(a)*acos(a)", "a", "(1)", "abs((1))*acos((1))"},
        {"alpha+a", "a", "2", "2lph2+2"},  // not a keyword: replaced inside longer words too
        {"x+1", "a", "2", "x+1"},           {"x+1", "", "2", "x+1"},
        {"theta*t", "t", "3", "theta*3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReplaceVariable(c.text, c.name, c.value), c.result) << c.text;
}

TEST(ContainsVariable, LooksOutsideFunctionNamesOnly) {
    EXPECT_TRUE(ContainsVariable("y=2*x", "x"));
    // The x in exp and xlog belongs to function names.
    EXPECT_FALSE(ContainsVariable("exp(2)+xlog(3,2)", "x"));
    EXPECT_TRUE(ContainsVariable("a..symb", "y"));  // every editor symbol name holds a y
    // The search is case-sensitive.
    EXPECT_FALSE(ContainsVariable("Y=2", "y"));
}

TEST(IsParameterLetter, ComparesInLowerCaseWithEverySlot) {
    // Single letters and Greek names pass in any letter case; e, x, y, t, r, pi, i and ab do not.
    for (const char* name : {"a", "Alpha", "LAMBDA", "meu", "rho", "w", ""})
        EXPECT_TRUE(IsParameterLetter(name)) << name;
    for (const char* name : {"e", "x", "y", "t", "r", "pi", "i", "ab"})
        EXPECT_FALSE(IsParameterLetter(name)) << name;
}

}  // namespace
}  // namespace core
