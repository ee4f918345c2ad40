#pragma once

#include <span>
#include <string_view>

#include "engine/scripterror.h"
#include "engine/value.h"

namespace engine {

// An object published to a script engine with AddObject. Its members are found by name in any letter
// case and called with values; a member may fail with a run-time error.
class ScriptObject {
  public:
    virtual ~ScriptObject() = default;

    // The member's index, or -1 when the object has no member of that name (any letter case).
    virtual int FindMember(std::string_view name) const = 0;
    // How many arguments the member takes.
    virtual int MemberArity(int member) const = 0;
    // Calls a member. Returns false with `error` filled when the call raised a run-time error.
    virtual bool CallMember(int member, std::span<const Value> args, Value& result, ScriptError& error) = 0;

    // The same call with numeric arguments, the engine's fast path. `result` holds a Number or Empty.
    // The default goes through CallMember and converts its result to a number.
    virtual bool CallNumeric(int member, std::span<const double> args, Value::Type& type, double& result,
                             ScriptError& error);

    // A member that takes one number and answers a number without ever failing or using a script engine
    // may be offered as a plain function, which the engine then calls directly. Null (the default) for any
    // other member.
    using DirectFunction = double (*)(ScriptObject& object, double x);
    virtual DirectFunction DirectMember(int /*member*/) const { return nullptr; }
};

}  // namespace engine
