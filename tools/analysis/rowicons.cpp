/*
 * Maps each row icon to a command icon name and loads that icon through platform::CommandIcons;
 * RowIcon::None, and any value missing from the table, gives an empty name and a null icon.
 */
#include "tools/analysis/rowicons.h"

#include <array>
#include <utility>

#include "platform/commandbars/commandicons.h"

namespace analysis {

namespace {

// One entry for each RowIcon except None; the lookup is a linear search, so the order of the
// entries does not matter.
constexpr std::array<std::pair<RowIcon, const char*>, 9> kRowIconNames = {{
    {RowIcon::Increasing, "pointwell-increasing"},
    {RowIcon::Decreasing, "pointwell-decreasing"},
    {RowIcon::Convex, "pointwell-convex"},
    {RowIcon::Concave, "pointwell-concave"},
    {RowIcon::YIntercept, "pointwell-y-intercept"},
    {RowIcon::XIntercept, "pointwell-x-intercept"},
    {RowIcon::LocalMaximum, "pointwell-maximum"},
    {RowIcon::LocalMinimum, "pointwell-minimum"},
    {RowIcon::Inflection, "pointwell-inflection"},
}};

}  // namespace

QString RowIconName(RowIcon icon) {
    for (const auto& [id, name] : kRowIconNames) {
        if (id == icon) return QString::fromLatin1(name);
    }
    return {};
}

QIcon RowIconImage(RowIcon icon) {
    const QString name = RowIconName(icon);
    // An empty name returns a null icon without asking CommandIcons.
    return name.isEmpty() ? QIcon() : platform::CommandIcons::icon(name);
}

}  // namespace analysis
