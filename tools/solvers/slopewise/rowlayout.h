#pragma once

namespace slopewise {

// Heights of the window's parts and the f(x) editor's top, in twips; for each editor also how far below
// its top the middle of the formula's own line lies (exponents raise the editor's top above it).
struct RowSizes {
    int formulaTop = 240;
    int formulaHeight = 450;
    int firstHeight = 450;
    int nthHeight = 450;
    int formulaLabelHeight = 0;
    int firstLabelHeight = 0;
    int nthLabelHeight = 0;
    int formulaLineMiddle = 225;
    int firstLineMiddle = 225;
    int nthLineMiddle = 225;
};

// Tops of the rows in twips: each row keeps below the one above it as the editors grow, but never above
// its own place (2070 for f', 3660 for the n-th derivative). Each label is centred on its formula's line,
// so that the text of both stands on one baseline.
struct RowTops {
    int formulaLabel = 0;
    int firstLabel = 0;
    int firstEditor = 0;
    int nthLabel = 0;
    int nthEditor = 0;
    int orderMark = 0;  // the raised "n" over the gap in " f   (x) = "
    int formulaSeparator = 0;
    int firstSeparator = 0;
};

RowTops ArrangeRows(const RowSizes& sizes);

}  // namespace slopewise
