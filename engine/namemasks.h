#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A name a program masks, with the number its token carries.
struct MaskedName {
    std::string_view name;
    int number = 0;
};

// How a program hides its function names while it rewrites formula text, so that replacing a
// variable never touches a name (substituting t leaves tan alone). Each name is masked by a token
// of its number n: the core `lead` n "_", led by a star ("*_n_" for the engine). A rewrite that moves
// the star behind the core gives the trailed form "_n_*"; a core without a star is a bare token.
// The function registry (engine/functionregistry.h) holds the names, their numbers and the
// profiles of the two programs that mask them.
class NameMaskProfile {
  public:
    // Names in the order given, except that a name goes before every shorter name it contains, so
    // that masking never splits a longer name ("sinh" before "sin", whatever their numbers).
    NameMaskProfile(std::span<const MaskedName> names, std::string_view lead);

    // The order in which names are masked.
    const std::vector<MaskedName>& MaskOrder() const { return maskOrder_; }
    // The names by rising number, the order in which tokens are put back.
    const std::vector<MaskedName>& NumberOrder() const { return numberOrder_; }
    std::string_view Lead() const { return lead_; }

  private:
    std::vector<MaskedName> maskOrder_;
    std::vector<MaskedName> numberOrder_;
    std::string_view lead_;
};

// The token core of a number: lead, number, "_".
std::string BareMaskToken(const NameMaskProfile& profile, int number);

// Replaces every name, in the profile's masking order, by its star-led token.
std::string MaskNames(std::string_view text, const NameMaskProfile& profile);

// Puts the names back: unless trailedOnly, first every star-led token (star and all), then every
// trailed token. Bare tokens stay.
std::string UnmaskNames(std::string_view text, const NameMaskProfile& profile, bool trailedOnly);

// Replaces every occurrence of `from` by `to` outside the profile's names.
std::string ReplaceOutsideNames(std::string_view text, std::string_view from, std::string_view to,
                                const NameMaskProfile& profile);

}  // namespace engine
