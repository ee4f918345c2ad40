/*
 * Brings a row's comma-separated option tag to the default tag's field count, then sets the field
 * that one option command controls, clearing the mutually exclusive drawing options when needed.
 */
#include "app/mainwindow/rowoptions.h"

#include "app/core/functionrowtag.h"
#include "app/mainwindow/commandids.h"

#include <QStringList>

namespace mainwindow {

QString RebuildRowTag(int commandId, const QString& tag, bool on) {
    // An empty tag becomes no fields, because splitting an empty string would give one empty
    // field; all fields then come from the defaults.
    QStringList fields = tag.isEmpty() ? QStringList() : tag.split(QLatin1Char(','));
    const QStringList defaults = QString::fromLatin1(core::kDefaultFunctionRowTag).split(QLatin1Char(','));
    for (qsizetype i = fields.size(); i < defaults.size(); ++i)
        fields << defaults[i];
    fields = fields.mid(0, defaults.size());

    const QString state = on ? QStringLiteral("True") : QStringLiteral("False");
    // Example: RowIntegral switched on for "True,False,False,True,False,1" gives
    // "False,True,False,True,False,0".
    const auto exclusive = [&](int field, const QString& value) {
        QStringList result = {
            QStringLiteral("False"), QStringLiteral("False"), QStringLiteral("False"), fields[3], fields[4],
            QStringLiteral("0")};
        result[field] = value;
        return result.join(QLatin1Char(','));
    };
    switch (commandId) {
        case cmd::RowDerivative:
            return exclusive(0, state);
        case cmd::RowIntegral:
            return exclusive(1, state);
        case cmd::RowAsymptote:
            return exclusive(2, state);
        case cmd::RowFirstDerivativeSign:
            return exclusive(5, on ? QStringLiteral("1") : QStringLiteral("0"));
        case cmd::RowSecondDerivativeSign:
            return exclusive(5, on ? QStringLiteral("2") : QStringLiteral("0"));
        case cmd::RowShowPoints:
            fields[3] = state;
            break;
        case cmd::RowPlotted:
            fields[4] = state;
            break;
        // Other commands return the padded and trimmed tag with no field changed.
        default:
            break;
    }
    return fields.join(QLatin1Char(','));
}

}  // namespace mainwindow
