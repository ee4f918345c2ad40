#pragma once

#include <gtest/gtest.h>
#include <QObject>
#include <QString>

// The widget of the window (or of any other root) by its object name, as the tests reach the
// controls the user sees; a failure of the test when there is none.
template <typename T>
T* Named(const QObject& root, const char* name) {
    T* found = root.findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}
