/*
 * Wraps the main program's name masks from the engine. Variable replacement masks the function
 * names, replaces inside the masked text, then unmasks, so letters inside keywords are never
 * touched.
 */
#include "app/core/namemasking.h"

#include "engine/functionregistry.h"
#include "engine/namemasks.h"
#include "engine/textreplace.h"

namespace core {

using engine::MainProgramNameMasks;

std::string BareNameToken(int number) {
    return engine::BareMaskToken(MainProgramNameMasks(), number);
}
std::string BareNameTokenOf(std::string_view name) {
    // A name missing from the registry, or registered without a program mask, gives the empty
    // token.
    const engine::FunctionName* row = engine::FindFunctionName(name);
    return row != nullptr && row->programMask != engine::kNoMask ? BareNameToken(row->programMask)
                                                                 : std::string();
}
std::string NameToken(int number) {
    return "*" + BareNameToken(number);
}
std::string TrailedNameToken(int number) {
    return BareNameToken(number) + "*";
}

std::string MaskFunctionNames(std::string_view text) {
    return engine::MaskNames(text, MainProgramNameMasks());
}

std::string RestoreBareNameTokens(std::string text) {
    for (const engine::MaskedName& name : MainProgramNameMasks().NumberOrder())
        text = engine::ReplaceAll(text, BareNameToken(name.number), name.name);
    return text;
}

std::string UnmaskFunctionNames(std::string_view text, bool keepStars) {
    return engine::UnmaskNames(text, MainProgramNameMasks(), keepStars);
}

std::string ReplaceVariable(std::string_view text, std::string_view name, std::string_view value) {
    // Unmasking without keepStars drops each star-led token's star together with it, so every
    // keyword comes back as written.
    return UnmaskFunctionNames(engine::ReplaceAll(MaskFunctionNames(text), name, value), false);
}

bool ContainsVariable(std::string_view text, std::string_view variable) {
    // Masking only hides names: a text without the variable's letters has nothing to replace, and
    // a long formula is not masked for nothing.
    if (text.find(variable) == std::string_view::npos) return false;
    // Only an occurrence outside the keywords can be removed, so any difference from the original
    // text answers the question.
    return ReplaceVariable(text, variable, "") != text;
}

}  // namespace core
