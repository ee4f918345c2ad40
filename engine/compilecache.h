#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/program.h"
#include "engine/scripterror.h"

namespace engine {

// Compiled programs by their text, and the compile errors of texts that failed. Bounded: when full it
// starts over.
class CompileCache {
  public:
    static constexpr std::size_t kCapacity = 512;

    struct Entry {
        std::shared_ptr<const CompiledExpression> program;
        ScriptError error;
    };

    // The entry for a text, or null.
    const Entry* Find(std::string_view text) const;
    const Entry& Store(std::string_view text, Entry entry);
    void Clear() {
        entries_.clear();
        last_ = nullptr;
    }

  private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    std::unordered_map<std::string, Entry, Hash, std::equal_to<>> entries_;
    // The most recent hit: plotting asks for the same text many times in a row.
    mutable const std::pair<const std::string, Entry>* last_ = nullptr;
};

}  // namespace engine
