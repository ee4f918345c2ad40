#include "app/core/keywordtables.h"

#include "app/core/plaintext.h"

#include <algorithm>

namespace core {

bool IsParameterLetter(std::string_view text) {
    const std::string lower = ToLowerAscii(text);
    return std::ranges::find(ParamLetters, std::string_view(lower)) != ParamLetters.end();
}

}  // namespace core
