#pragma once

#include "app/core/documentstate.h"
#include "app/core/parametervalues.h"
#include "app/core/windowevaluator.h"

namespace core {

// The main program's module data, one instance per process, created on first use: the values of
// the parameter rows, the window's script engine with its evaluation-error flag, and the
// document state.
struct ProgramState {
    ParameterValues parameters;
    WindowEvaluator evaluator{parameters};
    DocumentState document;
};

ProgramState& Program();

}  // namespace core
