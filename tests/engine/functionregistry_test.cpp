#include "engine/functionregistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/builtins.h"
#include "engine/functionnames.h"
#include "engine/mathfunctions.h"
#include "engine/namemasks.h"
#include "engine/textreplace.h"

namespace engine {
namespace {

// The engine's names by the number their token has carried in every masked text so far.
constexpr std::array<std::string_view, 44> kEngineNumbers = {
    "asinh", "acosh", "atanh", "acsch", "asech", "acoth", "asin", "acos",  "atan",  "acsc", "asec",
    "acot",  "sinh",  "cosh",  "tanh",  "csch",  "sech",  "coth", "sin",   "cos",   "tan",  "csc",
    "sec",   "cot",   "rnd",   "abs",   "xlog",  "sqrt",  "sqr",  "log10", "ln",    "loga", "deg",
    "der",   "exp",   "int",   "yy",    "fact",  "fix",   "log",  "sgn",   "xroot", "lg",   "const"};

TEST(FunctionRegistry, EveryEngineNameKeepsItsNumberAndNewNamesTakeTheNextFree) {
    std::set<int> numbers;
    for (const FunctionName& row : kFunctionRegistry) {
        if (row.engineMask == kNoMask) continue;
        EXPECT_TRUE(numbers.insert(row.engineMask).second) << row.name << " shares " << row.engineMask;
        if (row.engineMask < int(kEngineNumbers.size())) {
            EXPECT_EQ(kEngineNumbers[std::size_t(row.engineMask)], row.name);
        }
    }
    for (std::size_t number = 0; number < kEngineNumbers.size(); ++number)
        EXPECT_EQ(FindFunctionName(kEngineNumbers[number])->engineMask, int(number))
            << kEngineNumbers[number];
    // Numbers beyond today's run on from its end without a gap.
    constexpr int today = int(kEngineNumbers.size());
    const auto beyond = std::ranges::count_if(numbers, [](int number) { return number >= today; });
    EXPECT_EQ(std::max(*numbers.rbegin() + 1, today), today + int(beyond));
}

// Masking in the order of the numbers, the way every masked text so far was made.
std::string MaskedInNumberOrder(std::string text) {
    for (std::size_t number = 0; number < kEngineNumbers.size(); ++number)
        text = ReplaceAll(text, kEngineNumbers[number], "*_" + std::to_string(number) + "_");
    return text;
}

// Two names side by side, overlapping wherever the end of one can start the other, and one inside
// the other's brackets.
std::vector<std::string> NamePairs(std::span<const std::string_view> names) {
    std::vector<std::string> texts;
    for (const std::string_view a : names) {
        for (const std::string_view b : names) {
            texts.push_back(std::string(a) + std::string(b));
            texts.push_back(std::string(a) + "(" + std::string(b) + "(x))");
            for (std::size_t shared = 1; shared < std::min(a.size(), b.size()); ++shared) {
                if (a.ends_with(b.substr(0, shared)))
                    texts.push_back(std::string(a) + std::string(b.substr(shared)));
            }
        }
    }
    return texts;
}

// Whether the text holds a name added after today's (its masking is new).
bool HoldsANewName(std::string_view text) {
    return std::ranges::any_of(kFunctionRegistry, [text](const FunctionName& row) {
        return row.engineMask >= int(kEngineNumbers.size()) && text.find(row.name) != std::string_view::npos;
    });
}

TEST(FunctionRegistry, EngineMasksEveryPairOfTodaysNamesAsBefore) {
    for (const std::string& text : NamePairs(kEngineNumbers)) {
        if (HoldsANewName(text)) continue;
        ASSERT_EQ(ProtectFunctionNames(text), MaskedInNumberOrder(text)) << text;
        ASSERT_EQ(RestoreFunctionNames(ProtectFunctionNames(text), 0), text) << text;
    }
}

TEST(FunctionRegistry, MasksANameBeforeEveryShorterNameItContains) {
    const std::vector<MaskedName>& order = EngineNameMasks().MaskOrder();
    for (std::size_t later = 0; later < order.size(); ++later) {
        for (std::size_t earlier = 0; earlier < later; ++earlier)
            EXPECT_EQ(order[later].name.find(order[earlier].name), std::string_view::npos)
                << order[earlier].name << " would split the later " << order[later].name;
    }
}

// Both programs' profiles live with the registry and use its numbers: theta only the main program
// masks, log and lg are numbered differently by the two.
TEST(FunctionRegistry, EachProgramMasksByItsOwnNumbers) {
    const struct {
        const NameMaskProfile& profile;
        const char* masked;
    } cases[] = {
        {EngineNameMasks(), "theta+*_12_(x)+*_39_(x)+*_42_(x)"},
        {MainProgramNameMasks(), "*_ 44_+*_ 12_(x)+*_ 33_(x)+*_ 39_(x)"},
    };
    const std::string text = "theta+sinh(x)+log(x)+lg(x)";
    for (const auto& c : cases) {
        EXPECT_EQ(MaskNames(text, c.profile), c.masked);
        EXPECT_EQ(UnmaskNames(c.masked, c.profile, false), text);
    }
}

// A name added last takes the next number, and is still masked before the names it contains.
TEST(FunctionRegistry, ANameAddedLastMasksBeforeTheNamesItContains) {
    using namespace registryrows;
    static constexpr std::array kRows = {
        Call("sin", 1, kBuiltin, 0, 0),
        Call("cos", 1, kBuiltin, 1, kNoMask),
        Call("sinc", 1, kMath, 2, 1),
    };
    const NameMaskProfile profile{EngineMaskedNames(kRows), "_"};
    const std::string text = "sinc(x)+sin(x)*cos(x)";
    EXPECT_EQ(MaskNames(text, profile), "*_2_(x)+*_0_(x)**_1_(x)");
    EXPECT_EQ(UnmaskNames(MaskNames(text, profile), profile, false), text);
    const NameMaskProfile program{ProgramMaskedNames(kRows), "#"};
    EXPECT_EQ(MaskNames(text, program), "*#1_(x)+*#0_(x)*cos(x)");
}

// A computed name without a number would be eaten by parameter and variable substitution
// ("cosech" read as co*sech, "atn" as a*t*n).
TEST(FunctionRegistry, EveryComputedNameIsMaskedByEveryProgram) {
    for (const FunctionName& row : kFunctionRegistry) {
        if (row.computedBy == ComputedBy::Nothing) continue;
        EXPECT_NE(row.engineMask, kNoMask) << row.name;
        EXPECT_NE(row.programMask, kNoMask) << row.name;
    }
    EXPECT_EQ(SubstituteVariable("cosech(t)+atn(t)+nroot(t,3)", "t", "x"), "cosech(x)+atn(x)+nroot(x,3)");
}

// Each call's row agrees with the member or builtin that computes it.
TEST(FunctionRegistry, EveryCallIsComputedWithItsArity) {
    MathFunctions math;
    for (const FunctionName& row : kFunctionRegistry) {
        const int member = math.FindMember(row.name);
        Builtin builtin{};
        const bool isBuiltin = FindBuiltin(row.name, builtin);
        switch (row.computedBy) {
            case ComputedBy::MathMember:
                EXPECT_GE(member, 0) << row.name;
                EXPECT_EQ(math.MemberArity(member), row.arity) << row.name;
                break;
            case ComputedBy::ScriptBuiltin:
                EXPECT_LT(member, 0) << row.name << " is a Math member";
                EXPECT_TRUE(isBuiltin && BuiltinTakes(builtin, row.arity)) << row.name;
                break;
            case ComputedBy::Nothing:
                EXPECT_FALSE(member >= 0 || isBuiltin) << row.name;
                EXPECT_NE(row.kind, NameKind::Function) << row.name;
                EXPECT_TRUE(row.derivative.empty() && row.simplified.empty()) << row.name;
                break;
        }
    }
}

}  // namespace
}  // namespace engine
