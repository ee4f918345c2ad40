#include "engine/functionnames.h"

#include "engine/textreplace.h"

namespace engine {

namespace {

std::string Placeholder(std::size_t slot, bool signFirst) {
    const std::string mark = "_" + std::to_string(slot) + "_";
    return signFirst ? "*" + mark : mark + "*";
}

}  // namespace

std::string ProtectFunctionNames(std::string_view text) {
    std::string result(text);
    for (std::size_t slot = 0; slot < kFunctionNames.size(); ++slot) {
        if (!kFunctionNames[slot].empty()) {
            result = ReplaceAll(result, kFunctionNames[slot], Placeholder(slot, true));
        }
    }
    return result;
}

std::string RestoreFunctionNames(std::string_view text, int mode) {
    std::string result(text);
    for (const bool signFirst : {true, false}) {
        if (signFirst && mode == -1) continue;
        for (std::size_t slot = 0; slot < kFunctionNames.size(); ++slot) {
            if (!kFunctionNames[slot].empty()) {
                result = ReplaceAll(result, Placeholder(slot, signFirst), kFunctionNames[slot]);
            }
        }
    }
    return result;
}

std::string SubstituteVariable(std::string_view text, std::string_view variable,
                               std::string_view replacement) {
    return RestoreFunctionNames(ReplaceAll(ProtectFunctionNames(text), variable, replacement), 0);
}

}  // namespace engine
