/*
 * Reads and writes PlotProperties in a QVariantMap. VisitProperties names every field with its key
 * once, in one order, and both directions run it: FromBag with a visitor that reads each key
 * present into its field through Read, WriteTo with one that inserts each field through Stored. A
 * field added to VisitProperties is therefore read and written alike.
 */
#include "plot/plotproperties.h"

#include <limits>
#include <type_traits>

namespace plot {

namespace {

// Every property with its key, once, for reading and writing alike.
template <typename Props, typename Visit>
void VisitProperties(Props& p, Visit&& visit) {
    visit(PropertyKeys::xMin, p.range.xMin);
    visit(PropertyKeys::xMax, p.range.xMax);
    visit(PropertyKeys::yMin, p.range.yMin);
    visit(PropertyKeys::yMax, p.range.yMax);
    visit(PropertyKeys::Quality, p.Quality);
    visit(PropertyKeys::AxisColor, p.AxisColor);
    visit(PropertyKeys::BackgroundColor, p.BackgroundColor);
    visit(PropertyKeys::PlotThickness, p.PlotThickness);
    visit(PropertyKeys::zoom, p.zoom);
    for (const ViewSwitchEntry& entry : kViewSwitchTable)
        visit(PropertyKey(entry.which), p.view[entry.which]);
    visit(PropertyKeys::ShowIntegral, p.ShowIntegral);
    visit(PropertyKeys::ShowPopUpMenu, p.ShowPopUpMenu);
    visit(PropertyKeys::TransparentBackground, p.TransparentBackground);
    visit(PropertyKeys::xMin_Default, p.defaultRange.xMin);
    visit(PropertyKeys::xMax_Default, p.defaultRange.xMax);
    visit(PropertyKeys::yMin_Default, p.defaultRange.yMin);
    visit(PropertyKeys::yMax_Default, p.defaultRange.yMax);
    visit(PropertyKeys::PlotType, p.PlotType);
    visit(PropertyKeys::Enabled, p.PanEnabled);
}

// The stored form: integers keep their width, enumerations are 32-bit.
template <typename T>
QVariant Stored(T value) {
    // Enumerations go in as qint32 whatever their underlying type.
    if constexpr (std::is_enum_v<T>) {
        return QVariant::fromValue<qint32>(static_cast<qint32>(value));
    } else {
        return QVariant::fromValue<T>(value);
    }
}

// The value under the key, or the fallback when it is missing or does not fit the type.
template <typename T>
T Read(const QVariant& stored, T fallback) {
    bool ok = true;
    // Anything QVariant can convert to bool is accepted.
    if constexpr (std::is_same_v<T, bool>) {
        return stored.canConvert<bool>() ? stored.toBool() : fallback;
    } else if constexpr (std::is_floating_point_v<T>) {
        const double value = stored.toDouble(&ok);
        return ok ? value : fallback;
    } else if constexpr (std::is_enum_v<T>) {
        // Read as a 32-bit integer and accepted whenever it fits, even a value that no enumerator
        // names.
        return T{Read<std::int32_t>(stored, static_cast<std::int32_t>(fallback))};
    } else {
        // Other integers go through qlonglong and fall back when out of range. Example: 40000
        // under "Quality", an int16_t, gives the fallback.
        const qlonglong wide = stored.toLongLong(&ok);
        if (!ok || wide < std::numeric_limits<T>::min() || wide > std::numeric_limits<T>::max())
            return fallback;
        return static_cast<T>(wide);
    }
}

}  // namespace

PlotProperties PlotProperties::FromBag(const QVariantMap& bag) {
    // Starting from the defaults keeps them for every key the bag lacks.
    PlotProperties p;  // the defaults
    VisitProperties(p, [&bag](const QString& key, auto& field) {
        const auto found = bag.constFind(key);
        // The field's current default serves as the fallback.
        if (found != bag.constEnd()) field = Read(*found, field);
    });
    return p;
}

void PlotProperties::WriteTo(QVariantMap& bag) const {
    // insert overwrites keys already there and leaves every other entry in the bag.
    VisitProperties(*this, [&bag](const QString& key, const auto& field) { bag.insert(key, Stored(field)); });
}

}  // namespace plot
