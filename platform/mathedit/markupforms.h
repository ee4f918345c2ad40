#pragma once

#include <QString>
#include <QStringView>

#include <vector>

namespace platform {

// Two forms of the editor markup stand for what expression text writes otherwise: absolute bars
// (|x-1| for abs(x-1)) and raised digits (x² for x^2). The editor typesets them and the translation
// to expression text rewrites them; both find them here, so that both read them alike.

// For each "|" of the markup that pairs with another, the position of its partner; -1 everywhere
// else. A bar opens where no operand stands before it (at the start, after an operator, a bracket,
// a comma or an opening bar) and closes the innermost open bar where one does; a bar cannot close
// across a bracket, and a bar that finds no partner is no absolute bar.
std::vector<qsizetype> absoluteBarPartners(QStringView markup);

// The length of the raised exponent that starts at `at`: an optional raised sign (⁺ or ⁻) and one or
// more raised digits (⁰ ¹ ² ... ⁹); 0 where none starts.
qsizetype raisedExponentLength(QStringView markup, qsizetype at);

// A raised exponent written plainly: "⁻¹²" gives "-12".
QString raisedExponentText(QStringView raised);

}  // namespace platform
