/*
 * Splits a function row's comma-separated tag and reads each field as a stored Boolean. A field
 * that is missing or unreadable keeps the struct's default.
 */
#include "app/core/functionrowtag.h"

#include "app/core/booleantext.h"

#include <QStringList>

namespace core {

namespace {

bool ReadField(const QStringList& fields, int index, bool fallback) {
    if (index >= fields.size()) return fallback;
    return ReadBooleanText(fields[index]).value_or(fallback);
}

}  // namespace

FunctionRowTag ParseFunctionRowTag(const QString& tag) {
    const QStringList fields = tag.split(QLatin1Char(','));
    FunctionRowTag result;
    // Each member is its own fallback, so an empty tag yields the default tag.
    result.plotDerivative = ReadField(fields, 0, result.plotDerivative);
    result.shadeIntegral = ReadField(fields, 1, result.shadeIntegral);
    result.asymptoteFunction = ReadField(fields, 2, result.asymptoteFunction);
    result.showPoint = ReadField(fields, 3, result.showPoint);
    result.plotted = ReadField(fields, 4, result.plotted);
    if (fields.size() > 5) {
        if (const auto number = ReadNumberText(fields[5])) {
            // Any value other than 0 and 1 evaluates by the second derivative.
            result.evaluateType = *number == 0.0 ? 0 : (*number == 1.0 ? 1 : 2);
        }
    }
    return result;
}

}  // namespace core
