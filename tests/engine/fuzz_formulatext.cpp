// Feeds arbitrary formula text to the pre-processing, the normalisers, the validator, the derivative and
// the root finder: none may crash, hang or trip a sanitizer.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/derivative.h"
#include "engine/functionnames.h"
#include "engine/preprocess.h"
#include "engine/rootfinder.h"
#include "engine/validate.h"

namespace {

constexpr std::size_t kMaxLength = 4096;
// The root searches' range comes from the last bytes, which stay part of the formula, so that plain
// formulas serve as seeds.
constexpr std::size_t kSettingBytes = 2;
// Steps of the root searches over their range, whatever its width.
constexpr double kRootSteps = 40;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < kSettingBytes || size > kMaxLength) return 0;
    // A width from 2^-20 to 2^43 about a centre from -2^31 to 2^31.
    const std::uint8_t* settings = data + size - kSettingBytes;
    const double width = std::ldexp(1.0, settings[0] % 64 - 20);
    const double centre =
        (settings[1] & 1 ? -1.0 : 1.0) * std::ldexp(static_cast<double>(settings[1] >> 1), settings[1] % 25);
    const double low = centre - width / 2;
    const double high = centre + width / 2;
    const std::string text(reinterpret_cast<const char*>(data), size);

    const std::string prepared = engine::PrepareFormula(text);
    engine::ExpandRangeInequality(prepared);
    engine::SubstituteVariable(text, "t", "(2)");
    engine::IsValidExpression(text, true, true, true);

    engine::NormalizeExpression(text, false);
    engine::NormalizeExpression(text, true, engine::ToolNormalizer());
    // One engine for every input, as a long-running program keeps one.
    static engine::SCForm host;
    engine::Derivative(text, host);
    engine::Derivative(text, host, {&engine::ToolNormalizer()});

    const std::string equation = text.find('=') == std::string::npos ? text + "=0" : text;
    engine::SolveEquation(equation, low, high, width / kRootSteps, engine::EngineRootFinder(host));
    engine::FindRoots(text, low, high, width / kRootSteps, host, engine::ToolRootScan({}));
    return 0;
}
