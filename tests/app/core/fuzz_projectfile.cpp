// Feeds arbitrary bytes to the project reader. Whatever it accepts, the writer must write so that it
// reads back the same; nothing may crash, hang or trip a sanitizer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "app/core/projectencoding.h"
#include "app/core/projectparser.h"
#include "app/core/projectwriter.h"

namespace {

constexpr std::size_t kMaxLength = 1 << 16;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > kMaxLength) return 0;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const core::ProjectParse first = core::ParseProject(core::DecodeProjectBytes(bytes), {});
    if (!first.project) return 0;

    // Numbers settle at their 15-digit text after one writing; from then on a project reads back as it was.
    const core::ProjectParse second =
        core::ParseProject(core::DecodeProjectBytes(core::WriteProject(*first.project)), {});
    if (!second.project) std::abort();
    const core::ProjectParse third =
        core::ParseProject(core::DecodeProjectBytes(core::WriteProject(*second.project)), {});
    if (!third.project || !(*third.project == *second.project)) std::abort();
    return 0;
}
