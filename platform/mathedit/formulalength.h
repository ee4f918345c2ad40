#pragma once

namespace platform {

// The longest formula, in characters of editor markup, that any field takes, however it comes:
// typed, inserted, read from a project file or a sample. Far above any real formula, and short
// enough that every formula lays out at once.
inline constexpr int kMaxFormulaLength = 100000;

}  // namespace platform
