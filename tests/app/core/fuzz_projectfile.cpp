// Feeds arbitrary bytes to the project reader. Whatever it accepts, the writer must write so that it
// reads back as it was read first; nothing may crash, hang or trip a sanitizer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "app/core/booleantext.h"
#include "app/core/projectencoding.h"
#include "app/core/projectformat.h"
#include "app/core/projectparser.h"
#include "app/core/projectwriter.h"
#include "engine/numbertext.h"

namespace {

constexpr std::size_t kMaxLength = 1 << 16;

// A number as it reads back from the text the writer gives it: rounded to 15 significant digits,
// and whatever the writer must write in its place for a value it cannot write.
struct SettleNumbers {
    void Section(const char*) {}
    void Rows(std::vector<core::ProjectRow>&) {}
    template <typename Field>
    void Key(const core::ProjectKey& key, Field& field) {
        if constexpr (std::is_same_v<Field, double>) {
            const QString text = QString::fromStdString(core::ProjectNumberText(field));
            if (key.value == core::KeyValue::StrictNumber) {
                const std::optional<double> number = core::ReadNumberText(text);
                if (!number) std::abort();  // the writer wrote what its reader refuses
                field = *number;
            } else {
                field = engine::LeadingNumber(text.toStdString());
            }
        }
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > kMaxLength) return 0;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const core::ProjectParse first = core::ParseProject(core::DecodeProjectBytes(bytes), {});
    if (!first.project) return 0;

    const core::ProjectParse second =
        core::ParseProject(core::DecodeProjectBytes(core::WriteProject(*first.project)), {});
    if (!second.project) std::abort();
    core::ProjectData expected = *first.project;
    core::VisitProjectFormat(expected, SettleNumbers{});
    if (!(*second.project == expected)) std::abort();
    return 0;
}
