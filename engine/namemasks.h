#pragma once

#include <span>
#include <string>
#include <string_view>

namespace engine {

// How a program hides its function names while it rewrites formula text, so that replacing a
// variable never touches a name (substituting t leaves tan alone). Each name is masked by a token
// of its slot n: the core `lead` n "_", led by a star ("*_n_" for the engine). A rewrite that moves
// the star behind the core gives the trailed form "_n_*"; a core without a star is a bare token.
struct NameMaskProfile {
    // In slot order; a name stands before every shorter name that it contains, so masking in slot
    // order never splits a longer name. Empty slots mask nothing.
    std::span<const std::string_view> names;
    std::string_view lead;
};

// The engine's pre-processing: engine::kFunctionNames, tokens "*_n_".
const NameMaskProfile& EngineNameMasks();

// The token core of a slot: lead, slot number, "_".
std::string BareMaskToken(const NameMaskProfile& profile, int slot);

// Replaces every name, slot by slot, by its star-led token.
std::string MaskNames(std::string_view text, const NameMaskProfile& profile);

// Puts the names back: unless trailedOnly, first every star-led token (star and all), then every
// trailed token. Bare tokens stay.
std::string UnmaskNames(std::string_view text, const NameMaskProfile& profile, bool trailedOnly);

// Replaces every occurrence of `from` by `to` outside the profile's names.
std::string ReplaceOutsideNames(std::string_view text, std::string_view from, std::string_view to,
                                const NameMaskProfile& profile);

}  // namespace engine
