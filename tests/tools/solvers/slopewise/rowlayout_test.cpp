#include "tools/solvers/slopewise/rowlayout.h"

#include <gtest/gtest.h>

namespace slopewise {
namespace {

TEST(RowLayoutTest, RowsMoveDownWithTallFormulasButNeverAboveTheirPlace) {
    const struct {
        RowSizes sizes;
        int firstEditor, nthEditor;
    } cases[] = {
        {{240, 450, 450, 450, 360}, 2070, 3660},
        {{240, 1500, 450, 450, 360}, 2200, 3660},
        {{240, 1500, 1200, 450, 360}, 2200, 3920},
        {{240, 450, 2000, 450, 360}, 2070, 4590},
    };
    for (const auto& c : cases) {
        const RowTops tops = ArrangeRows(c.sizes);
        EXPECT_EQ(tops.firstEditor, c.firstEditor) << c.sizes.formulaHeight;
        EXPECT_EQ(tops.nthEditor, c.nthEditor) << c.sizes.firstHeight;
        EXPECT_EQ(tops.formulaLabel, c.sizes.formulaTop + c.sizes.formulaHeight / 2 - 180);
        EXPECT_EQ(tops.firstLabel, tops.firstEditor + c.sizes.firstHeight / 2);
        EXPECT_EQ(tops.orderMark, tops.nthEditor + c.sizes.nthHeight / 2 - 39);
        EXPECT_EQ(tops.formulaSeparator, c.sizes.formulaTop + c.sizes.formulaHeight + 360);
        EXPECT_EQ(tops.firstSeparator, tops.firstEditor + c.sizes.firstHeight + 360);
    }
}

}  // namespace
}  // namespace slopewise
