#include "engine/preprocess.h"

namespace engine {

// Placeholder until the pre-processing chain lands: passes the text through.
std::string PrepareFormula(std::string_view text) { return std::string(text); }

}  // namespace engine
