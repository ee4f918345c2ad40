#include "platform/richtext/rtfcontent.h"

namespace platform {

QString RtfParagraph::text() const {
    QString result;
    for (const auto& run : runs)
        result += run.text;
    return result;
}

QString RtfContent::plainText() const {
    QStringList lines;
    for (const auto& paragraph : paragraphs)
        lines << paragraph.text();
    return lines.join('\n');
}

}  // namespace platform
