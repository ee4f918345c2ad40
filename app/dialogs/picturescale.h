#pragma once

#include <QString>
#include <QStringList>

namespace dialogs {

// Twips in a centimetre as the picture page counts them (a little less than 1440 / 2.54).
inline constexpr double kTwipsPerCentimetre = 566.928567000558;
// The largest picture side in twips, just over 50 cm.
inline constexpr double kLargestPictureSide = 28347;

// The unit words of the page's size lists, in their order: "cm", "pixle" and "inch".
QStringList PictureUnits();

// A size text, a number followed by its unit word, in the target unit ("cm", "pixle", "inch" or
// "twip"). Towards "twip" the text's unit is the first of "cm", "pixle", "inch" that it holds;
// 0 when it holds none, or when the target is no unit word. Unrounded.
double ChangeScale(const QString& size, const QString& unit);

// The text a size box shows for a length in twips in a unit: the length as a single-precision
// value, converted, with up to 15 significant digits.
QString SizeText(double twips, const QString& unit);

}  // namespace dialogs
