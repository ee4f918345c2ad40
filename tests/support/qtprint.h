#pragma once

#include <QString>

#include <ostream>

// How failure messages show a QString: its text in quotes, not the bytes of the object; a QStringList
// then shows as { "a", "b" }. gtest finds PrintTo by argument-dependent lookup, in the global namespace
// where QString lives. Every test program is compiled with this header forced in ahead of its own
// includes, so every comparison of texts in every test file prints the same way.
void PrintTo(const QString& text, std::ostream* out);
