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
    for (std::size_t slot = ParamLetters.size(); slot-- > 0;) {
        // In brackets, so that a value keeps its own precedence: with a=1+1, 2*a is 2*(1+1).
        const std::string& value = values_[slot];
        result = ReplaceVariable(result, ParamLetters[slot], value.empty() ? value : "(" + value + ")");
    }
    return engine::ReplaceAll(result, "##", "pi");
}

}  // namespace core
