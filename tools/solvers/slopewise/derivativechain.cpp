#include "tools/solvers/slopewise/derivativechain.h"

#include <algorithm>

#include "engine/derivative.h"
#include "tools/solvers/slopewise/simplifiedform.h"

namespace slopewise {

namespace {

// The rules repeat a factor for every term its derivative takes (the product rule), so the text they
// give may be several times what it simplifies to: it may run to this length before it is simplified.
constexpr std::size_t kStepBudget = 4 * kLengthBudget;

// A part without x as the rules fold it: its constants kept as they are (ln(10), pi-1, not their
// 15-digit values), one operand wherever the rules put it.
std::string ConstantForm(std::string_view constant) {
    std::string form = SimplifiedForm(constant);
    const bool word = !form.empty() && std::all_of(form.begin(), form.end(), [](char ch) {
        return (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '.';
    });
    return word ? form : engine::Bracket(form);
}

// One application of the rules, simplified; None with the derivative in `out`, else why it failed.
ChainStop Step(std::string_view text, engine::SCForm& host, std::string& out) {
    const engine::DerivativeOptions options{&engine::ToolNormalizer(), kStepBudget, &ConstantForm};
    engine::DerivativeResult result = engine::TryDerivative(text, host, options);
    if (result.failure == engine::DerivativeFailure::TooLong) return ChainStop::TooLong;
    if (result.failure != engine::DerivativeFailure::None) return ChainStop::Failed;
    out = SimplifiedForm(result.text);
    return out.size() > kLengthBudget ? ChainStop::TooLong : ChainStop::None;
}

void Extend(DerivativeChain& chain, int highestOrder, engine::SCForm& host) {
    for (int order = static_cast<int>(chain.orders.size()) + 1; order <= highestOrder; ++order) {
        const std::string& previous = chain.orders.back();
        const std::string input = order == 2 ? SimplifiedForm(previous) : previous;
        std::string next;
        chain.stop = Step(input, host, next);
        if (chain.stop != ChainStop::None) return;
        chain.orders.push_back(std::move(next));
    }
}

}  // namespace

DerivativeChain DeriveChain(std::string_view formula, int highestOrder, engine::SCForm& host) {
    DerivativeChain chain;
    std::string first;
    chain.stop = Step(formula, host, first);
    if (chain.stop != ChainStop::None) return chain;
    chain.orders.push_back(std::move(first));
    Extend(chain, highestOrder, host);
    return chain;
}

DerivativeChain ContinueChain(std::string_view first, int highestOrder, engine::SCForm& host) {
    DerivativeChain chain;
    chain.orders.emplace_back(first);
    Extend(chain, highestOrder, host);
    return chain;
}

}  // namespace slopewise
