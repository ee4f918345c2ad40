#pragma once

#include "app/core/documentstate.h"
#include "app/core/parametervalues.h"
#include "app/core/windowevaluator.h"

namespace core {

// The main program's module data: the values of the parameter rows, the window's script engine
// with its evaluation-error flag, and the document state. main() creates the one instance and
// passes it to the window, which passes it to the plot-everything driver.
struct ProgramState {
    ParameterValues parameters;
    WindowEvaluator evaluator{parameters};
    DocumentState document;
};

}  // namespace core
