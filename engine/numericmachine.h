#pragma once

#include "engine/program.h"
#include "engine/scripterror.h"
#include "engine/symboltable.h"
#include "engine/value.h"

namespace engine {

// The numeric machine: runs the fused code of a program that Numeric() allows on plain doubles; its
// variables must hold no text. Returns 0 or the run-time error's number (`error`, when given, gets the
// details); `type`, when given, gets the result's type (Number, Boolean or Empty).
int ExecuteNumeric(const CompiledExpression& program, SymbolTable& symbols, double& result, Value::Type* type,
                   ScriptError* error);

}  // namespace engine
