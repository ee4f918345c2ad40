#include "app/core/namemasking.h"

#include "app/core/keywordtables.h"
#include "engine/namemasks.h"
#include "engine/textreplace.h"

#include <algorithm>

namespace core {

namespace {

// The main program's tokens have a blank after the underscore: "*_ n_".
const engine::NameMaskProfile& MainProgramNameMasks() {
    static const engine::NameMaskProfile profile{FunctionKeywords, "_ "};
    return profile;
}

}  // namespace

std::string BareNameToken(int slot) {
    return engine::BareMaskToken(MainProgramNameMasks(), slot);
}
std::string NameToken(int slot) {
    return "*" + BareNameToken(slot);
}
std::string TrailedNameToken(int slot) {
    return BareNameToken(slot) + "*";
}

std::string MaskFunctionNames(std::string_view text) {
    // theta, the polar curves' variable, is often typed straight before a function name
    // ("thetasin(theta)"): it is masked first, so that no function name takes its last letter and
    // leaves "thet" open to the parameter letters.
    const auto& names = MainProgramNameMasks().names;
    const auto theta = std::find(names.begin(), names.end(), std::string_view("theta"));
    const std::string thetaMasked =
        engine::ReplaceAll(text, "theta", NameToken(static_cast<int>(theta - names.begin())));
    return engine::MaskNames(thetaMasked, MainProgramNameMasks());
}

std::string UnmaskFunctionNames(std::string_view text, bool keepStars) {
    return engine::UnmaskNames(text, MainProgramNameMasks(), keepStars);
}

std::string ReplaceVariable(std::string_view text, std::string_view name, std::string_view value) {
    return UnmaskFunctionNames(engine::ReplaceAll(MaskFunctionNames(text), name, value), false);
}

bool ContainsVariable(std::string_view text, std::string_view variable) {
    return ReplaceVariable(text, variable, "") != text;
}

}  // namespace core
