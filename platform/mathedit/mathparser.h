#pragma once

#include "platform/mathedit/mathnode.h"

#include <QStringView>

namespace platform {

// Reads editor markup into a tree for typesetting. Never fails: whatever does not fit a known form
// (an unclosed bracket, a "^" without an operand, a declare clause without its closing bracket) is
// kept as plain text, and every character of the markup belongs to exactly one leaf.
MathNode parseMarkup(QStringView markup);

// Whether the markup fits the known forms throughout, so that nothing of it is kept as plain text.
bool markupLaysOut(QStringView markup);

// The typeset form as one line of text: exponents as ^{...}, roots as √{...}, hidden syntax left
// out. Shows at a glance what the editor draws.
QString mathReading(const MathNode& node);

}  // namespace platform
