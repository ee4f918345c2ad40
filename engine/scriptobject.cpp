/*
 * Wraps the double arguments as Number values, calls the member through CallMember and turns its
 * answer back into a number.
 */
#include "engine/scriptobject.h"

#include <vector>

namespace engine {

bool ScriptObject::CallNumeric(int member, std::span<const double> args, Value::Type& type, double& result,
                               ScriptError& error) {
    std::vector<Value> values;
    values.reserve(args.size());
    for (const double arg : args)
        values.push_back(Value::Number(arg));
    Value value;
    if (!CallMember(member, values, value, error)) return false;
    // An answer that ToNumber cannot turn into a number fails the call with a type mismatch (13).
    if (!value.ToNumber(result)) {
        error = ScriptError::Of(kTypeMismatch);
        return false;
    }
    // Empty is reported as Empty, so the caller can tell it from a Number 0.
    type = value.IsEmpty() ? Value::Type::Empty : Value::Type::Number;
    return true;
}

}  // namespace engine
