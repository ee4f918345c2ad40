#include "app/core/namemasking.h"

#include "app/core/keywordtables.h"
#include "engine/textreplace.h"

namespace core {

std::string BareNameToken(int slot) {
    return "_ " + std::to_string(slot) + "_";
}
std::string NameToken(int slot) {
    return "*" + BareNameToken(slot);
}
std::string TrailedNameToken(int slot) {
    return BareNameToken(slot) + "*";
}

std::string MaskFunctionNames(std::string_view text) {
    std::string result(text);
    for (int slot = 0; slot < static_cast<int>(FunctionKeywords.size()); ++slot)
        result = engine::ReplaceAll(result, FunctionKeywords[slot], NameToken(slot));
    return result;
}

std::string UnmaskFunctionNames(std::string_view text, bool keepStars) {
    std::string result(text);
    const int slots = static_cast<int>(FunctionKeywords.size());
    if (!keepStars) {
        for (int slot = 0; slot < slots; ++slot) {
            result = engine::ReplaceAll(result, NameToken(slot), FunctionKeywords[slot]);
            result = engine::ReplaceAll(result, TrailedNameToken(slot), FunctionKeywords[slot]);
        }
    }
    for (int slot = 0; slot < slots; ++slot)
        result = engine::ReplaceAll(result, TrailedNameToken(slot), FunctionKeywords[slot]);
    return result;
}

std::string ReplaceVariable(std::string_view text, std::string_view name, std::string_view value) {
    return UnmaskFunctionNames(engine::ReplaceAll(MaskFunctionNames(text), name, value), false);
}

bool ContainsVariable(std::string_view text, std::string_view variable) {
    return ReplaceVariable(text, variable, "") != text;
}

}  // namespace core
