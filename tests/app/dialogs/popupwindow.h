#pragma once

#include <QWidget>

#include <gtest/gtest.h>

// A popup is a plain tool window: a title and a close box, and neither minimise nor maximise.
inline testing::AssertionResult IsPlainToolWindow(const QWidget& popup) {
    const Qt::WindowFlags flags = popup.windowFlags();
    if (popup.windowType() != Qt::Tool) return testing::AssertionFailure() << "not a tool window";
    if (!(flags & Qt::CustomizeWindowHint))
        return testing::AssertionFailure() << "the window system chooses its buttons";
    if (flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint))
        return testing::AssertionFailure() << "it asks for a minimise or maximise button";
    if (!(flags & Qt::WindowCloseButtonHint)) return testing::AssertionFailure() << "it has no close box";
    return testing::AssertionSuccess();
}
