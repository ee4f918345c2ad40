/*
 * Computes the number a constant formula text stands for, trying in turn a direct parse, a run on
 * the host's script slot and finally the number the text starts with.
 */
#include "engine/numericvalue.h"

#include <charconv>

#include "engine/numbertext.h"
#include "engine/validate.h"

namespace engine {

namespace {

constexpr std::uint8_t kConstantSlot = 4;

}  // namespace

double NumericValue(std::string_view text, SCForm& host, const NormalizerProfile& profile) {
    const std::string normalized = NormalizeExpression(text, false, profile);
    double number = 0;
    if (ReadsAsNumber(normalized, number)) return number;  // what the engine would answer
    // The slot is loaded before the validity check because both the host run and RunThis use it.
    const std::shared_ptr<ScriptSlot> slot = host.Init(normalized, kConstantSlot);
    if (IsValidExpression(normalized, false, false, false)) return host.RunScript(0, 0, 0, kConstantSlot);
    const double value = slot->RunThis(0, 0, 0);
    // A slot that failed to load, or a run that returned the error sentinel, falls back to the
    // leading number.
    return slot->Loaded() && value != kScriptErrorSentinel ? value : LeadingNumber(normalized);
}

bool ReadsAsNumber(std::string_view text, double& value) {
    std::string_view digits = text;
    // from_chars accepts a leading minus but not a plus, so a plus is stripped first: "+2.5" reads
    // 2.5.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    const std::string_view unsigned_part =
        !digits.empty() && digits.front() == '-' ? digits.substr(1) : digits;
    if (unsigned_part.empty() || !IsNumberChar(unsigned_part.front())) return false;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text must be consumed, so "2.5x" is rejected; an out-of-range value also fails.
    return error == std::errc() && end == digits.data() + digits.size();
}

}  // namespace engine
