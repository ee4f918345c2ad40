#include "plot/plotproperties.h"

namespace {

template <typename T>
T Read(const QVariantMap& bag, const QString& key, T fallback) {
    const auto found = bag.constFind(key);
    if (found == bag.constEnd() || !found->canConvert<T>()) return fallback;
    bool ok = true;
    T value = fallback;
    if constexpr (std::is_same_v<T, bool>) {
        value = found->toBool();
    } else if constexpr (std::is_floating_point_v<T>) {
        value = found->toDouble(&ok);
    } else {
        const qlonglong wide = found->toLongLong(&ok);
        if (ok && (wide < std::numeric_limits<T>::min() || wide > std::numeric_limits<T>::max())) ok = false;
        value = static_cast<T>(wide);
    }
    return ok ? value : fallback;
}

template <typename E>
E ReadEnum(const QVariantMap& bag, const QString& key, E fallback) {
    return E{Read<std::int32_t>(bag, key, static_cast<std::int32_t>(fallback))};
}

}  // namespace

PlotProperties PlotProperties::FromBag(const QVariantMap& bag) {
    const PlotProperties d;
    PlotProperties p;
    p.xMin = Read(bag, PropertyKeys::xMin, d.xMin);
    p.xMax = Read(bag, PropertyKeys::xMax, d.xMax);
    p.yMin = Read(bag, PropertyKeys::yMin, d.yMin);
    p.yMax = Read(bag, PropertyKeys::yMax, d.yMax);
    p.Quality = Read(bag, PropertyKeys::Quality, d.Quality);
    p.AxisColor = Read(bag, PropertyKeys::AxisColor, d.AxisColor);
    p.BackgroundColor = Read(bag, PropertyKeys::BackgroundColor, d.BackgroundColor);
    p.PlotThickness = Read(bag, PropertyKeys::PlotThickness, d.PlotThickness);
    p.zoom = ReadEnum(bag, PropertyKeys::zoom, d.zoom);
    p.ShowGrid = Read(bag, PropertyKeys::ShowGrid, d.ShowGrid);
    p.ShowIntegral = Read(bag, PropertyKeys::ShowIntegral, d.ShowIntegral);
    p.ShowMouseCordinate = Read(bag, PropertyKeys::ShowMouseCordinate, d.ShowMouseCordinate);
    p.ShowPopUpMenu = Read(bag, PropertyKeys::ShowPopUpMenu, d.ShowPopUpMenu);
    p.ShowAxis = Read(bag, PropertyKeys::ShowAxis, d.ShowAxis);
    p.ShowTips = Read(bag, PropertyKeys::ShowTips, d.ShowTips);
    p.ShowNumbers = Read(bag, PropertyKeys::ShowNumbers, d.ShowNumbers);
    p.ShowOuterFrame = Read(bag, PropertyKeys::ShowOuterFrame, d.ShowOuterFrame);
    p.TransparentBackground = Read(bag, PropertyKeys::TransparentBackground, d.TransparentBackground);
    p.xMin_Default = Read(bag, PropertyKeys::xMin_Default, d.xMin_Default);
    p.xMax_Default = Read(bag, PropertyKeys::xMax_Default, d.xMax_Default);
    p.yMin_Default = Read(bag, PropertyKeys::yMin_Default, d.yMin_Default);
    p.yMax_Default = Read(bag, PropertyKeys::yMax_Default, d.yMax_Default);
    p.PlotType = ReadEnum(bag, PropertyKeys::PlotType, d.PlotType);
    p.PanEnabled = Read(bag, PropertyKeys::Enabled, d.PanEnabled);
    return p;
}

void PlotProperties::WriteTo(QVariantMap& bag) const {
    bag.insert(PropertyKeys::xMin, xMin);
    bag.insert(PropertyKeys::xMax, xMax);
    bag.insert(PropertyKeys::yMin, yMin);
    bag.insert(PropertyKeys::yMax, yMax);
    bag.insert(PropertyKeys::Quality, QVariant::fromValue<qint16>(Quality));
    bag.insert(PropertyKeys::AxisColor, QVariant::fromValue<quint32>(AxisColor));
    bag.insert(PropertyKeys::BackgroundColor, QVariant::fromValue<quint32>(BackgroundColor));
    bag.insert(PropertyKeys::PlotThickness, QVariant::fromValue<qint16>(PlotThickness));
    bag.insert(PropertyKeys::zoom, QVariant::fromValue<qint32>(static_cast<qint32>(zoom)));
    bag.insert(PropertyKeys::ShowGrid, ShowGrid);
    bag.insert(PropertyKeys::ShowIntegral, ShowIntegral);
    bag.insert(PropertyKeys::ShowMouseCordinate, ShowMouseCordinate);
    bag.insert(PropertyKeys::ShowPopUpMenu, ShowPopUpMenu);
    bag.insert(PropertyKeys::ShowAxis, ShowAxis);
    bag.insert(PropertyKeys::ShowTips, ShowTips);
    bag.insert(PropertyKeys::ShowNumbers, ShowNumbers);
    bag.insert(PropertyKeys::ShowOuterFrame, ShowOuterFrame);
    bag.insert(PropertyKeys::TransparentBackground, TransparentBackground);
    bag.insert(PropertyKeys::xMin_Default, xMin_Default);
    bag.insert(PropertyKeys::xMax_Default, xMax_Default);
    bag.insert(PropertyKeys::yMin_Default, yMin_Default);
    bag.insert(PropertyKeys::yMax_Default, yMax_Default);
    bag.insert(PropertyKeys::PlotType, QVariant::fromValue<qint32>(static_cast<qint32>(PlotType)));
    bag.insert(PropertyKeys::Enabled, PanEnabled);
}
