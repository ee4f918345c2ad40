/*
 * Checks the name registry at compile time and derives the two masking profiles from it. A member
 * pointer picks the engine or the program number column, and rows without a number there are
 * skipped. Each profile is built once, on first use, and shared afterwards.
 */
#include "engine/functionregistry.h"

#include <algorithm>

namespace engine {

namespace {

// Compares each row with every earlier one. kNoMask is exempt, so any number of rows may lack a
// mask in either column.
constexpr bool NamesAndNumbersUnique(std::span<const FunctionName> rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (rows[i].name == rows[j].name) return false;
            if (rows[i].engineMask != kNoMask && rows[i].engineMask == rows[j].engineMask) return false;
            if (rows[i].programMask != kNoMask && rows[i].programMask == rows[j].programMask) return false;
        }
    }
    return true;
}
static_assert(NamesAndNumbersUnique(kFunctionRegistry), "a name or a mask number is registered twice");

// number selects the column. Row order is kept because it decides which names are masked first.
std::vector<MaskedName> MaskedNames(std::span<const FunctionName> rows, int FunctionName::*number) {
    std::vector<MaskedName> names;
    for (const FunctionName& row : rows) {
        if (row.*number != kNoMask) names.push_back({row.name, row.*number});
    }
    return names;
}

}  // namespace

const FunctionName* FindFunctionName(std::string_view name) {
    // Linear scan, exact and case-sensitive; the first matching row is returned.
    const auto found = std::ranges::find(kFunctionRegistry, name, &FunctionName::name);
    return found == kFunctionRegistry.end() ? nullptr : &*found;
}

std::vector<MaskedName> EngineMaskedNames(std::span<const FunctionName> rows) {
    return MaskedNames(rows, &FunctionName::engineMask);
}

std::vector<MaskedName> ProgramMaskedNames(std::span<const FunctionName> rows) {
    return MaskedNames(rows, &FunctionName::programMask);
}

// A function-local static, built on the first call and returned to every later caller; the token
// part is "_" here and "_ " for the main program.
const NameMaskProfile& EngineNameMasks() {
    static const NameMaskProfile profile{EngineMaskedNames(kFunctionRegistry), "_"};
    return profile;
}

// The main program's tokens have a blank after the underscore.
const NameMaskProfile& MainProgramNameMasks() {
    static const NameMaskProfile profile{ProgramMaskedNames(kFunctionRegistry), "_ "};
    return profile;
}

}  // namespace engine
