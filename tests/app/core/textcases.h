#pragma once

#include <gtest/gtest.h>

#include <span>

namespace core {

// One line of a table test: a text and what a text rule makes of it.
struct TextCase {
    const char* text;
    const char* result;
};

// Checks every line of the table against the rule, naming the text of a failing line.
template <typename Rule>
void ExpectTable(std::span<const TextCase> cases, Rule rule) {
    for (const TextCase& c : cases)
        EXPECT_EQ(rule(c.text), c.result) << c.text;
}

}  // namespace core
