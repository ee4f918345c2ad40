#include "engine/numericvalue.h"

#include "engine/numbertext.h"
#include "engine/validate.h"

namespace engine {

namespace {

constexpr std::uint8_t kConstantSlot = 4;

}  // namespace

double NumericValue(std::string_view text, const NormalizerProfile& profile, SCForm& host) {
    const std::string normalized = NormalizeExpression(text, false, profile);
    const std::shared_ptr<ScriptSlot> slot = host.Init(normalized, kConstantSlot);
    if (IsValidExpression(normalized, false, false, false)) return host.RunScript(0, 0, 0, kConstantSlot);
    const double value = slot->RunThis(0, 0, 0);
    return slot->Loaded() && value != kScriptErrorSentinel ? value : LeadingNumber(normalized);
}

}  // namespace engine
