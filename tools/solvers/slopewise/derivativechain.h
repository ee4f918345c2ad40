#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scripthost.h"

namespace slopewise {

// The longest derivative text the tool derives further or shows.
inline constexpr std::size_t kLengthBudget = 20000;
inline constexpr int kHighestOrder = 20;

// Why a chain ended before the order asked for.
enum class ChainStop { None, TooLong, Failed };

struct DerivativeChain {
    // orders[k - 1] is the k-th derivative, each simplified (a first derivative given is kept as it stands).
    std::vector<std::string> orders;
    ChainStop stop = ChainStop::None;
    // The order that could not be completed (0 when the chain is complete).
    int failedOrder() const { return stop == ChainStop::None ? 0 : static_cast<int>(orders.size()) + 1; }
};

// The derivatives of a formula in x up to `highestOrder` (at least the first), each derived from the
// simplified form of the one before. A step whose text passes the length budget or that the rules
// cannot complete ends the chain; nothing half-built is kept.
DerivativeChain DeriveChain(std::string_view formula, int highestOrder, engine::SCForm& host);

// The same chain from a given first derivative, which is kept as it stands.
DerivativeChain ContinueChain(std::string_view first, int highestOrder, engine::SCForm& host);

}  // namespace slopewise
