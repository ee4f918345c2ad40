#include "app/core/parametervalues.h"

#include "app/core/namemasking.h"
#include "engine/textreplace.h"

namespace core {

void ParameterValues::Store(std::string_view name, std::string_view value) {
    for (std::size_t slot = 0; slot < ParamLetters.size(); ++slot)
        if (ParamLetters[slot] == name) values_[slot] = value;
}

void ParameterValues::Clear() {
    for (std::string& value : values_)
        value.clear();
}

bool ParameterValues::HasValue(std::string_view name) const {
    for (std::size_t slot = 0; slot < ParamLetters.size(); ++slot) {
        if (!name.empty() && ParamLetters[slot] == name && !values_[slot].empty()) return true;
    }
    return false;
}

std::string ParameterValues::SubstituteParameters(std::string_view text) const {
    std::string result = engine::ReplaceAll(text, "pi", "##");
    // A name absent from the masked text leaves it as it is, unless the text already holds a mask
    // token ("_"), which unmasking would turn into a name: only then is every name replaced anew.
    bool mayHoldTokens = result.find('_') != std::string::npos;
    std::string masked = MaskFunctionNames(result);
    for (std::size_t slot = ParamLetters.size(); slot-- > 0;) {
        const std::string_view name = ParamLetters[slot];
        if (!mayHoldTokens && (name.empty() || masked.find(name) == std::string::npos)) continue;
        // In brackets, so that a value keeps its own precedence: with a=1+1, 2*a is 2*(1+1).
        const std::string& value = values_[slot];
        result = ReplaceVariable(result, name, value.empty() ? value : "(" + value + ")");
        mayHoldTokens = result.find('_') != std::string::npos;
        masked = MaskFunctionNames(result);
    }
    return engine::ReplaceAll(result, "##", "pi");
}

}  // namespace core
