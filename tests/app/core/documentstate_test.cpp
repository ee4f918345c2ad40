/*
 * Checks that DocumentState starts untitled and unmodified, and that Changed fires once for each
 * real change of the path or the modified flag but not when a value is set again.
 */
#include "app/core/documentstate.h"

#include <gtest/gtest.h>

namespace core {
namespace {

TEST(DocumentState, StartsUntitledAndUnmodified) {
    const DocumentState state;
    EXPECT_EQ(state.CurrentFilePath(), "");
    EXPECT_FALSE(state.FileModified());
}

TEST(DocumentState, SignalsEveryChangeOnce) {
    DocumentState state;
    int changes = 0;
    QObject::connect(&state, &DocumentState::Changed, [&] { ++changes; });

    state.SetFileModified(true);
    state.SetFileModified(true);
    EXPECT_EQ(changes, 1);
    state.SetCurrentFilePath("/home/user/graphs/parabola.cvp");
    EXPECT_EQ(changes, 2);
    // Setting the same path again adds nothing, so only clearing the flag counts and the total
    // reaches 3.
    state.SetCurrentFilePath("/home/user/graphs/parabola.cvp");
    state.SetFileModified(false);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(state.CurrentFilePath(), "/home/user/graphs/parabola.cvp");
    EXPECT_FALSE(state.FileModified());
    state.SetCurrentFilePath("");  // a sample opened from the gallery is untitled
    EXPECT_EQ(changes, 4);
}

}  // namespace
}  // namespace core
