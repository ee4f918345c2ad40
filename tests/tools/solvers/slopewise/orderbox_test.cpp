#include "tools/solvers/slopewise/orderbox.h"

#include <gtest/gtest.h>

namespace slopewise {
namespace {

TEST(OrderBoxTest, CorrectsTheTextAndCutsItWhenLeft) {
    const struct {
        const char* typed;
        const char* afterEdit;  // nullptr: left as typed
        const char* afterLeaving;
        int order;  // n while the typed text stands
    } cases[] = {
        {"2", nullptr, "2", 2},   {"7", nullptr, "7", 7},   {"25", "20", "20", 25},
        {"20.5", "20", "20", 20}, {"1", "2", "2", 1},       {"0", "2", "2", 0},
        {"-4", "2", "2", -4},     {"", nullptr, "0", 0},    {"abc", "2", "2", 0},
        {"1.5", nullptr, "1", 1}, {"3.7", nullptr, "3", 3}, {"1e9", "20", "20", 32767},
    };
    for (const auto& c : cases) {
        const auto corrected = CorrectedOrderText(c.typed);
        if (c.afterEdit == nullptr)
            EXPECT_FALSE(corrected.has_value()) << c.typed;
        else
            EXPECT_EQ(corrected.value_or("(none)"), c.afterEdit) << c.typed;
        EXPECT_EQ(OrderTextOnLeaving(c.typed), c.afterLeaving) << c.typed;
        EXPECT_EQ(OrderOf(c.typed), c.order) << c.typed;
    }
}

}  // namespace
}  // namespace slopewise
