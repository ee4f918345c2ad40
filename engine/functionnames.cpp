/*
 * Binds the engine's masking profile to the generic routines of namemasks, so masking, unmasking
 * and substitution outside names all share one name table and one token form.
 */
#include "engine/functionnames.h"

#include "engine/functionregistry.h"
#include "engine/namemasks.h"

namespace engine {

std::string ProtectFunctionNames(std::string_view text) {
    return MaskNames(text, EngineNameMasks());
}

std::string RestoreFunctionNames(std::string_view text, int mode) {
    // Any mode other than -1 also restores the "*_n_" form before the "_n_*" form.
    return UnmaskNames(text, EngineNameMasks(), mode == -1);
}

std::string SubstituteVariable(std::string_view text, std::string_view variable,
                               std::string_view replacement) {
    return ReplaceOutsideNames(text, variable, replacement, EngineNameMasks());
}

}  // namespace engine
