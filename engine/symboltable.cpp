/*
 * Holds one engine's variables in a vector indexed through a map of lower-cased names and counts
 * the variables that hold text. Reset and AddObject stamp a new generation so that programs
 * compiled earlier can tell they are stale.
 */
#include "engine/symboltable.h"

#include <atomic>

#include "engine/textcase.h"

namespace engine {

std::uint64_t SymbolTable::NextGeneration() {
    // One atomic counter serves every table in the process, so no two tables ever draw the same
    // generation.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

int SymbolTable::VariableIndex(std::string_view name) {
    std::string key = LowerCase(name);
    const auto found = indexes_.find(key);
    if (found != indexes_.end()) return found->second;
    // A new name takes the next index, one past the last. Indexes are never removed or reused,
    // which keeps them valid across Reset.
    const int index = static_cast<int>(values_.size());
    indexes_.emplace(std::move(key), index);
    values_.emplace_back();
    return index;
}

int SymbolTable::FindVariable(std::string_view name) const {
    const auto found = indexes_.find(LowerCase(name));
    return found == indexes_.end() ? -1 : found->second;
}

void SymbolTable::Reset(bool running) {
    for (Value& value : values_)
        value = Value();
    textVariables_ = 0;
    if (running) {
        // During an evaluation the objects move to retired_ instead of being destroyed, because a
        // member may still be running; ReleaseRetired frees them later.
        for (PublishedObject& published : objects)
            retired_.push_back(std::move(published.object));
    }
    objects.clear();
    generation = NextGeneration();
}

void SymbolTable::Assign(int index, const Value& value) {
    Value& slot = values_[static_cast<std::size_t>(index)];
    // Keeps the text count in step: text over a number adds 1, a number over text takes 1 away,
    // and text over text leaves it unchanged.
    textVariables_ += (value.IsString() ? 1 : 0) - (slot.IsString() ? 1 : 0);
    slot = value;
}

void SymbolTable::AddObject(std::string_view name, std::shared_ptr<ScriptObject> object, bool membersGlobal) {
    objects.push_back({std::string(name), std::move(object), membersGlobal});
    generation = NextGeneration();
}

}  // namespace engine
