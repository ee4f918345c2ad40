#pragma once

#include <QStringView>

namespace platform {

// The caret of the formula editor stands between units of the markup: a symbol name ("q..symb")
// is one unit, so is a character made of two UTF-16 code units (a surrogate pair); every other
// code unit is a unit of its own, a stray half of a pair included.

// Start of the unit that ends at `position` (where Left and Backspace go), or 0 at the start.
int unitStartBefore(QStringView markup, int position);

// End of the unit that starts at `position` (where Right and Delete go), or the markup's size.
int unitEndAfter(QStringView markup, int position);

// `position`, clamped to the markup, moved back to the start of the unit that holds it inside.
int unitBoundaryAt(QStringView markup, int position);

// Whether `position` falls between the two halves of a surrogate pair.
bool splitsSurrogatePair(QStringView text, int position);

}  // namespace platform
