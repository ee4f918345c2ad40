#include "app/core/pointlist.h"

#include <gtest/gtest.h>

namespace core {
namespace {

TEST(PointList, ReadsGridOrderAndPairs) {
    struct Case {
        const char* markup;
        PointList expected;
    };
    const Case cases[] = {
        {"[x,y;1,2;-3,0.5]", {false, {{"1", "2"}, {"-3", "0.5"}}}},
        {"[y,x;1,2;3,4]", {false, {{"2", "1"}, {"4", "3"}}}},  // swapped into x,y order
        {"[r,q..symb;1,0]", {true, {{"1", "0"}}}},
        {"[q..symb,r;0,1]", {true, {{"1", "0"}}}},
        {"[a,b;1,2;3,4]", {false, {{"1", "2"}, {"3", "4"}}}},  // unknown header: x,y
        {"[x,y;,]", {false, {{"", ""}}}},                      // a template: one empty pair
        {"[x,y]", {false, {}}},
        {"[x,y;5]", {false, {{"", "5"}}}},                      // no comma: all of it second
        {"[x,y;1,2,3]", {false, {{"1", "2,3"}}}},               // the first comma splits
        {"[x,y;1],2]]", {false, {{"1]", "2"}}}},                // "]" dropped from the second text only
        {"[x,y;pi/2,a;]", {false, {{"pi/2", "a"}, {"", ""}}}},  // every ";" starts a pair
        {"x,y;1,2", {false, {{"1", "2"}}}},                     // no bracket: header unread, x,y
        {"[r,q..symb", {true, {}}},
        {"", {false, {}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadPointList(c.markup), c.expected) << c.markup;
    }
}

TEST(PointList, WritesCompletePairsUnderTheEditorsHeaders) {
    EXPECT_EQ(WritePointList({false, {{"1", "2"}, {"", "5"}, {"3", ""}, {"pi/2", "a b"}}}),
              "[x,y;1,2;pi/2,a b]");
    EXPECT_EQ(WritePointList({true, {{"1", "0"}}}), "[r,q..symb;1,0]");
    EXPECT_EQ(WritePointList({false, {{"", ""}}}), "[x,y]");
    EXPECT_EQ(WritePointList({true, {}}), "[r,q..symb]");
    // What the editor reads it writes back in its own order.
    EXPECT_EQ(WritePointList(ReadPointList("[y,x;1,2;3,4]")), "[x,y;2,1;4,3]");
    EXPECT_EQ(WritePointList(ReadPointList("[q..symb,r;0,1]")), "[r,q..symb;1,0]");
}

TEST(PointList, CountsPointsAndTheEditorsRows) {
    EXPECT_EQ(PointListCount("[x,y;1,2;3,4]"), 2);
    EXPECT_EQ(PointListCount("[x,y]"), 0);
    EXPECT_TRUE(IsPointList("[x,y]"));
    EXPECT_FALSE(IsPointList("y=[x]"));
    const std::pair<int, int> rows[] = {{0, 1}, {1, 1}, {2, 3}, {48, 49}, {49, 50}, {50, 50}};
    for (const auto& [count, expected] : rows) {
        EXPECT_EQ(PointListEditorRows(count), expected) << count;
    }
}

}  // namespace
}  // namespace core
