/*
 * Checks that ArrangeRows turns a RowSizes into the tops of the editors, labels, order mark and
 * separators. Editors keep the base tops of 2070 and 3660 until taller content below them pushes
 * them down.
 */
#include "tools/solvers/slopewise/rowlayout.h"

#include <gtest/gtest.h>

namespace slopewise {
namespace {

// A larger second size moves the first editor from 2070 to 2200, and a ninth size of 975 instead
// of 225 moves the nth editor from 3660 to 3920.
TEST(RowLayoutTest, RowsMoveDownWithTallFormulasButNeverAboveTheirPlace) {
    const struct {
        RowSizes sizes;
        int firstEditor, nthEditor;
    } cases[] = {
        {{240, 450, 450, 450, 360, 360, 360, 225, 225, 225}, 2070, 3660},
        {{240, 1500, 450, 450, 360, 360, 360, 1275, 225, 225}, 2200, 3660},
        {{240, 1500, 1200, 450, 360, 360, 360, 1275, 975, 225}, 2200, 3920},
        // Exponents raise the editors' tops above the middle of their lines.
        {{240, 450, 2000, 600, 360, 360, 360, 300, 1775, 375}, 2070, 4590},
    };
    for (const auto& c : cases) {
        const RowTops tops = ArrangeRows(c.sizes);
        EXPECT_EQ(tops.firstEditor, c.firstEditor) << c.sizes.formulaHeight;
        EXPECT_EQ(tops.nthEditor, c.nthEditor) << c.sizes.firstHeight;
        // Each label centred on its formula's line.
        EXPECT_EQ(tops.formulaLabel, c.sizes.formulaTop + c.sizes.formulaLineMiddle - 180);
        EXPECT_EQ(tops.firstLabel, tops.firstEditor + c.sizes.firstLineMiddle - 180);
        EXPECT_EQ(tops.nthLabel, tops.nthEditor + c.sizes.nthLineMiddle - 180);
        EXPECT_EQ(tops.orderMark, tops.nthLabel - 39);
        // A separator lies 360 below the bottom of its row.
        EXPECT_EQ(tops.formulaSeparator, c.sizes.formulaTop + c.sizes.formulaHeight + 360);
        EXPECT_EQ(tops.firstSeparator, tops.firstEditor + c.sizes.firstHeight + 360);
    }
}

}  // namespace
}  // namespace slopewise
