/*
 * Hides function names in formula text behind numbered tokens so that a text replacement can pass
 * over them, then puts the names back. A profile keeps two orders of the names: for masking, each
 * name goes before the first already placed name it contains; for unmasking, names come by rising
 * number. ReplaceOutsideNames chains the three steps: mask, replace, unmask.
 */
#include "engine/namemasks.h"

#include <algorithm>

#include "engine/textreplace.h"

namespace engine {

namespace {

// Demands a strictly longer name, so a duplicate never counts as containing itself, and equal
// names keep their given order.
bool Contains(const MaskedName& longer, const MaskedName& shorter) {
    return longer.name.size() > shorter.name.size() &&
           longer.name.find(shorter.name) != std::string_view::npos;
}

// Each name goes before the first name already placed that it contains, else last. The placed names
// keep the rule among themselves, so every name that contains the new one stands before that place.
std::vector<MaskedName> MaskingOrder(std::span<const MaskedName> names) {
    std::vector<MaskedName> order;
    order.reserve(names.size());
    for (const MaskedName& name : names) {
        const auto contained = std::find_if(order.begin(), order.end(),
                                            [&](const MaskedName& placed) { return Contains(name, placed); });
        // With no match, `contained` is end() and the name goes last. Example: given sin then
        // sinh, sinh contains sin and goes before it, giving sinh, sin.
        order.insert(contained, name);
    }
    return order;
}

}  // namespace

NameMaskProfile::NameMaskProfile(std::span<const MaskedName> names, std::string_view lead)
    : maskOrder_(MaskingOrder(names)), numberOrder_(names.begin(), names.end()), lead_(lead) {
    // Stable, so names sharing a number keep their given order.
    std::stable_sort(numberOrder_.begin(), numberOrder_.end(),
                     [](const MaskedName& a, const MaskedName& b) { return a.number < b.number; });
}

std::string BareMaskToken(const NameMaskProfile& profile, int number) {
    return std::string(profile.Lead()) + std::to_string(number) + "_";
}

std::string MaskNames(std::string_view text, const NameMaskProfile& profile) {
    std::string result(text);
    for (const MaskedName& name : profile.MaskOrder())
        result = ReplaceAll(result, name.name, "*" + BareMaskToken(profile, name.number));
    return result;
}

std::string UnmaskNames(std::string_view text, const NameMaskProfile& profile, bool trailedOnly) {
    std::string result(text);
    for (const bool starLed : {true, false}) {
        if (starLed && trailedOnly) continue;
        for (const MaskedName& name : profile.NumberOrder()) {
            const std::string bare = BareMaskToken(profile, name.number);
            // With lead "_" and number 3, the star-led pattern is "*_3_" and the trailed one is
            // "_3_*".
            result = ReplaceAll(result, starLed ? "*" + bare : bare + "*", name.name);
        }
    }
    return result;
}

std::string ReplaceOutsideNames(std::string_view text, std::string_view from, std::string_view to,
                                const NameMaskProfile& profile) {
    // Passing false puts back the star-led tokens that MaskNames made.
    return UnmaskNames(ReplaceAll(MaskNames(text, profile), from, to), profile, false);
}

}  // namespace engine
