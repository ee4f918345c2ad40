#include "app/core/parametervalues.h"

#include "app/core/namemasking.h"
#include "app/core/plaintext.h"

namespace core {

void ParameterValues::Store(std::string_view name, std::string_view value) {
    for (std::size_t slot = 0; slot < ParamLetters.size(); ++slot)
        if (ParamLetters[slot] == name) values_[slot] = value;
}

void ParameterValues::Clear() {
    for (std::string& value : values_)
        value.clear();
}

std::string ParameterValues::SubstituteParameters(std::string_view text) const {
    std::string result = ReplaceAll(text, "pi", "##");
    for (std::size_t slot = ParamLetters.size(); slot-- > 0;)
        result = ReplaceVariable(result, ParamLetters[slot], values_[slot]);
    return ReplaceAll(result, "##", "pi");
}

}  // namespace core
