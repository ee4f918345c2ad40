#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/randomsource.h"
#include "engine/scriptobject.h"
#include "engine/value.h"

namespace engine {

struct PublishedObject {
    std::string name;
    std::shared_ptr<ScriptObject> object;
    bool membersGlobal = false;
};

// What one engine knows by name: its variables with their values, the published objects and the random
// generator. Variable indexes never change; Reset empties the values. The generation changes whenever
// names bind differently (Reset, AddObject), which makes earlier compiled programs stale.
class SymbolTable {
  public:
    // The variable's index, created on first use (any letter case).
    int VariableIndex(std::string_view name);
    // -1 when the name was never used.
    int FindVariable(std::string_view name) const;

    // Empties every value, drops the objects (kept alive while `running`) and starts a new generation.
    void Reset(bool running);
    void AddObject(std::string_view name, std::shared_ptr<ScriptObject> object, bool membersGlobal);
    // Releases the objects dropped while an evaluation ran.
    void ReleaseRetired() {
        if (!retired_.empty()) retired_.clear();
    }

    // Values are read directly; they are written only through Assign and AssignNumber.
    const std::vector<Value>& Values() const { return values_; }
    void Assign(int index, const Value& value);
    void AssignNumber(int index, double value) {
        Value& slot = values_[static_cast<std::size_t>(index)];
        if (slot.IsString()) --textVariables_;
        slot.AssignNumber(value);
    }
    // How many variables hold a text at the moment.
    int TextVariables() const { return textVariables_; }

    std::vector<PublishedObject> objects;
    RandomSource random;
    // Unique across all tables of the process, so that a program never passes for another table's.
    std::uint64_t generation = NextGeneration();

  private:
    static std::uint64_t NextGeneration();

    std::vector<Value> values_;
    int textVariables_ = 0;
    std::unordered_map<std::string, int> indexes_;
    std::vector<std::shared_ptr<ScriptObject>> retired_;
};

}  // namespace engine
