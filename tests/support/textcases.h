#pragma once

#include <gtest/gtest.h>

// One line of a table test: an input and the text a rule makes of it.
template <typename Input>
struct TextCaseOf {
    Input input;
    const char* expected;
};
using TextCase = TextCaseOf<const char*>;

// Checks every line of the table against the rule, naming the input of a failing line.
template <typename Cases, typename Rule>
void ExpectTable(const Cases& cases, Rule rule) {
    for (const auto& c : cases)
        EXPECT_EQ(rule(c.input), c.expected) << testing::PrintToString(c.input);
}
