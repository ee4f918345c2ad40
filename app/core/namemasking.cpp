#include "app/core/namemasking.h"

#include "app/core/keywordtables.h"
#include "engine/namemasks.h"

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
    return engine::MaskNames(text, MainProgramNameMasks());
}

std::string UnmaskFunctionNames(std::string_view text, bool keepStars) {
    return engine::UnmaskNames(text, MainProgramNameMasks(), keepStars);
}

std::string ReplaceVariable(std::string_view text, std::string_view name, std::string_view value) {
    return engine::ReplaceOutsideNames(text, name, value, MainProgramNameMasks());
}

bool ContainsVariable(std::string_view text, std::string_view variable) {
    return ReplaceVariable(text, variable, "") != text;
}

}  // namespace core
