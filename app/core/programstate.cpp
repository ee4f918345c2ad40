/*
 * Returns one ProgramState, built on the first call and shared by every later call.
 */
#include "app/core/programstate.h"

namespace core {

ProgramState& Program() {
    static ProgramState state;
    return state;
}

}  // namespace core
