// Feeds arbitrary text to the derivative tool's simplifier: no input may crash, hang, leak or upset the
// sanitizers, and what it gives back is never longer than it can show.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "tools/solvers/slopewise/simplifiedform.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string simplified = slopewise::SimplifiedForm(text);
    if (simplified.size() > 4 * text.size() + 64) __builtin_trap();
    return 0;
}
