#include "engine/namemasks.h"

#include "engine/functionnames.h"
#include "engine/textreplace.h"

namespace engine {

const NameMaskProfile& EngineNameMasks() {
    static const NameMaskProfile profile{kFunctionNames, "_"};
    return profile;
}

std::string BareMaskToken(const NameMaskProfile& profile, int slot) {
    return std::string(profile.lead) + std::to_string(slot) + "_";
}

std::string MaskNames(std::string_view text, const NameMaskProfile& profile) {
    std::string result(text);
    for (std::size_t slot = 0; slot < profile.names.size(); ++slot)
        result = ReplaceAll(result, profile.names[slot], "*" + BareMaskToken(profile, int(slot)));
    return result;
}

std::string UnmaskNames(std::string_view text, const NameMaskProfile& profile, bool trailedOnly) {
    std::string result(text);
    for (const bool starLed : {true, false}) {
        if (starLed && trailedOnly) continue;
        for (std::size_t slot = 0; slot < profile.names.size(); ++slot) {
            if (profile.names[slot].empty()) continue;
            const std::string bare = BareMaskToken(profile, int(slot));
            result = ReplaceAll(result, starLed ? "*" + bare : bare + "*", profile.names[slot]);
        }
    }
    return result;
}

std::string ReplaceOutsideNames(std::string_view text, std::string_view from, std::string_view to,
                                const NameMaskProfile& profile) {
    return UnmaskNames(ReplaceAll(MaskNames(text, profile), from, to), profile, false);
}

}  // namespace engine
