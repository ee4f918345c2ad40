#include "tools/solvers/slopewise/orderbox.h"

#include <gtest/gtest.h>

namespace slopewise {
namespace {

// What is typed stands (n counts from it) until the box is left, when it is corrected into 2 to 20.
TEST(OrderBoxTest, CorrectsTheTextOnlyWhenLeft) {
    const struct {
        const char* typed;
        int order;  // n while the typed text stands
        const char* afterLeaving;
    } cases[] = {
        {"2", 2, "2"},      {"7", 7, "7"},   {"15", 15, "15"}, {"19", 19, "19"},     {"25", 25, "20"},
        {"20.5", 20, "20"}, {"1", 1, "2"},   {"0", 0, "2"},    {"-4", -4, "2"},      {"", 0, "2"},
        {"abc", 0, "2"},    {"1.5", 1, "2"}, {"3.7", 3, "3"},  {"1e9", 32767, "20"}, {"-1e9", -32768, "2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OrderOf(c.typed), c.order) << c.typed;
        EXPECT_EQ(OrderTextOnLeaving(c.typed), c.afterLeaving) << c.typed;
    }
}

}  // namespace
}  // namespace slopewise
