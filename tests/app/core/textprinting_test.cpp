#include <QStringList>

#include <gtest/gtest.h>

// Failure messages show texts as text, here as in every test program.
TEST(TextPrinting, FailureMessagesShowTextsAsText) {
    EXPECT_EQ(testing::PrintToString(QStringLiteral("y=x^2")), "\"y=x^2\"");
    EXPECT_EQ(testing::PrintToString(QStringList{"a", "b"}), "{ \"a\", \"b\" }");
}
