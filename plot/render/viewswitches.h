#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <iterator>

namespace plot {

// The graph's display switches. Every list of them iterates kViewSwitchTable or a table that
// extends it by this enumeration.
enum class ViewSwitch { Axes, Grid, Numbers, Frame, Ticks, Coordinates };

// One switch as the graph keeps it.
struct ViewSwitchEntry {
    ViewSwitch which;
    const char* propertyKey;  // its key in the property bag
    bool drawn;               // part of the picture; the coordinates are a label over the graph
    bool initial;             // on in a new graph
};

// In the order of the enumeration, which is the order hosts copy the drawn switches in.
inline constexpr ViewSwitchEntry kViewSwitchTable[] = {
    {ViewSwitch::Axes, "ShowAxis", true, true},
    {ViewSwitch::Grid, "ShowGrid", true, true},
    {ViewSwitch::Numbers, "ShowNumbers", true, true},
    {ViewSwitch::Frame, "ShowOuterFrame", true, true},
    {ViewSwitch::Ticks, "ShowTips", true, true},
    {ViewSwitch::Coordinates, "ShowMouseCordinate", false, true},
};

inline constexpr std::size_t kViewSwitchCount = std::size(kViewSwitchTable);

static_assert(
    [] {
        for (std::size_t i = 0; i < kViewSwitchCount; ++i) {
            if (static_cast<std::size_t>(kViewSwitchTable[i].which) != i) return false;
        }
        return true;
    }(),
    "the table follows the enumeration");

constexpr const ViewSwitchEntry& EntryOf(ViewSwitch which) {
    return kViewSwitchTable[static_cast<std::size_t>(which)];
}

inline QString PropertyKey(ViewSwitch which) {
    return QString::fromLatin1(EntryOf(which).propertyKey);
}

// The state of every switch, each as the table starts it.
class ViewSwitches {
  public:
    bool operator[](ViewSwitch which) const { return on_[static_cast<std::size_t>(which)]; }
    bool& operator[](ViewSwitch which) { return on_[static_cast<std::size_t>(which)]; }
    bool operator==(const ViewSwitches&) const = default;

  private:
    static constexpr std::array<bool, kViewSwitchCount> Initial() {
        std::array<bool, kViewSwitchCount> on{};
        for (std::size_t i = 0; i < kViewSwitchCount; ++i)
            on[i] = kViewSwitchTable[i].initial;
        return on;
    }

    std::array<bool, kViewSwitchCount> on_ = Initial();
};

}  // namespace plot
