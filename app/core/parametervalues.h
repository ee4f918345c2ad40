#pragma once

#include "app/core/keywordtables.h"

#include <array>
#include <string>
#include <string_view>

namespace core {

// The value texts of the parameter rows, one slot per slot of ParamLetters.
class ParameterValues {
  public:
    // A parameter row name=value: every slot whose letter equals name exactly (case-sensitive)
    // takes value as its text.
    void Store(std::string_view name, std::string_view value);

    // Empties every slot. The plotting run clears at the start of its first pass and a project
    // load clears before it draws, so only the rows that exist now give values.
    void Clear();

    const std::string& Value(int slot) const { return values_.at(static_cast<std::size_t>(slot)); }
    // Whether name is a parameter's name with a value.
    bool HasValue(std::string_view name) const;

    // Replaces every parameter name by its value text in brackets, the longer Greek names before
    // the single letters they contain; a parameter without a value is removed. pi and the function
    // keywords (theta and rho among them) are never touched.
    std::string SubstituteParameters(std::string_view text) const;

  private:
    std::array<std::string, ParamLetters.size()> values_;
};

}  // namespace core
