/*
 * Lower-cases the name before looking it up in ParamLetters, so typed capitals still match.
 */
#include "app/core/keywordtables.h"

#include "engine/textcase.h"

#include <algorithm>

namespace core {

bool IsParameterLetter(std::string_view text) {
    const std::string lower = engine::LowerCase(text);
    return std::ranges::find(ParamLetters, std::string_view(lower)) != ParamLetters.end();
}

}  // namespace core
