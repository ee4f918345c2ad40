#pragma once

#include "engine/colors.h"
#include "plot/plotenums.h"
#include "plot/render/viewrange.h"
#include "plot/render/viewswitches.h"

#include <QString>
#include <QVariantMap>

#include <cstdint>

namespace plot {

// The persisted view settings of a Plot widget. A new widget starts from these defaults; the
// property bag of the host stores them under the keys of PropertyKeys.
struct PlotProperties {
    ViewRange range;  // the keys "Xmin", "Xmax", "yMin", "yMax"
    std::int16_t Quality = 98;
    engine::OleColor AxisColor = 0xFF0000;
    engine::OleColor BackgroundColor = 0xFFFFFF;
    std::int16_t PlotThickness = 1;
    ZoomAxis zoom = ZoomAxis::ZoomXandY;
    ViewSwitches view;  // each under the key of its entry in kViewSwitchTable
    bool ShowIntegral = false;
    bool ShowPopUpMenu = true;
    bool TransparentBackground = false;
    ViewRange defaultRange;  // the keys "xMin_Default" and so on
    LastType PlotType = LastType::yFunction;
    bool PanEnabled = true;  // the key "Enabled": the user may pan with the mouse

    // Every key is read with its default when missing or unreadable.
    static PlotProperties FromBag(const QVariantMap& bag);
    // Every key, with its stored type: double, qint16, quint32 colours, qint32 enumerations, bool.
    void WriteTo(QVariantMap& bag) const;
};

// The keys in the property bag, case-sensitive; three differ from the member names: "Xmin", "Xmax"
// and "Zoom". The view switches' keys are in kViewSwitchTable.
namespace PropertyKeys {
inline const QString xMin = QStringLiteral("Xmin");
inline const QString xMax = QStringLiteral("Xmax");
inline const QString yMin = QStringLiteral("yMin");
inline const QString yMax = QStringLiteral("yMax");
inline const QString Quality = QStringLiteral("Quality");
inline const QString AxisColor = QStringLiteral("AxisColor");
inline const QString BackgroundColor = QStringLiteral("BackgroundColor");
inline const QString PlotThickness = QStringLiteral("PlotThickness");
inline const QString zoom = QStringLiteral("Zoom");
inline const QString ShowIntegral = QStringLiteral("ShowIntegral");
inline const QString ShowPopUpMenu = QStringLiteral("ShowPopUpMenu");
inline const QString TransparentBackground = QStringLiteral("TransparentBackground");
inline const QString xMin_Default = QStringLiteral("xMin_Default");
inline const QString xMax_Default = QStringLiteral("xMax_Default");
inline const QString yMin_Default = QStringLiteral("yMin_Default");
inline const QString yMax_Default = QStringLiteral("yMax_Default");
inline const QString PlotType = QStringLiteral("PlotType");
inline const QString Enabled = QStringLiteral("Enabled");
}  // namespace PropertyKeys

}  // namespace plot
