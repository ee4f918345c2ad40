#pragma once

#include <QChar>
#include <QStringView>

namespace platform {

// The editor names a Greek letter by the Latin letter of the classic symbol-font layout:
// "q..symb" is theta, "f..symb" phi, "a..symb" alpha; "f..var..symb" is the variant form (ϕ).
// Returns the null character for a letter without a Greek counterpart.
QChar greekLetter(QChar latin, bool variant);

// Length of the symbol name that starts at `at` ("q..symb" is 7, "f..var..symb" 12), or 0.
qsizetype symbolNameLength(QStringView markup, qsizetype at);

}  // namespace platform
