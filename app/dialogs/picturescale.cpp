/*
 * Converts picture sizes between the units the size lists offer and twips, with both directions
 * written as a number followed by a unit word. Pixels count 15 twips and inches 1440; anything
 * that matches no unit gives 0.
 */
#include "app/dialogs/picturescale.h"

#include "engine/numbertext.h"

#include <array>
#include <utility>

namespace dialogs {

namespace {

constexpr double kTwipsPerPixel = 15;
constexpr double kTwipsPerInch = 1440;

// Removes every occurrence of the unit and reads the leading number, so "12cm" gives 12.
double NumberOf(QString text, const QString& unit) {
    text.remove(unit);
    return engine::LeadingNumber(text.toStdString());
}

}  // namespace

QStringList PictureUnits() {
    return {QStringLiteral("cm"), QStringLiteral("pixle"), QStringLiteral("inch")};
}

double ChangeScale(const QString& size, const QString& unit) {
    static const std::array<std::pair<QString, double>, 3> kUnits{
        {{QStringLiteral("cm"), kTwipsPerCentimetre},
         {QStringLiteral("pixle"), kTwipsPerPixel},
         {QStringLiteral("inch"), kTwipsPerInch}}};
    // To twips, the first unit word found in the text decides, so "800pixle" gives 800 × 15 =
    // 12000. Text with no unit word gives 0.
    if (unit == QLatin1String("twip")) {
        for (const auto& [word, twips] : kUnits) {
            if (size.contains(word)) return NumberOf(size, word) * twips;
        }
        return 0;
    }
    // From twips to a unit.
    const QString twip = QStringLiteral("twip");
    for (const auto& [word, twips] : kUnits) {
        // From twips, e.g. "12000twip" to pixle gives 12000 / 15 = 800. A unit that is not in the
        // list gives 0.
        if (unit == word) return NumberOf(size, word == QLatin1String("pixle") ? twip : word) / twips;
    }
    return 0;
}

QString SizeText(double twips, const QString& unit) {
    // The twips go through float precision before they are written out and converted.
    const double single = static_cast<float>(twips);
    const QString from = QString::fromStdString(engine::NumberText(single)) + QStringLiteral("twip");
    return QString::fromStdString(engine::NumberText(ChangeScale(from, unit)));
}

}  // namespace dialogs
