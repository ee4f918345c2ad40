#include "engine/namemasks.h"

#include "engine/functionregistry.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace engine {
namespace {

// A program's variant is data: its own names and its own token, with the one algorithm.
TEST(NameMasks, AnyProfileHidesItsNamesFromReplacement) {
    static constexpr std::array<MaskedName, 2> kNames = {{{"root", 1}, {"xroot", 0}}};
    const NameMaskProfile tool{kNames, "#"};
    EXPECT_EQ(MaskNames("xroot(x,3)+root(x)", tool), "*#0_(x,3)+*#1_(x)");
    EXPECT_EQ(ReplaceOutsideNames("xroot(x,3)+root(x)+x", "x", "(2)", tool), "xroot((2),3)+root((2))+(2)");
    // Trailed tokens alone when asked; bare tokens and the token of no name never.
    EXPECT_EQ(UnmaskNames("2*#1_*(x)+*#0_+#2_*", tool, true), "2*root(x)+*#0_+#2_*");
    EXPECT_EQ(UnmaskNames("2*#1_*(x)+*#0_+#1_", tool, false), "2root*(x)+xroot+#1_");
    EXPECT_EQ(BareMaskToken(EngineNameMasks(), 18), "_18_");
}

}  // namespace
}  // namespace engine
