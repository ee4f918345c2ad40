// Feeds arbitrary text through the row-language text rules: implicit multiplication, the markup
// translation in both modes and the clause conversion both ways.
#include "app/core/domainclauses.h"
#include "app/core/implicitmultiplication.h"
#include "app/core/mathtexttranslation.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string typed = core::InsertImplicitMultiplication(text);
    const std::string markup = core::InequalityToDeclare(typed);
    core::TranslateMathText(markup, false);
    core::TranslateMathText(markup, true);
    core::TranslateMathText(text, false);
    core::TranslateMathText(text, true);
    core::InequalityToDeclare(text);
    core::InequalityToDomain(text);
    core::DomainToInequality(text);
    return 0;
}
